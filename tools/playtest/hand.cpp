/*
 * Plays the headless game by advancing its stage frame by frame and working its pointer. Time
 * passes only through runFrames and every gesture ends in drag, so the optional hooks see all that
 * is done here.
 */
#include "tools/playtest/hand.h"

namespace playtest {

using namespace stage;

void Hand::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        game_.stage().advance(kFrameMs);
        if (afterFrame) afterFrame();
    }
}

bool Hand::waitUntil(const std::function<bool()>& holds) {
    if (holds()) return true;
    for (int frame = 0; frame < kPatience; ++frame) {
        // A search can be slow, and a stage at rest would give the same answer.
        const bool atRest = game_.stage().idleTime() > 1.5 * kFrameMs;  // One frame may round up.
        runFrames(1);
        if (!atRest && holds()) return true;
    }
    // Frames of a resting stage went untested, so the condition gets a last look.
    return holds();
}

void Hand::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 4;
    if (beforeGesture) beforeGesture({from, to});
    Pointer& pointer = game_.stage().pointer();
    pointer.press(from);
    // A tap has equal ends and sends no moves; a drag passes 1/4, 1/2 and 3/4 of the way.
    for (int step = 1; from != to && step <= kSteps; ++step)
        pointer.move(lerp(from, to, static_cast<float>(step) / kSteps));
    if (whilePressed) whilePressed();
    pointer.release(to);
    runFrames(1);
}

void Hand::dragOnto(const Clip& clip, Vec2 grip, const Clip& target) {
    const Vec2 goal = target.bounds().empty() ? target.toStage()(Vec2{}) : target.bounds().centre();
    // Held 10 units right of its centre, the clip is released 10 units right of the goal.
    drag(grip, grip + goal - clip.bounds().centre());
}

}  // namespace playtest
