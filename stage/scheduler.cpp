/*
 * Runs timers, repeating actions, tweens and frame watches from one list, against a clock that
 * runUntil() sets. Each task belongs to a clip and counts as dead once that clip does. Actions may
 * add or cancel tasks during a run: new ones wait for a later turn, and cancelled ones are only
 * marked until runUntil() clears them out.
 */
#include "stage/scheduler.h"

namespace stage {

bool Scheduler::Task::live() const {
    const auto clip = owner.lock();
    return !ended && clip && clip->alive();
}

TaskId Scheduler::add(Task task) {
    // Ids rise with each task, which is how a run tells those added since it began.
    task.id = ++lastId_;
    return tasks_.emplace_back(std::move(task)).id;
}

TaskId Scheduler::after(Clip& owner, double delay, Action action) {
    return add({Kind::Timer, owner.weak_from_this(), now_ + delay, delay, std::move(action)});
}

TaskId Scheduler::every(Clip& owner, double interval, Action action) {
    return add({Kind::Repeating, owner.weak_from_this(), now_ + interval, interval, std::move(action)});
}

TaskId Scheduler::everyFrame(Clip& owner, Action action) {
    return add({Kind::Watch, owner.weak_from_this(), 0, 0, std::move(action)});
}

TaskId Scheduler::tween(Clip& owner, double duration, Ease curve, std::function<void(float)> step,
                        Action done) {
    // The step is wrapped so that it receives eased progress, while the task itself counts plain
    // time.
    return add({Kind::Tween, owner.weak_from_this(), now_ + duration, duration, std::move(done),
                [curve, step = std::move(step)](float t) { step(ease(curve, t)); }});
}

TaskId Scheduler::moveTo(Clip& clip, Vec2 position, double duration, Ease curve, Action done) {
    // The reference to the clip holds because the clip owns the task, and steps run only for a
    // live owner. The start is read now, not at the first step.
    const auto step = [&clip, from = clip.position(), position](float t) {
        clip.setPosition(lerp(from, position, t));
    };
    return tween(clip, duration, curve, step, std::move(done));
}

TaskId Scheduler::scaleTo(Clip& clip, Vec2 scale, double duration, Ease curve, Action done) {
    const auto step = [&clip, from = clip.pose().scale, scale](float t) {
        clip.setScale(lerp(from, scale, t));
    };
    return tween(clip, duration, curve, step, std::move(done));
}

void Scheduler::cancel(TaskId id) {
    // `|=` keeps tasks that have already ended as they are; an unknown id changes nothing.
    for (Task& task : tasks_) task.ended |= task.id == id;
}

bool Scheduler::tweening() const {
    return std::ranges::any_of(tasks_,
                               [](const Task& task) { return task.kind == Kind::Tween && task.live(); });
}

double Scheduler::nextTimer() const {
    // Infinity means that no timer is waiting.
    double next = std::numeric_limits<double>::infinity();
    for (const Task& task : tasks_) {
        if (task.isTimer() && task.live()) next = std::min(next, task.due);
    }
    return next;
}

void Scheduler::runUntil(double time) {
    constexpr double kRounding = 1e-6;
    now_ = time;
    const TaskId newest = lastId_;  // What these tasks start waits for the next turn.
    for (Task& task : tasks_) {
        if (task.id > newest || task.kind == Kind::Watch || !task.live()) continue;
        // The margin lets a task run now if rounding put it a hair later.
        const bool due = task.due <= now_ + kRounding;
        // Due at 12 with a duration of 2, a tween is at 1 - 1.5 / 2 = 0.25 when the clock says
        // 10.5. The last step gets exactly 1, also for a duration of 0, which is not divided by.
        if (task.step) task.step(due ? 1 : static_cast<float>(1 - (task.due - now_) / task.duration));
        if (!due) continue;
        if (task.kind == Kind::Repeating) {
            // Counts from the due time, not from now, so a late turn does not shift the beat: due
            // at 5 and run at 5.3, it is next due at 6.
            task.due += task.duration;
        } else {
            // Ended before its action runs, so tweening() no longer counts it when asked from
            // there.
            task.ended = true;
        }
        if (task.action) task.action();
    }
    tasks_.remove_if([](const Task& task) { return !task.live(); });
}

void Scheduler::runWatches() {
    const TaskId newest = lastId_;
    for (Task& task : tasks_) {
        if (task.id <= newest && task.kind == Kind::Watch && task.live()) task.action();
    }
}

}  // namespace stage
