#pragma once

// What nearly every numbered-item room does with its items.

#include "room/clips/families.h"
#include "room/item.h"
#include "room/level.h"
#include "room/puzzles/wheel_lock.h"

namespace room {

/// A close-up with nothing in it but one item, whose hotspot goes once that is taken.
void looseItem(Level& level, Path scene, const Hotspot& openedBy, const Item& thing);
/// The same for `img<number>`, opened by `click<number>` on that wall.
void looseItem(Level& level, Path wall, int number, const Item& thing);

/// A holder that opens on the first tap on it and stays open: a lid, a stone, a mitten.
void openedByTap(Scene& scene, const ItemHolder& holder, Flag opened);
/// A holder that opens when that tool is dropped on it. `spent` as for a Drop.
void openedWith(int tool, Scene& scene, const ItemHolder& holder, Flag opened, When spent = {});
/// A door that a key opens: dropped in its keyhole, the key plays the turning clip, at whose end the door (a
/// two-frame clip) opens and records the turn, so a revisit finds it open. The staging covers what is behind.
struct Keyhole {
    int key;
    Path door;
    Path turning;
    Timing timing;
    Flag turned;

    void addTo(Scene& scene) const;
};

/// A door with code wheels in it, frosted until the lock's clue is found, that offers its prizes when open.
/// Its wheels start afresh on every visit.
void openedByCode(Scene& scene, WheelLock lock, Items prizes);

/// Opens a two-frame door and shows the items `itm<K>` behind it.
Effects uncover(const std::vector<int>& prizes, Path door = "hatch");

/// For a wall: its pictures of these items lie behind their shut doors from the start, although their
/// close-ups show them only once won.
struct CoveredPrizes {
    std::vector<int> prizes;
    Here where = Here::current();

    void addTo(Scene& wall) const;
};

}  // namespace room
