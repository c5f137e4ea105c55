#pragma once

#include "stage/clip.h"

namespace stage {

/// The one pointer: turns presses, moves and releases into events that bubble out from the clip hit.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);

    Vec2 position() const { return position_; }
    bool down() const { return down_; }
    /// The clip on which the present press began; it is kept until the release has been handled.
    const Clip* pressed() const { return pressed_.lock().get(); }
    /// Whether a mouse should show the hand here.
    bool overHandler() const;

    /// The clip follows the pointer, in front of everything, and gets the Release wherever that happens.
    void startDrag(Clip& clip);
    const Clip* dragged() const { return dragged_.lock().get(); }
    /// Ends the drag of a clip that can no longer take input.
    void dropLostDrag();

    /// Runs once after the next release anywhere, behind the clips' own handlers. Null disarms it.
    void onNextRelease(Action action) { onNextRelease_ = std::move(action); }
    /// Told of every press on a clip, before its handlers, to get ready for what the release may bring.
    /// Null stops it.
    void watchPresses(std::function<void(const Clip&)> watcher) { pressWatcher_ = std::move(watcher); }

private:
    static void bubble(Clip* target, Event event);
    void follow(Vec2 point);

    Stage& stage_;
    Vec2 position_, grabOffset_;
    bool down_ = false;
    std::weak_ptr<Clip> pressed_, dragged_;
    Action onNextRelease_;
    std::function<void(const Clip&)> pressWatcher_;
};

}  // namespace stage
