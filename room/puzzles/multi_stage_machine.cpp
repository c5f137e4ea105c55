/*
 * Plays one clip through a row of stages, each started by drops, taps or inner controls and each
 * waiting for the triggers of the one before. `addTo` walks the stages in order, working out where
 * each begins and when its triggers are due, and gathers one nested restore rule. The triggers are
 * wired last, once all of them are known. Progress is kept in the triggers' flags, so a revisit
 * can work out the frame to show.
 */
#include "room/puzzles/multi_stage_machine.h"

#include <ranges>

#include "room/clips/families.h"

namespace room {

using Form = MachineStage::Form;
using Restored = MachineStage::Restored;

namespace {

// A stage without triggers counts as started here but not in `anyStarted`: the next stage need not
// wait, yet its own picture is not restored.
When allStarted(const MachineStage& stage) {
    When all;
    for (const Trigger& trigger : stage.startedBy) all = all && trigger.flag;
    return all;
}

When anyStarted(const MachineStage& stage) {
    When any = never();
    for (const Trigger& trigger : stage.startedBy) any = any || trigger.flag;
    return any;
}

Effects start(const Path& clip, const MachineStage& stage) {
    if (stage.form == Form::Appears) return {show(clip)};
    // A stage of one frame has nothing to play, so the clip is sent there.
    if (stage.from == stage.timing.end) return {send(clip, stage.from)};
    // It comes to rest on its first frame, so that frame cannot be the one that locks.
    if (stage.form == Form::Rewinds && stage.timing.lock) return {lockInput(), play(clip, stage.from)};
    return {play(clip, stage.from)};
}

void addFrameActions(Scene& scene, const Path& clip, const MachineStage& stage) {
    Timing timing = stage.timing;
    // A rewinding stage is locked by `start`, so its timing must not lock again. For the others
    // the lock moves up to the first frame played: a lock on 1 in a stage from 5 becomes 5.
    if (timing.lock) timing.lock = stage.form == Form::Rewinds ? 0 : std::max(timing.lock, stage.from);
    Effects work = stage.atEnd;
    if (!stage.offers.empty()) work.push_back(stage.offers.offer());
    // Added last, so the end effects and offers come before the jump back.
    if (stage.form == Form::Rewinds) work.push_back(send(itself, stage.from));

    // Without a destination the timing just runs the work; with one the end moves the room, or
    // waits for a tap on `through` first.
    if (stage.leadsTo.empty()) {
        timing.apply(scene, clip, work);
    } else if (stage.through.empty()) {
        scene.add(SceneLink{clip, timing, stage.leadsTo, work});
    } else {
        scene.add(GateClip{clip, timing, stage.through, {goTo(stage.leadsTo)}, work});
    }
}

// Lays this stage's picture over those of the stages before, so that only the furthest is gone to.
Effects restoreOver(const Effects& earlier, const Path& clip, const MachineStage& stage) {
    // A stage that waits on `through` is still restored, as the player may have left before that
    // tap.
    const bool leavesScene = !stage.leadsTo.empty() && stage.through.empty();
    if (stage.restored == Restored::Never || leavesScene) return earlier;
    const int frame = stage.form == Form::Rewinds ? stage.from : stage.timing.end;
    // With stages ending on 10 and 20, the second flag sends the clip to 20; otherwise the nested
    // rule looks at the first and sends it to 10.
    const Effects here{when(anyStarted(stage), {send(clip, frame)}, earlier)};
    if (stage.restored == Restored::Everywhere) return here;
    // A copy shows the stages before this one instead of this one.
    return {Effect::onPicture([=](const Context& context) { run(context.copy ? earlier : here, context); },
                              mentionsOf(here))};
}

struct Start {
    Trigger trigger;
    When due;
    Effects steps;
    int after;  ///< The frame on which the machine waits for it.
    int end;    ///< The frame on which its stage ends.
};

// Last stage first, so that one tap or drop cannot run on into the stage that it has just made due.
void wireTriggers(Scene& scene, const Path& clip, const std::vector<Start>& starts) {
    // Keyed by the control's name, so that a control shared by several stages gets one tap rule.
    std::map<std::string, std::pair<Path, Effects>> buttons;
    for (const auto& [trigger, due, steps, after, end] : std::views::reverse(starts)) {
        if (trigger.kind == Trigger::Kind::Drop) {
            // A drop without a clip of its own goes on the machine.
            scene.onDrop({trigger.clip.empty() ? clip : trigger.clip, trigger.items, due,
                          trigger.spends ? steps + Effects{spendDropped()} : steps});
        } else if (trigger.kind == Trigger::Kind::InnerControl) {
            scene.add(GateClip{clip, plain(after), trigger.clip, {when(due, steps)}});
            // One that plays its stage again is still there where that stage has brought the machine.
            if (trigger.repeats && end != after)
                scene.add(GateClip{clip, plain(end).withoutStop(), trigger.clip, {when(due, steps)}});
        } else {
            auto& [control, tap] = buttons[trigger.clip.text];
            control = trigger.clip;
            // Each round wraps the later stages as the alternative, so stages 1 and 2 on one
            // control become: if 1 is due do 1, else if 2 is due do 2.
            tap = {when(due, steps, tap)};
        }
    }
    for (const auto& [name, button] : buttons) scene.onTap(button.first, button.second);
}

}  // namespace

// Like the other modifiers, it changes a copy, so calls can be chained and the original trigger
// stays as it was.
Trigger Trigger::onto(Path target) const {
    Trigger changed = *this;
    changed.clip = std::move(target);
    return changed;
}

// Replaces an earlier condition rather than adding to it.
Trigger Trigger::needs(When test) const {
    Trigger changed = *this;
    changed.condition = std::move(test);
    return changed;
}

Trigger Trigger::kept() const {
    Trigger changed = *this;
    changed.spends = false;
    return changed;
}

Trigger Trigger::repeatable() const {
    Trigger changed = *this;
    changed.repeats = true;
    return changed;
}

// Adds to the effects already there, so repeated calls run in order.
Trigger Trigger::then(Effects more) const {
    Trigger changed = *this;
    changed.effects = effects + more;
    return changed;
}

Trigger byDrop(Sides item, Flag flag) {
    return {.kind = Trigger::Kind::Drop, .flag = flag, .items = std::move(item)};
}

Trigger byTap(Path control, Flag flag) {
    return {.kind = Trigger::Kind::Tap, .flag = flag, .clip = std::move(control)};
}

Trigger byInnerControl(Path control, Flag flag) {
    return {.kind = Trigger::Kind::InnerControl, .flag = flag, .clip = std::move(control)};
}

void MultiStageMachine::addTo(Scene& scene) const {
    std::vector<Start> starts;
    Effects restore;
    When ready;
    int restsOn = 1;
    // A copy, because the starting frame is filled in below.
    for (MachineStage stage : stages) {
        // With no start given, the first stage plays from frame 2, and one after a stage ending on
        // 10 plays from 11.
        if (!stage.from) stage.from = restsOn + 1;
        for (const Trigger& trigger : stage.startedBy) {
            starts.push_back({trigger,
                              {ready, trigger.condition, trigger.repeats ? When() : !trigger.flag},
                              start(clip, stage) + Effects{set(trigger.flag)} + trigger.effects,
                              restsOn,
                              stage.form == Form::Rewinds ? stage.from : stage.timing.end});
        }
        // Updated after this stage's triggers are built, so that they wait for the stage before
        // and not for themselves.
        ready = allStarted(stage);
        if (stage.form == Form::Appears) {
            scene.restore(anyStarted(stage), {show(clip)});
            // Showing the clip moves no frame, so `restsOn` stays for the next stage.
            continue;
        }
        addFrameActions(scene, clip, stage);
        restore = restoreOver(restore, clip, stage);
        restsOn = stage.timing.end;
    }
    scene.rebuild({}, restore);
    wireTriggers(scene, clip, starts);
}

}  // namespace room
