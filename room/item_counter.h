#pragma once

#include "room/effect.h"

namespace room {

/// A number beside the tray that says how many of a group of like items the player holds.
///
/// Stacked: the items all fill one inventory item, whose drop needs `reached(n)` and does `clear()`.
/// Carried: each has its own, and each use does `countDown()`. Spent at once: a solve does `clear()`.
struct ItemCounter {
    Flag count;
    const char* text;

    When reached(int n) const { return equals(count, n); }
    Effect countUp() const { return countBy(1); }
    /// Hides the text at 0.
    Effect countDown() const { return countBy(-1); }
    /// Hides the text; the count keeps its value.
    Effect clear() const;
    /// Writes the count, and shows the text unless it is 0.
    Effect countBy(int change) const;
};

inline constexpr ItemCounter countNum{{"countNum"}, "txt"};
inline constexpr ItemCounter countNum1{{"countNum", 1}, "txt1"};
inline constexpr ItemCounter countNum2{{"countNum", 2}, "txt2"};

}  // namespace room
