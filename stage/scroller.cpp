/*
 * Moves a strip sideways under a pointer and lets it glide on after release. begin() notes where
 * the press and the strip were, follow() shifts the strip and keeps a smoothed speed, and fling()
 * turns that speed into a glide. Glides go through moveTo(), which keeps the id of the running
 * task in movement_ so that halt() can cancel it.
 */
#include "stage/scroller.h"

#include <utility>

namespace stage {
namespace {

constexpr double kStaleMs = 100;       // A pointer that rested this long has no speed left.
constexpr double kShortestStepMs = 8;  // Moves that arrive in a bunch must not look infinitely fast.
constexpr float kCarryMs = 260;        // A fling goes as far as its speed would in this time.
constexpr float kLongestCarry = 1200, kLongestOvershoot = 90;

}  // namespace

void Scroller::setContent(Clip& strip) {
    // Comes first, since halt() finds the scheduler through the strip still held.
    halt();
    strip_ = strip.weak_from_this();
}

float Scroller::leftmost() const {
    // A strip narrower than the view gives 0, so that the clamps keep their limits in order: in a
    // view of 800, a strip of 500 gives 0 and one of 2000 gives -1200.
    return std::min(0.f, settings_.viewWidth - strip_.lock()->bounds().w);
}

void Scroller::halt() {
    if (const auto strip = strip_.lock()) strip->stage().scheduler().cancel(movement_);
    movement_ = 0;
}

void Scroller::begin(float x) {
    const auto strip = strip_.lock();
    if (!strip) return;
    halt();
    following_ = false;
    pressX_ = lastX_ = x;
    startX_ = strip->position().x;
    speed_ = 0;
    lastMoveAt_ = strip->stage().now();
}

void Scroller::follow(float x) {
    const auto strip = strip_.lock();
    following_ |= std::abs(x - pressX_) >= settings_.holdArea;
    if (!strip || !following_) return;

    const double now = strip->stage().now();
    const auto elapsed = static_cast<float>(std::max(now - std::exchange(lastMoveAt_, now), kShortestStepMs));
    speed_ = std::lerp(speed_, (x - std::exchange(lastX_, x)) / elapsed, 0.6f);

    const float wanted = startX_ + x - pressX_;
    const float within = std::clamp(wanted, leftmost(), 0.f);
    // Past a bound the strip goes half as far as the pointer: 40 wanted against a limit of 0 puts
    // it at 20.
    strip->setPosition({(wanted + within) / 2, strip->position().y});
}

void Scroller::fling() {
    const auto strip = strip_.lock();
    if (!strip) return;
    const bool carries = std::exchange(following_, false) && strip->stage().now() - lastMoveAt_ < kStaleMs;
    const float x = strip->position().x;
    const float wanted = x + (carries ? std::clamp(speed_ * kCarryMs, -kLongestCarry, kLongestCarry) : 0);
    const float rest = std::clamp(wanted, leftmost(), 0.f);
    const bool startsWithin = x <= 0 && x >= leftmost();
    if (wanted != rest && startsWithin) {
        // From x -100 at speed 2 the strip wants to reach 420. A quarter of the excess over 0 is
        // 105, held to 90, so it runs to 90 and then back to 0.
        const float overshoot = std::clamp((wanted - rest) / 4, -kLongestOvershoot, kLongestOvershoot);
        moveTo(rest + overshoot, settings_.duration / 3, Ease::Out,
               [this, rest] { moveTo(rest, settings_.duration, settings_.easing); });
    } else if (rest != x) {
        moveTo(rest, settings_.duration, settings_.easing);
    } else if (onRest_) {
        onRest_();
    }
}

void Scroller::moveTo(float x, double duration, Ease easing, Action done) {
    const auto strip = strip_.lock();
    if (!strip) return;
    halt();
    movement_ =
        strip->stage().scheduler().moveTo(*strip, {x, strip->position().y}, duration, easing, [this, done] {
            // Cleared before `done`, which may start another move: movement_ is then set again,
            // and onRest_ waits for that move to end.
            movement_ = 0;
            if (done) done();
            if (!moving() && onRest_) onRest_();
        });
}

}  // namespace stage
