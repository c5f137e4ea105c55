/*
 * Shows one part for each collected item and, once all of them are there, completes the set. Both
 * tests join the parts' conditions, and `addTo` turns them into restore and entry rules.
 */
#include "room/puzzles/collection_display.h"

#include "room/puzzles/clues.h"

namespace room {

std::vector<Collected> collected(Path prefix, const std::vector<int>& items, int firstMarked) {
    std::vector<Collected> parts;
    for (const int number : items) {
        // Parts are numbered by position, not by item: items {4, 7} with `firstMarked` 9 give part
        // 1 with `hit(9)` and part 2 with `hit(10)`. A `firstMarked` of 0 gives no marks.
        const int before = static_cast<int>(parts.size());
        parts.push_back({prefix + (before + 1), taken(number)});
        if (firstMarked) parts.back().marked = hit(firstMarked + before);
    }
    return parts;
}

When CollectionDisplay::isWhole() const {
    When whole;
    for (const Collected& each : parts) whole = whole && each.shownBy;
    return whole;
}

When CollectionDisplay::isMarked() const {
    When marked;
    for (const Collected& each : parts) {
        // Parts without a mark are passed over, so they cannot hold the result back.
        if (each.marked) marked = marked && *each.marked;
    }
    return marked;
}

void CollectionDisplay::addTo(Scene& scene) const {
    Effects completion;
    for (const Collected& each : parts) {
        scene.restore(each.shownBy, {show(each.part)});
        if (each.marked) scene.add(OneShot{each.part, *each.marked, {}, {send(each.part, 2)}});
        // Collected here, but run after the parts are shown, so that the combined item can take
        // their place.
        if (combined && !partsStay) completion.push_back(hide(each.part));
    }
    if (combined) completion.push_back(show(combined->clip()));
    if (!container.empty()) completion.push_back(send(container, 2));
    scene.restore(isWhole(), completion);
    if (completed) scene.first({when(isWhole(), {set(*completed)})});
    if (combined) scene.add(*combined);
}

}  // namespace room
