#pragma once

#include <optional>
#include <set>

#include "room/drop.h"
#include "stage/scheduler.h"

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
    /// `from`, where on the stage the thing lay, if it is seen to go from there into the tray.
    void give(int number, std::optional<stage::Vec2> from = std::nullopt);
    void spend(int number);
    /// Puts each badge on the first slot that holds one of its items, so that it never marks an empty one.
    /// Whatever takes an item from the tray by its clip calls it.
    void placeBadges();
    /// Taking that item added to the count whose badge is `text`; the badge stands on the first of them held.
    void countsOn(int number, const std::string& text);
    /// The tray leaves out these items, which lie in the scene, and the count on their slots.
    void setOut(const std::vector<int>& numbers);
    /// While the room holds input the items cannot be dragged; if it holds it for long they fade to say so.
    void setWaiting(bool waiting);
    bool holds(int number) const { return entries_.contains(number) && entries_.at(number).clip->visible(); }
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    /// A count's badge, where the staging put it against a slot, and the items that it has counted.
    struct Badge {
        stage::Clip* clip;
        stage::Vec2 home;
        stage::Vec2 fromSlot;
        std::set<int> counted;
        /// Set between two slots, over all the slots of what it counts: it stays where it is.
        bool spread = false;
    };

    static constexpr double kWaitShownAfterMs = 250;
    static constexpr float kWaitingOpacity = 0.45F;

    stage::Clip* clipOf(int number);
    /// Each item as the tray shows it: gone if set out, faint while the room waits.
    void fade();
    /// Whether a rule took the drop.
    bool applyRules(int number);
    bool shows(int number) const;
    RoomClip& room_;
    std::map<int, Entry> entries_;
    std::map<std::string, Badge> badges_;
    std::vector<int> setOut_;
    bool waiting_ = false;
    stage::TaskId waitShown_ = 0;
};

}  // namespace room
