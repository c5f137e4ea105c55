#pragma once

#include "platform/sdl.h"
#include "stage/application.h"
#include "stage/stage.h"

namespace platform {

/// Turns SDL's events into the stage's pointer and the application's notices. SDL reports the first
/// finger as the mouse, so the two are one pointer.
class Input {
public:
    /// A press may wander this many stage units before it counts as a move.
    static constexpr float kSlop = 6;

    Input(stage::Stage& stage, stage::Application& application) : stage_(stage), application_(application) {}

    /// `windowSize` is in the units of SDL's mouse events.
    void handle(const SDL_Event& event, stage::Vec2 windowSize);
    /// Gives the idle notice when it is due, and returns the milliseconds until it can next be.
    double watchIdleness();

private:
    void noteActivity();
    void move(stage::Vec2 point);

    stage::Stage& stage_;
    stage::Application& application_;
    std::optional<stage::Vec2> steadyAt_;  ///< Where the press began, while it has not left the slop.
    double lastActivity_ = 0;
    bool idle_ = false, focused_ = true;
};

}  // namespace platform
