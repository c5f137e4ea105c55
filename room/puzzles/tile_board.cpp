/*
 * Supplies the neighbour lists and what tile puzzles share: laying out faces, wiring touches,
 * testing the goal and guiding the solver. addTo() hands each touch to the puzzle's own callback,
 * which moves the faces and calls testGoal() when they have settled. The clips' frames are the
 * arrangement, so no second record has to be kept in step.
 */
#include "room/puzzles/tile_board.h"

#include <numeric>

#include "room/puzzles/drop_set.h"
#include "room/room_clip.h"

namespace room {

Neighbours inALine(int tiles) {
    return inAGrid(tiles, 1);
}

// Joins the ends of a line: 4 tiles give {2, 4}, {1, 3}, {2, 4}, {3, 1}. It needs at least one
// tile, as front() of an empty list is undefined.
Neighbours inARing(int tiles) {
    Neighbours ring = inALine(tiles);
    ring.front().push_back(tiles);
    ring.back().push_back(1);
    return ring;
}

Neighbours inAGrid(int columns, int rows) {
    Neighbours grid(columns * rows);
    const auto join = [&](int a, int b) {
        grid[a - 1].push_back(b);
        grid[b - 1].push_back(a);
    };
    // Joining only to the right and upwards meets each pair once. With 3 columns and 2 rows, tile
    // 3 ends its row and tile 5 joins 6 and 2.
    for (int tile = 1; tile <= columns * rows; ++tile) {
        if (tile % columns != 0) join(tile, tile + 1);
        if (tile > columns) join(tile, tile - columns);
    }
    return grid;
}

bool TileBoard::lists(int tile, int neighbour) const {
    return std::ranges::count(neighbours.at(tile - 1), neighbour) > 0;
}

stage::Clip& TileBoard::tile(const Context& context, int number) const {
    return context.room.clip()[(prefix + number).text];
}

std::vector<int> TileBoard::faces(const Context& context) const {
    std::vector<int> shown;
    for (int number = 1; number <= size(); ++number) shown.push_back(tile(context, number).frame());
    return shown;
}

std::vector<int> TileBoard::goalFaces() const {
    std::vector<int> inOrder(size());
    std::iota(inOrder.begin(), inOrder.end(), 1);
    return goal.empty() ? inOrder : goal;
}

void TileBoard::testGoal(const Context& context) const {
    if (faces(context) != goalFaces() || !needs(context.flags())) return;
    // The wiring reads the flag only when a tile is made, so tiles already on show must lose their
    // handlers here. Puzzles listen for different events, hence both.
    for (int number = 1; number <= size(); ++number) {
        for (const auto event : {stage::Event::Press, stage::Event::Tap}) tile(context, number).off(event);
    }
    run(Effects{set(solved)} + opening, {context.room});
}

void TileBoard::addTo(Scene& scene, stage::Event event, const Touch& touch, const Hint& hint) const {
    std::vector<Path> tiles;
    for (int number = 1; number <= size(); ++number) {
        tiles.push_back(prefix + number);
        scene.onMade(tiles.back(), [=, solved = solved](const Context& context) {
            if (!context.copy && !context.flags()[solved])
                context.self->on(event, [=] { touch(context, number); });
        });
    }

    DropSet missing{.on = door};
    for (const PlacedTile& each : placed) missing.slots.push_back({each.item, prefix + each.tile, each.flag});

    // The hint reads the frame of each tile, so it is asked only while the first tile can be
    // found.
    const auto nextTap = [prefix = prefix, hint](const Context& context) {
        return context.tryFind(prefix + 1) ? context.tryFind(prefix + hint(context)) : nullptr;
    };
    scene.first({sendEach(prefix, start), show(prefix, 1, size())})
        .add(missing)
        .rebuild(solved, {sendEach(prefix, goalFaces())})
        .restore(solved, opening)
        .mention(mentionsOf(opening + Effects{set(solved)}))
        .code(door.lastName(), goalFaces())
        .solvedBy({!solved && needs && missing.isFull(), tiles, nextTap});
}

}  // namespace room
