#pragma once

#include "room/scene.h"

namespace room {

struct Switch {
    Path clip;  ///< What a tap moves. It may lie inside the control: "snow1.hand1".
    Flag on;
    Path control;  ///< What the player taps, if not the clip itself.
    Effects also;
    int onAtFrame = 0;  ///< If the clip sets the flag on reaching this frame, and the tap does not.
    When shownBy;
    std::optional<Flag> filled;  ///< Records the second stage, in a set that is `filledBy` items.
};

/// Switches whose names and flags count up: `switches("st", 3, {.on = 46, .filled = 49})`.
struct FirstSwitch {
    int on, filled = 0;
};
std::vector<Switch> switches(Path prefix, int count, FirstSwitch first);

/// Switches that taps turn on, in any order and for good. A lock needs `isComplete()`.
struct SwitchSet {
    enum class Action { ShowFrame2, Play, Step };

    std::vector<Switch> switches;
    Action action = Action::ShowFrame2;
    bool repeatable = false;  ///< A switch that is on still answers taps.
    When needs;
    bool restored = true;  ///< False if every entry shows the first frame again, though the flags stay.
    /// The second stage: any of these, dropped on a switch that is on, is spent and sends it to frame 3.
    std::vector<int> filledBy;

    /// Every switch is on, or filled if there is a second stage.
    When isComplete() const;
    /// The same set with just that switch, counted from 1: for a set spread over several scenes.
    SwitchSet only(int number) const;
    void addTo(Scene& scene) const;
};

}  // namespace room
