#pragma once

#include "room/level.h"
#include "room/level_root.h"

namespace room {

/// A room's sounds, its mute toggle and its pause. A sound that the level's content lacks is skipped.
class RoomSound {
public:
    static constexpr const char* kClick = "snd1";
    static constexpr const char* kPickUp = "snd2";
    static constexpr const char* kMusic = "bg";
    /// 1 while the room's music is meant to play.
    static constexpr Flag soundStatus{"soundStatus"};

    RoomSound(const RoomLayout& layout, const Surroundings& surroundings, Flags& flags)
        : layout_(layout), surroundings_(surroundings), flags_(flags) {}

    /// Wires `mute`, `pausebtn` and `pausemc`.
    void setUp(stage::Clip& room);

    void play(std::string_view name);
    void click();
    void pickUp();
    /// The shell's music too.
    void stopAll();

private:
    void startMusic();
    void toggleMute(stage::Clip& mute);

    const RoomLayout& layout_;
    const Surroundings& surroundings_;
    Flags& flags_;
    stage::Channel music_ = 0;
};

}  // namespace room
