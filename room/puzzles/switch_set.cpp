/*
 * Gives each switch a tap that moves its clip and, where it has a `filled` flag, a drop that takes
 * it to a second stage. The flags carry the progress: they guard the taps and drops, select the
 * restore rows and make up isComplete().
 */
#include "room/puzzles/switch_set.h"

namespace room {
namespace {

Effect move(SwitchSet::Action action, const Path& clip) {
    if (action == SwitchSet::Action::Play) return play(clip);
    if (action == SwitchSet::Action::Step) return step(clip).restsAt(2);
    return send(clip, 2);
}

}  // namespace

// A count of 3 with `{.on = 46, .filled = 49}` uses flags 46 to 48 and 49 to 51; the two runs must
// not overlap. A `filled` of 0 means no second stage.
std::vector<Switch> switches(Path prefix, int count, FirstSwitch first) {
    std::vector<Switch> run;
    for (int i = 0; i < count; ++i) {
        run.push_back({prefix + (i + 1), hit(first.on + i)});
        if (first.filled) run.back().filled = hit(first.filled + i);
    }
    return run;
}

When SwitchSet::isComplete() const {
    When complete;
    for (const Switch& each : switches) complete = complete && each.filled.value_or(each.on);
    return complete;
}

// The part keeps its switch's flags, but its isComplete() asks for that switch alone. A number
// outside the set throws.
SwitchSet SwitchSet::only(int number) const {
    SwitchSet part = *this;
    part.switches = {switches.at(number - 1)};
    return part;
}

void SwitchSet::addTo(Scene& scene) const {
    for (const Switch& each : switches) {
        const Path& control = each.control.empty() ? each.clip : each.control;
        Effects turnOn = Effects{move(action, each.clip)} + each.also;
        // Added before set(each.on) joins the list, as this row is for entries where the flag
        // already stands.
        if (restored) scene.restore(each.on, turnOn);
        if (each.onAtFrame) {
            scene.onFrame(each.clip, each.onAtFrame, {set(each.on)});
        } else {
            turnOn.push_back(set(each.on));
        }
        scene.onTap(control, {when(repeatable ? needs : needs && !each.on, turnOn)})
            .rebuild(!each.shownBy, {hide(control)});
        if (!each.filled) continue;
        // One chain, so that an item that touches two switches fills one at most.
        scene.add(Drop{.item = filledBy,
                       .on = each.clip,
                       .needs = each.on && !*each.filled,
                       .effects = {send(each.clip, 3)},
                       .done = each.filled,
                       .chain = switches.front().clip.text});
    }
}

}  // namespace room
