#pragma once

#include "tools/playtest/aim.h"
#include "tools/playtest/headless_game.h"

namespace playtest {

/// A press and its release, about to happen.
struct Gesture {
    stage::Vec2 from, to;
};

/// Plays a game as a finger would, and runs its frames.
class Hand {
public:
    /// The longest that anything is waited for, in frames.
    static constexpr int kPatience = 900;

    explicit Hand(HeadlessGame& game) : game_(game) {}

    void runFrames(int count);
    /// Tests at once and then after every frame. False if it never held.
    bool waitUntil(const std::function<bool()>& holds);

    /// Each is followed by one frame.
    void tap(stage::Vec2 point) { drag(point, point); }
    void drag(stage::Vec2 from, stage::Vec2 to);
    /// Drags a clip, held at `grip`, until its centre lies on the target's.
    void dragOnto(const stage::Clip& clip, stage::Vec2 grip, const stage::Clip& target);

    std::function<void(const Gesture&)> beforeGesture;
    /// Between the press, with its moves, and the release.
    std::function<void()> whilePressed;
    std::function<void()> afterFrame;

private:
    HeadlessGame& game_;
};

}  // namespace playtest
