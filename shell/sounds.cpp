/*
 * Plays the content's sounds through the lent audio, and remembers the music's channel so that a
 * restart can stop the earlier playing.
 */
#include "shell/sounds.h"

namespace shell {

Sounds::Sounds(stage::Audio& audio, std::shared_ptr<const stage::Content> content)
    : audio_(audio), content_(std::move(content)), b1(content_->sound("bgSound")) {}

void Sounds::startMusicUnlessMuted() {
    // Stopped even when muted, so calling this after muting silences the music.
    audio_.stop(bgChannel);
    if (!muteVar) bgChannel = audio_.play(b1, {.loops = std::numeric_limits<std::int32_t>::max()});
}

void Sounds::playSound(std::string_view name) {
    audio_.play(content_->sound(name), {.volume = 2});
}

}  // namespace shell
