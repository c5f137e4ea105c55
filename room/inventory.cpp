#include "room/inventory.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "room/room_clip.h"

namespace room {

using stage::Clip;
using stage::Event;

namespace {

std::optional<int> sideNumber(std::string_view name) {
    constexpr std::string_view prefix = "side";
    int number = 0;
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void Inventory::setUp() {
    stage::forEachClip(room_.clip(), [this](Clip& clip) {
        const auto number = sideNumber(clip.name());
        if (!number) return;
        entries_[*number] = {&clip, clip.position()};
        const auto snapBack = [&clip, home = clip.position()] { clip.setPosition(home); };
        clip.hide();
        clip.on(Event::Press, [&clip] { clip.stage().pointer().startDrag(clip); });
        clip.on(Event::DragLost, snapBack);
        clip.on(Event::Release, [this, &clip, number, snapBack] {
            // A press that began elsewhere and merely ends here drops nothing.
            if (const Clip* pressed = clip.stage().pointer().pressed(); pressed && pressed->isInside(clip))
                applyRules(*number);
            snapBack();
        });
    });
}

Clip* Inventory::clipOf(int number) {
    if (entries_.contains(number)) return entries_.at(number).clip;
    room_.reportFault("the tray has no " + side(number).text);
    return nullptr;
}

void Inventory::give(int number) {
    if (Clip* clip = clipOf(number)) {
        clip->show();
        clip->pop();
    }
}

void Inventory::spend(int number) {
    if (Clip* clip = clipOf(number)) clip->hide();
}

void Inventory::setOut(const std::vector<int>& numbers) {
    std::vector<stage::Rect> emptied;
    for (auto& [number, entry] : entries_) {
        const bool out = std::ranges::count(numbers, number) > 0;
        entry.clip->setOpacity(out ? 0.0F : 1.0F);
        if (out && entry.clip->visible()) emptied.push_back(entry.clip->bounds());
    }
    for (const ItemCounter& counter : room_.level().layout.counters) {
        Clip* count = room_.clip().find(counter.text);
        if (!count) continue;
        const bool onEmptied = std::ranges::any_of(
            emptied, [&](const stage::Rect& slot) { return slot.contains(count->bounds().centre()); });
        count->setOpacity(onEmptied ? 0.0F : 1.0F);
    }
}

void Inventory::applyRules(int number) {
    const Context context{room_, entries_.at(number).clip};
    const Scene* const scene = &room_.scene();
    std::set<std::string_view> chainsTried;
    for (const Scene* owner : {scene, &room_.level().anywhere()}) {
        for (const DropRule& rule : owner->drops) {
            if (owner == scene && scene != &room_.scene()) break;  // An earlier rule moved the room.
            if (std::ranges::count(rule.items, number) == 0 || chainsTried.contains(rule.chain)) continue;
            const Clip* target = context.tryFind(rule.target);
            if (!target || !context.self->overlaps(*target)) continue;
            if (!rule.chain.empty()) chainsTried.insert(rule.chain);
            if (rule.needs(room_.flags())) run(rule.effects, context);
        }
    }
}

}  // namespace room
