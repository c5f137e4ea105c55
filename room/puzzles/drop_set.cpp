/*
 * Turns a list of slots into drop rules that fill a part, set its flag and spend the item, then
 * test whether the set is full. The slots' flags are the only progress kept here, and the restore
 * rules redraw from them.
 */
#include "room/puzzles/drop_set.h"

namespace room {
namespace {

Effect bounce(const Path& part) {
    return Effect::onRoom([part](const Context& context) {
        if (stage::Clip* clip = context.find(part)) clip->pop();
    });
}

}  // namespace

std::vector<Slot> slots(Path partPrefix, int count, FirstSlot first) {
    std::vector<Slot> run;
    // With side 1 and hit 9, the third slot takes item 3, shows part 3 and sets `hit(11)`.
    for (int i = 0; i < count; ++i) run.push_back({first.side + i, partPrefix + (i + 1), hit(first.hit + i)});
    return run;
}

When DropSet::isFull() const {
    When filled;
    for (const Slot& slot : slots) filled = filled && slot.flag;
    return filled;
}

void DropSet::addTo(Scene& scene) const {
    Effects afterwards{spendDropped()};
    if (counter) afterwards.push_back(counter->countDown());
    // The fullness test comes after the slot's flag is set, so the last drop itself triggers
    // `full`.
    afterwards = afterwards + each + Effects{when(isFull(), full)};

    When previousFilled;
    std::vector<int> anyItem;
    std::vector<Effects> fillings;
    for (const Slot& slot : slots) {
        Effects fill;
        if (!slot.part.empty())
            fill = {parts == Parts::Appear ? show(slot.part) : send(slot.part, 2), bounce(slot.part)};
        // Registered before the flag is added to `fill`, so restoring just redraws.
        scene.restore(slot.flag, fill);
        fill.push_back(set(slot.flag));
        if (order != Order::NextFree)
            scene.onDrop({on, slot.item, {needs, slot.needs, previousFilled, !slot.flag}, fill + afterwards});
        if (order == Order::Strict) previousFilled = slot.flag;
        anyItem.insert(anyItem.end(), slot.item.begin(), slot.item.end());
        fillings.push_back(fill);
    }
    if (order == Order::NextFree) {
        Effects firstEmpty;
        // Built from the last slot back, so the first slot is tested outermost. With slot 1 filled
        // and 2 empty, the drop runs the second filling.
        for (size_t i = slots.size(); i-- > 0;) firstEmpty = {when(slots[i].flag, firstEmpty, fillings[i])};
        scene.onDrop({on, anyItem, needs && !isFull(), firstEmpty + afterwards});
    }
    scene.restore(isFull(), full);
}

}  // namespace room
