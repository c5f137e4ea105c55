#pragma once

#include "room/puzzles/tile_board.h"

namespace room {

/// A door whose tiles `mc.a1`, `mc.a2`, ... change faces when one and then a neighbour of it is touched.
/// The proxies `mc.t1` and `mc.t2` carry the faces across under the shield `hide_mc1`. The door plays at
/// the end of the swap that leaves every tile on its goal face.
struct TileSwapPuzzle {
    Path door;
    Neighbours neighbours;         ///< Only the list of the tile touched first counts.
    std::vector<int> start, goal;  ///< Faces may repeat. An empty goal is face k on tile k.
    When needs;
    Flag solved;
    Effects effects;
    std::vector<PlacedTile> placed;

    void addTo(Scene& scene) const;
};

}  // namespace room
