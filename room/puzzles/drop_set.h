#pragma once

#include "room/item_counter.h"
#include "room/scene.h"

namespace room {

struct Slot {
    Sides item;
    Path part;  ///< Shows the slot filled. May be empty.
    Flag flag;
    When needs;
};

/// Slots whose items, parts and flags all count up: `slots("ball", 6, {.side = 1, .hit = 9})`.
struct FirstSlot {
    int side, hit;
};
std::vector<Slot> slots(Path partPrefix, int count, FirstSlot first);

/// A place that takes several items, one for each slot, and opens when all are in.
struct DropSet {
    enum class Order {
        Free,
        Strict,    ///< Each slot needs the one before it.
        NextFree,  ///< Any of the set's items fills the first empty slot.
    };
    enum class Parts { Appear, ShowFrame2 };

    Path on;
    std::vector<Slot> slots;
    When needs;
    Effects full;  ///< Empty for a set that a tap opens, or whose host tests it.
    Effects each;  ///< With every drop, and never restored.
    Order order = Order::Free;
    Parts parts = Parts::Appear;
    std::optional<ItemCounter> counter;

    When isFull() const;
    void addTo(Scene& scene) const;
};

}  // namespace room
