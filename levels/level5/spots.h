#pragma once

// The few shapes that most of the old town's close-ups have.

#include "room/vocabulary.h"

namespace levels::old_town {

/// `itm<number>`. Items 5 to 14 are the coins, which all fill `side5`; the later ones close up behind them.
room::Item thing(int number);

/// A hotspot on a wall, and the close-up of the same number.
struct Spot {
    const char* wall;
    int number;

    room::Hotspot hotspot() const;
    room::Scene& closeUp(room::Level& level, const room::Hotspot& openedBy) const;
    room::Scene& closeUp(room::Level& level) const { return closeUp(level, hotspot()); }
};

/// An item in plain sight.
void lying(room::Level& level, Spot spot, int item);

/// Something that a tap shoves aside, with an item behind it.
struct Hiding {
    Spot spot;
    room::Path clip;
    room::Flag moved;
    int end, item;
    int endOnWall = end;
};
void hidden(room::Level& level, std::initializer_list<Hiding> places);

/// A close-up whose prizes appear when it is `won`. On the wall they lie under the shut lid all along.
room::Scene& container(room::Level& level, Spot spot, room::When won, const std::vector<int>& prizes);
/// A container whose `hatch` opens to a code.
void locker(room::Level& level, Spot spot, room::WheelLock lock, const std::vector<int>& prizes);
/// A container whose `hatch` opens to the last part of a set.
void showcase(room::Level& level, Spot spot, room::DropSet parts, int prize);
/// A board that, once set, raises its `blind` on the code of a locker.
void board(room::Level& level, Spot spot, room::WheelLock lock);

}  // namespace levels::old_town
