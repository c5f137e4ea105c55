#pragma once

#include "room/scene.h"

namespace room {

/// A frame of a step counter that is recorded once reached.
struct Milestone {
    int frame;
    Flag flag;
    Effects effects;
};

/// A clip that each tap moves one frame on. It has no code: only the frames that it reaches count.
struct StepCounter {
    Path clip;
    std::optional<Milestone> goal;  ///< Where it stays for good. Without one, every tap steps.
    std::vector<Milestone> passes;  ///< Frames on the way, lowest first.
    Path control;                   ///< What the player taps, if not the clip itself.
    Path companion;                 ///< Steps, and wraps, with it.
    int wrapsAt = 0;                ///< The frame that sends it back to the first.
    std::optional<Flag> tapped;     ///< Set by every tap.
    bool restored = true;           ///< A later entry finds it on the furthest milestone reached.

    /// Every flag of it is set.
    When isComplete() const;
    void addTo(Scene& scene) const;
};

}  // namespace room
