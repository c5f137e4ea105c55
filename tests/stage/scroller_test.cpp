/*
 * Drives a scroller by hand, with begin, follow and fling as the pointer's press, moves and
 * release, and reads the strip's position as the stage's time advances. The strip is 1800 wide in
 * a view of 800, which gives its range of 0 to -1000.
 */
#include "stage/scroller.h"

#include <gtest/gtest.h>

using namespace stage;

/// A strip that can rest from 0 to -1000.
class Scrolling : public testing::Test {
protected:
    Scrolling() { scroller.setContent(strip); }

    float x() const { return strip.position().x; }
    // Time must pass between the moves for the release to have a speed: a step of -20 every 16 ms
    // is 1.25 pixels per ms.
    void flick(float step) {
        scroller.begin(0);
        for (int i = 1; i <= 5; ++i) {
            stage.advance(16);
            scroller.follow(i * step);
        }
        scroller.fling();
    }

    Stage stage;
    Clip& strip = stage.root().add(
        std::make_shared<Symbol>(Symbol{.extras = Symbol::Extras{.area = Rect{0, 0, 1800, 100}}}));
    Scroller scroller{{.viewWidth = 800}};
};

TEST_F(Scrolling, FollowsBeyondTheHoldAreaAndAtHalfDistancePastAnEnd) {
    scroller.begin(300);
    // From a press at 300, 9 pixels do nothing and 10 move the strip by the full 10. Once it is
    // loose, 295 follows too, although it is back within the hold area. At 400 the strip would be
    // 100 past its end and shows 50.
    for (const auto& [pointer, wanted] : {std::pair{291, 0}, {290, -10}, {295, -5}, {400, 50}}) {
        scroller.follow(pointer);
        EXPECT_EQ(x(), wanted);
    }
    scroller.fling();
    stage.advance(2000);
    EXPECT_EQ(x(), 0);
}

TEST_F(Scrolling, AFlingCarriesOnUntilAPressStopsIt) {
    flick(-20);
    stage.advance(100);
    const float caught = x();
    // The drag alone ends at -100, so anything past -150 comes from the fling.
    EXPECT_LT(caught, -150);
    scroller.begin(0);
    stage.advance(2000);
    EXPECT_EQ(x(), caught);
}

TEST_F(Scrolling, AHardFlingOvershootsAndRestsOnceAtTheEnd) {
    int rests = 0;
    scroller.onRest([&] { ++rests; });
    // The drag ends at -600, inside the range, so the overshoot is the fling's own. The return to
    // -1000 must not count as a second rest.
    flick(-120);
    stage.advance(270);
    EXPECT_LT(x(), -1000);
    stage.advance(2000);
    EXPECT_EQ(x(), -1000);
    EXPECT_EQ(rests, 1);
}
