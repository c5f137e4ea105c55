#pragma once

#include "room/drop.h"

namespace room {

/// The tray: the items `side<K>`, their dragging, and the drop rules that a release applies.
class Inventory {
public:
    struct Entry {
        stage::Clip* clip;
        stage::Vec2 home;
    };

    explicit Inventory(RoomClip& room) : room_(room) {}

    /// Finds, hides and wires the items.
    void setUp();
    void give(int number);
    void spend(int number);
    /// The tray leaves out these items, which lie in the scene, and the count on their slots.
    void setOut(const std::vector<int>& numbers);
    bool holds(int number) const { return entries_.contains(number) && entries_.at(number).clip->visible(); }
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    stage::Clip* clipOf(int number);
    void applyRules(int number);

    RoomClip& room_;
    std::map<int, Entry> entries_;
};

}  // namespace room
