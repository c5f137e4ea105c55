#pragma once

#include "stage/stage.h"

namespace stage {

/// Drags and flings a horizontal strip. It outlives the strip, which is handed to it anew each time.
class Scroller {
public:
    struct Settings {
        float viewWidth = 0;  ///< The strip rests with its x between 0 and `viewWidth` less its own width.
        float holdArea = 10;  ///< How far the pointer must move before the strip follows.
        double duration = 800;
        Ease easing = Ease::ExpoOut;
    };

    explicit Scroller(Settings settings) : settings_(settings) {}

    void setContent(Clip& strip);
    /// The pointer went down at `x`. Any movement of the strip stops.
    void begin(float x);
    void follow(float x);
    /// Carries on at the pointer's last speed and comes to rest within the bounds.
    void fling();
    /// A move of the strip that begin() can interrupt.
    void moveTo(float x, double duration, Ease easing, Action done = {});
    bool moving() const { return movement_ != 0; }
    /// Called whenever the strip has come to rest.
    void onRest(Action action) { onRest_ = std::move(action); }

private:
    float leftmost() const;
    void halt();

    Settings settings_;
    std::weak_ptr<Clip> strip_;
    Action onRest_;
    TaskId movement_ = 0;
    bool following_ = false;
    float pressX_ = 0, startX_ = 0, lastX_ = 0;
    float speed_ = 0;  ///< Units a millisecond.
    double lastMoveAt_ = 0;
};

}  // namespace stage
