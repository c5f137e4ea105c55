#include "room/room_sound.h"

namespace room {

using stage::Clip;
using stage::Event;

void RoomSound::setUp(Clip& room) {
    // A room whose music starts on entry keeps to silence that the player chose in the shell; its mute
    // button then shows it off, so that the first tap starts it.
    const bool silenced = layout_.musicAtEntry && surroundings_.musicMuted;
    flags_.set(soundStatus, !silenced);
    if (layout_.musicAtEntry && !silenced) startMusic();

    Clip &mute = room["mute"], &pausebtn = room["pausebtn"], &pausemc = room["pausemc"];
    if (silenced) mute.stopAt(2);
    pausemc.hide();
    mute.on(Event::Tap, [this, &mute] { toggleMute(mute); });
    pausebtn.on(Event::Press, [&, this] {
        stopAll();
        pausemc.show();
        pausebtn.hide();
    });
    pausemc.on(Event::Press, [&, this] {
        pausemc.hide();
        pausebtn.show();
        if (layout_.resumeWithMusic && flags_[soundStatus]) startMusic();
    });
}

void RoomSound::toggleMute(Clip& mute) {
    const bool on = !flags_[soundStatus];
    on ? startMusic() : surroundings_.audio.stop(music_);
    flags_.set(soundStatus, on);
    mute.stopAt(on ? 1 : 2);
}

void RoomSound::startMusic() {
    if (const auto music = surroundings_.content->sound(kMusic))
        music_ = surroundings_.audio.play(music, {.offsetMs = 1, .loops = 10000});
}

void RoomSound::play(std::string_view name) {
    if (const auto sound = surroundings_.content->sound(name)) surroundings_.audio.play(sound);
}

void RoomSound::click() {
    if (layout_.clickSound) play(kClick);
}

void RoomSound::pickUp() {
    if (layout_.pickUpSound) play(kPickUp);
}

void RoomSound::stopAll() {
    surroundings_.audio.stopAll();
}

}  // namespace room
