#pragma once

#include <list>

#include "stage/clip.h"

namespace stage {

/// Names a timer, tween or frame watch, so that it can be cancelled. 0 names none.
using TaskId = std::uint64_t;

/// Timers, tweens and frame watches. Each belongs to a clip and ends with it. Times are in milliseconds.
class Scheduler {
public:
    TaskId after(Clip& owner, double delay, Action action);
    TaskId every(Clip& owner, double interval, Action action);
    /// Runs after the timelines on each frame. It does not keep a still stage awake.
    TaskId everyFrame(Clip& owner, Action action);
    /// Calls `step` with the eased progress, ending on exactly 1, and then `done`.
    TaskId tween(Clip& owner, double duration, Ease curve, std::function<void(float)> step, Action done = {});
    TaskId moveTo(Clip& clip, Vec2 position, double duration, Ease curve, Action done = {});
    TaskId scaleTo(Clip& clip, Vec2 scale, double duration, Ease curve, Action done = {});
    void cancel(TaskId id);

    double now() const { return now_; }
    bool tweening() const;
    /// When the next timer is due; infinity if there is none.
    double nextTimer() const;

private:
    friend class Stage;
    enum class Kind { Timer, Repeating, Tween, Watch };
    struct Task {
        Kind kind;
        std::weak_ptr<Clip> owner;
        double due = 0, duration = 0;
        Action action;
        std::function<void(float)> step;
        TaskId id = 0;
        bool ended = false;

        bool live() const;
        bool isTimer() const { return kind == Kind::Timer || kind == Kind::Repeating; }
    };

    TaskId add(Task task);
    /// Moves the clock on and runs what is due by then.
    void runUntil(double time);
    void runWatches();

    std::list<Task> tasks_;
    TaskId lastId_ = 0;
    double now_ = 0;
};

}  // namespace stage
