#pragma once

#include "room/scene.h"

namespace room {

/// A clip that moves on the first tap and stays so: a pot, a lid, a mat.
struct OneShot {
    Path clip;
    Flag done;
    When needs;
    Effects effects;  ///< Empty to play the clip itself.

    void addTo(Scene& scene) const;
};

/// A one-shot clip that uncovers a clue; a lock needs its flag.
using ClueClip = OneShot;

/// A close-up that counts as seen by being entered; a lock needs its flag.
struct ClueScene {
    Flag seen;

    void addTo(Scene& scene) const;
};

}  // namespace room
