#pragma once

#include <set>

#include "tools/playtest/hand.h"

namespace playtest {

/// While it exists, every frame that the hand runs is checked for what must never happen in a room.
class Watchdog {
public:
    Watchdog(HeadlessGame& game, Hand& hand);
    ~Watchdog() { hand_.afterFrame = nullptr; }

private:
    void check();
    void checkTray(room::RoomClip& room);
    void checkSizes(room::RoomClip& room);

    HeadlessGame& game_;
    Hand& hand_;
    int framesLocked_ = 0;
    std::string measuredIn_;
    std::set<const stage::Symbol*> measured_;
};

/// Whether any clip is on its way to an end. Those that loop for ever do not count.
bool animating(stage::Clip& root);

/// Changes whenever the room's state does, and not by moving about.
std::string progressOf(room::RoomClip& room);
/// The open item overlay that lies in front, if any.
stage::Clip* openOverlay(room::RoomClip& room);
/// The close buttons of the overlays that are open.
std::vector<stage::Clip*> overlayCloseButtons(room::RoomClip& room);

}  // namespace playtest
