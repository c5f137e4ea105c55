/*
 * Builds the rows by which one control steps a clip, and perhaps a companion, frame by frame.
 * Milestones on the way are recorded by frame rows, the goal by a test placed after the step
 * within the same tap. Unless `restored` is off, further rows bring back what was reached.
 */
#include "room/puzzles/step_counter.h"

namespace room {
namespace {

Effects reach(const Milestone& milestone) {
    return milestone.effects + Effects{set(milestone.flag)};
}

// Tested by the tap, not by the frame, so that a rebuild does not play the goal's effects again.
Effect testGoal(const Path& clip, const Milestone& goal) {
    const auto test = [clip, frame = goal.frame, effects = reach(goal)](const Context& context) {
        const stage::Clip* counter = context.find(clip);
        if (counter && counter->frame() == frame) run(effects, context);
    };
    // The lambda hides its effects from the scene, so what it may do is listed beside it.
    std::vector<Mention> mentions = mentionsOf(reach(goal));
    mentions.push_back({clip, goal.frame});
    return Effect::onRoom(test, mentions);
}

}  // namespace

When StepCounter::isComplete() const {
    When complete = goal ? When(goal->flag) : When();
    for (const Milestone& passed : passes) complete = complete && passed.flag;
    return tapped ? complete && *tapped : complete;
}

void StepCounter::addTo(Scene& scene) const {
    Effects tap;
    for (const Path& stepped : {clip, companion}) {
        if (stepped.empty()) continue;
        tap.push_back(step(stepped));
        if (wrapsAt) scene.onFrame(stepped, wrapsAt, {send(itself, 1)});
    }
    if (tapped) tap.push_back(set(*tapped));
    // Once the goal flag is set the whole tap does nothing, `tapped` included.
    if (goal) tap = {when(!goal->flag, tap + Effects{testGoal(clip, *goal)})};

    // With passes on frames 2 and 4 and a goal on 6 all reached, the rows send the clip to 2, 4
    // and 6 in turn, so the goal's row must be added last.
    const auto restore = [&](const Milestone& reached) {
        if (restored) scene.restore(reached.flag, Effects{send(clip, reached.frame)} + reached.effects);
    };
    for (const Milestone& passed : passes) {
        scene.onFrame(clip, passed.frame, reach(passed));
        restore(passed);
    }
    if (goal) restore(*goal);

    const Path button = control.empty() ? clip : control;
    scene.onTap(button, tap).solvedBy({!isComplete(), {button}, [button](const Context& context) {
                                           return context.tryFind(button);
                                       }});
}

}  // namespace room
