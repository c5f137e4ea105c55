#pragma once

#include "room/scene.h"

namespace room {

/// For each tile, from the first, the numbers of the tiles next to it.
using Neighbours = std::vector<std::vector<int>>;

Neighbours inALine(int tiles);
Neighbours inARing(int tiles);
/// Numbered row by row.
Neighbours inAGrid(int columns, int rows);

/// A tile that is missing until this item is dropped on the board.
struct PlacedTile {
    int item, tile;
    Flag flag;
};

/// What the swap and the sliding puzzle share: tiles that keep their places while their faces, which are
/// their frames, move among them. Tiles are counted from 1.
struct TileBoard {
    static constexpr double kMoveMs = 500;

    Path door, prefix;
    Neighbours neighbours;
    std::vector<int> start, goal;  ///< An empty goal is face k on tile k.
    When needs;
    Flag solved;
    Effects opening;
    std::vector<PlacedTile> placed;

    int size() const { return static_cast<int>(start.size()); }
    bool lists(int tile, int neighbour) const;
    stage::Clip& tile(const Context& context, int number) const;
    std::vector<int> faces(const Context& context) const;
    std::vector<int> goalFaces() const;
    /// Opens the door if the faces are right and nothing more is needed.
    void testGoal(const Context& context) const;

    using Touch = std::function<void(const Context&, int tile)>;
    /// The tile that the solver should tap next.
    using Hint = std::function<int(const Context&)>;
    void addTo(Scene& scene, stage::Event event, const Touch& touch, const Hint& hint) const;
};

}  // namespace room
