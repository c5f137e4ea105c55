#pragma once

#include "room/scene.h"

namespace room {

/// A door with buttons `N1`, `N2`, ... that plays once they are pressed in that order. Any other press
/// starts the count again. A press that counts stays lit (on its frame 2, if it has one) until a wrong one
/// puts them all out. Which button is which is for the staging and its clue to say.
struct PressInOrderLock {
    Path door;
    int buttons;
    When needs;  ///< Until then every press is wrong.
    Flag solved;
    Effects effects;
    /// With this the order only sets it and shows one more button, whose press then opens the door.
    std::optional<Flag> ordered;

    void addTo(Scene& scene) const;
};

}  // namespace room
