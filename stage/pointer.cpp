/*
 * Carries a gesture from press through moves to release, finding targets by hit test and calling
 * handlers from the inner clip outwards. The pressed and dragged clips are held weakly, so a clip
 * may go away in the middle of a gesture.
 */
#include "stage/pointer.h"

#include <utility>

#include "stage/hit_test.h"
#include "stage/stage.h"

namespace stage {

void Pointer::bubble(Clip* target, Event event) {
    // Who hears it is settled first: a handler may change the scene under the clips around it.
    std::vector<Clip*> route;
    for (Clip* clip = target; clip; clip = clip->parent()) {
        if (clip->handler(event) && clip->inputOn()) route.push_back(clip);
    }
    for (Clip* clip : route) {
        // Checked again, as an earlier handler may have switched this one off. The copy lets a
        // handler replace itself while it runs.
        const Action handler = clip->handler(event);
        if (handler && clip->inputOn()) handler();
    }
}

void Pointer::press(Vec2 point) {
    // A second press first ends the one under way, at its last position.
    if (down_) release(position_);
    position_ = point;
    down_ = true;
    Clip* target = hitTest(stage_.root(), point);
    if (!target) return;
    pressed_ = target->weak_from_this();
    stage_.invalidate();
    if (pressWatcher_) pressWatcher_(*target);
    bubble(target, Event::Press);
}

void Pointer::follow(Vec2 point) {
    position_ = point;
    dropLostDrag();
    if (const auto clip = dragged_.lock()) {
        clip->setPosition(clip->parent()->toStage().inverse()(point) + grabOffset_);
    }
}

void Pointer::move(Vec2 point) {
    follow(point);
    if (down_ && !dragged()) bubble(hitTest(stage_.root(), point), Event::Move);
}

void Pointer::release(Vec2 point) {
    // Cleared before any handler runs, so a release from inside one does nothing.
    if (!std::exchange(down_, false)) return;
    follow(point);
    const auto dragged = std::exchange(dragged_, {}).lock();
    Clip* target = dragged ? dragged.get() : hitTest(stage_.root(), point);

    Clip* tapped = nullptr;
    // The tap goes to the innermost clip around both press and release: pressed on a button's icon
    // and let go on its label, the button gets it.
    if (const auto pressed = pressed_.lock(); pressed && pressed->alive()) {
        tapped = target;
        while (tapped && !pressed->isInside(*tapped)) tapped = tapped->parent();
        stage_.invalidate();
    }
    bubble(target, Event::Release);
    // Taken out before it runs, so the action can arm the next one.
    if (const Action action = std::exchange(onNextRelease_, nullptr)) action();
    bubble(tapped, Event::Tap);
    pressed_.reset();
}

bool Pointer::overHandler() const {
    for (const Clip* clip = hitTest(stage_.root(), position_); clip; clip = clip->parent()) {
        if (clip->hasHandlers()) return true;
    }
    return false;
}

void Pointer::startDrag(Clip& clip) {
    dragged_ = clip.weak_from_this();
    // A clip at (100, 50) grabbed at (110, 55) in its parent's space keeps the offset (-10, -5).
    grabOffset_ = clip.position() - clip.parent()->toStage().inverse()(position_);
}

void Pointer::dropLostDrag() {
    const auto clip = dragged_.lock();
    if (!clip || (clip->shown() && clip->inputOn())) return;
    // Both are cleared before the handler, so the loss is reported once and no tap follows.
    dragged_.reset();
    pressed_.reset();
    if (const Action handler = clip->handler(Event::DragLost); handler && clip->alive()) handler();
}

}  // namespace stage
