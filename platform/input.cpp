/*
 * Routes SDL's events to the stage's pointer and the application, and keeps the clock for the idle
 * notice. Activity resets that clock while the window has focus, and watchIdleness reads it.
 * Presses, moves and releases share steadyAt_, which holds the pointer still until a press has
 * clearly become a drag.
 */
#include "platform/input.h"

#include <utility>

namespace platform {

using namespace stage;

void Input::handle(const SDL_Event& event, Vec2 windowSize) {
    const auto onStage = [&](int x, int y) {
        // Scales by the window's size: x = 400 in a window 800 wide lands halfway across the
        // stage.
        return Vec2{x * kStageRect.w / windowSize.x, y * kStageRect.h / windowSize.y};
    };
    switch (event.type) {
        case SDL_QUIT:
            application_.exitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            noteActivity();
            if (event.button.button != SDL_BUTTON_LEFT) break;
            steadyAt_ = onStage(event.button.x, event.button.y);
            stage_.pointer().press(*steadyAt_);
            break;
        case SDL_MOUSEMOTION:
            noteActivity();
            move(onStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            move(onStage(event.button.x, event.button.y));
            steadyAt_.reset();
            // Releases where the pointer stands, not where the event says, so a tap that wobbled
            // within the slop ends exactly where it began.
            stage_.pointer().release(stage_.pointer().position());
            break;
        case SDL_KEYDOWN:
            noteActivity();
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                application_.onBackKey();
            }
            break;
        case SDL_WINDOWEVENT:
            stage_.invalidate();
            // The exchange lets a repeated focus event pass without a second notice.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(focused_, false))
                application_.onDeactivate();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !std::exchange(focused_, true)) {
                // Works only because focused_ has just become true; noteActivity ignores a window
                // without focus.
                noteActivity();
                application_.onActivate();
            }
            break;
    }
}

void Input::move(Vec2 point) {
    // From a press at (100, 100), a move to (104, 103) is 5 units and is dropped. Once the slop is
    // left, steadyAt_ is empty and even small moves count.
    if (steadyAt_ && (point - *steadyAt_).length() < kSlop) return;
    steadyAt_.reset();
    stage_.pointer().move(point);
}

void Input::noteActivity() {
    // A mouse passing over the window in the background must not bring the music back.
    if (!focused_) return;
    lastActivity_ = stage_.now();
    if (std::exchange(idle_, false)) application_.onUserPresent();
}

double Input::watchIdleness() {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (idle_ || application_.idleThreshold <= 0) return kNever;
    // With a threshold of 60 s, activity at 5000 ms and the time now 45000 ms, 20000 ms are left.
    const double left = lastActivity_ + application_.idleThreshold * 1000 - stage_.now();
    if (left > 0) return left;
    idle_ = true;
    application_.onUserIdle();
    return kNever;
}

}  // namespace platform
