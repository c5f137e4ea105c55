#pragma once

#include "room/scene.h"

namespace room {

/// What shows that a thing waits for something found elsewhere: a frost, a chain, a dark lamp, the empty
/// place of what is missing. It shows until `until` holds, on the wall copy too, and is gone from then on.
struct Asleep {
    Path mark;
    When until;

    void addTo(Scene& scene) const;
};

}  // namespace room
