#pragma once

#include "room/scene.h"

namespace room {

/// A door with cards `mc.N1`, `mc.N2`, ... that plays once all pairs are turned up without a miss. Card k
/// pairs with card k + `pairs`, so the staging must scatter them. A card's frames are the faces, then its
/// back.
struct MemoryCards {
    Path door;
    int pairs;
    Flag solved;
    Effects effects;

    void addTo(Scene& scene) const;
};

}  // namespace room
