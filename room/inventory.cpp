#include "room/inventory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "room/room_clip.h"
#include "stage/stage.h"

namespace room {

using stage::Clip;
using stage::Event;
using stage::Vec2;

namespace {

/// Where a clip's own origin, the middle of what it draws, lies on the stage.
Vec2 stagePoint(const Clip& clip) {
    return clip.toStage()(Vec2{});
}

std::optional<int> sideNumber(std::string_view name) {
    constexpr std::string_view prefix = "side";
    int number = 0;
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

/// Where the tray begins: an item let go below it was put back, not offered to the scene.
constexpr float kTrayTop = 414;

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
            const Clip* pressed = clip.stage().pointer().pressed();
            const bool offered = pressed && pressed->isInside(clip) && stagePoint(clip).y < kTrayTop;
            const bool taken = pressed && pressed->isInside(clip) && applyRules(*number);
            snapBack();
            // Refused, it says so, lest the player think the drop never reached the scene.
            if (offered && !taken) clip.shake();
        });
    });
}

Clip* Inventory::clipOf(int number) {
    if (entries_.contains(number)) return entries_.at(number).clip;
    room_.reportFault("the tray has no " + side(number).text);
    return nullptr;
}

void Inventory::give(int number, std::optional<Vec2> from) {
    if (Clip* clip = clipOf(number)) {
        clip->show();
        clip->pop();
        if (from) clip->arriveFrom(*from);
    }
    placeBadges();
}

void Inventory::spend(int number) {
    if (Clip* clip = clipOf(number)) clip->hide();
    placeBadges();
}

void Inventory::setOut(const std::vector<int>& numbers) {
    setOut_ = numbers;
    fade();
    placeBadges();
}

void Inventory::setWaiting(bool waiting) {
    stage::Scheduler& scheduler = room_.clip().stage().scheduler();
    scheduler.cancel(waitShown_);
    waitShown_ = 0;
    if (waiting) {
        // A door that swings for a moment needs no sign; a longer wait does.
        waitShown_ = scheduler.after(room_.clip(), kWaitShownAfterMs, [this] {
            waitShown_ = 0;
            waiting_ = true;
            fade();
        });
    } else if (waiting_) {
        waiting_ = false;
        fade();
    }
}

void Inventory::fade() {
    for (auto& [number, entry] : entries_) {
        const bool out = std::ranges::count(setOut_, number) > 0;
        entry.clip->setOpacity(out ? 0.0F : waiting_ ? kWaitingOpacity : 1.0F);
    }
}

void Inventory::countsOn(int number, const std::string& text) {
    if (!badges_.contains(text)) {
        Clip* clip = room_.clip().find(text);
        if (!clip || entries_.empty()) return;
        // The staging puts a badge against a slot: keep it there against whichever slot it moves to.
        const Vec2 centre = stagePoint(*clip);
        const auto distance = [centre](const std::pair<const int, Entry>& entry) {
            return (stagePoint(*entry.second.clip) - centre).length();
        };
        const Vec2 slot = stagePoint(*std::ranges::min_element(entries_, {}, distance)->second.clip);
        // One set between two slots, over a bracket on all that it counts, stays where it is.
        const bool spread = std::abs((centre - slot).x) > 20;
        badges_[text] = {clip, clip->position(), centre - slot, {}, spread};
    }
    badges_[text].counted.insert(number);
    placeBadges();
}

bool Inventory::shows(int number) const {
    return holds(number) && std::ranges::count(setOut_, number) == 0;
}

void Inventory::placeBadges() {
    // The tray fills from its bottom row, left to right.
    const auto slotOrder = [this](int number) {
        const Vec2 centre = stagePoint(*entries_.at(number).clip);
        return std::pair(-centre.y, centre.x);
    };
    for (auto& [text, badge] : badges_) {
        std::vector<int> shown;
        std::ranges::copy_if(badge.counted, std::back_inserter(shown),
                             [this](int number) { return shows(number); });
        badge.clip->setPosition(badge.home);
        if (shown.empty()) {
            // With all that are held set out in the scene, the count goes with them.
            const bool onDisplay =
                std::ranges::any_of(badge.counted, [this](int number) { return holds(number); });
            badge.clip->setOpacity(onDisplay ? 0.0F : 1.0F);
            continue;
        }
        badge.clip->setOpacity(1.0F);
        if (badge.spread) continue;
        const int first = std::ranges::min(shown, {}, slotOrder);
        const Vec2 target = stagePoint(*entries_.at(first).clip) + badge.fromSlot;
        badge.clip->setPosition(badge.home + (target - stagePoint(*badge.clip)));
    }
}

bool Inventory::applyRules(int number) {
    bool ran = false;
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
            if (!rule.needs(room_.flags())) continue;
            run(rule.effects, context);
            ran = true;
        }
    }
    return ran;
}

}  // namespace room
