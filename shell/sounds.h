#pragma once

#include "stage/audio.h"
#include "stage/content.h"

namespace shell {

/// The shell's music, which plays under every level, and its effects.
class Sounds {
public:
    Sounds(stage::Audio& audio, std::shared_ptr<const stage::Content> content);

    /// From its beginning. It never plays twice over.
    void startMusicUnlessMuted();
    void playSound(std::string_view name);
    /// A room's sounds too.
    void stopAll() { audio_.stopAll(); }

    bool muteVar = false;  ///< Of the music only, and never saved.

private:
    stage::Audio& audio_;
    std::shared_ptr<const stage::Content> content_;
    stage::AssetPtr b1;  ///< The music.
    stage::Channel bgChannel = 0;
};

}  // namespace shell
