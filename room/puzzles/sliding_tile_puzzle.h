#pragma once

#include "room/puzzles/tile_board.h"

namespace room {

/// A board whose tiles `q1`, `q2`, ... slide into the gap when tapped. It plays after the move that leaves
/// every tile on its goal face. The room takes no input from the tap until that has been tested.
struct SlidingTilePuzzle {
    Path board;
    int gap;  ///< The face of the empty place.
    Neighbours neighbours;
    std::vector<int> start, goal;  ///< Faces may repeat. An empty goal is face k on tile k.
    When needs;
    Flag solved;
    Effects effects;
    std::vector<PlacedTile> placed;
    bool keepsTiles = false;  ///< The solved board goes on showing them.

    void addTo(Scene& scene) const;
};

}  // namespace room
