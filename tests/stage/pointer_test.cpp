/*
 * Presses and releases the pointer at points of a small tree of clips and reads from a log which
 * handlers ran, in order. The fixture stacks a prize, a door and a decoration inside a box, and
 * the box and the prize log their names when tapped. The tests then hide clips, move the door off
 * its covering frame or switch input off to change who answers.
 */
#include <gtest/gtest.h>

#include "stage/stage.h"
#include "tests/stage/symbols.h"

namespace {

using namespace stage;

// A box with a prize in it, behind a door that covers on frame 1 only, behind a decoration.
struct Pointing : testing::Test {
    // Must stay above box, whose initializer adds to this stage.
    Stage stage;
    std::string log;
    Clip& box =
        stage.root().add(made({.name = "box",
                               .picture = block({0, 0, 200, 200}),
                               .children = {made({.name = "prize", .picture = block({50, 50, 50, 50})}),
                                            made({.name = "door",
                                                  .frames = 2,
                                                  .picture = block({40, 40, 80, 80}),
                                                  .extras = Symbol::Extras{.cover = FrameRange{1, 1}}}),
                                            made({.picture = block({0, 0, 200, 200})})}}));

    void SetUp() override {
        for (Clip* clip : {&box, &box["prize"]})
            clip->on(Event::Tap, [this, clip] { log += clip->name() + ' '; });
    }
    // Without a second point the release is where the press was. The log is emptied as it is
    // returned, so a result holds only its own tap.
    std::string tap(Vec2 from, std::optional<Vec2> to = {}) {
        stage.pointer().press(from);
        stage.pointer().release(to.value_or(from));
        return std::exchange(log, {});
    }
};

TEST_F(Pointing, ATapGoesToTheInnermostHandlerThatNoCoverHidesAndBubbles) {
    // The decoration in front is the box's own picture, so it hides the prize from taps.
    EXPECT_EQ(tap({60, 60}), "box ");
    // With the decoration gone the door still covers the prize on its first frame, and the tap
    // bubbles from the door to the box.
    box.children().back()->hide();
    EXPECT_EQ(tap({60, 60}), "box ");
    // Without a handler on the box the decoration no longer stops the tap, though it is shown
    // again. The door does until it leaves frame 1, after which the prize answers alone.
    box.off(Event::Tap);
    box.children().back()->show();
    EXPECT_EQ(tap({60, 60}), "");
    box["door"].stopAt(2);
    EXPECT_EQ(tap({60, 60}), "prize ");
    // A release away from the prize makes no tap.
    EXPECT_EQ(tap({60, 60}, Vec2{300, 300}), "");
}

TEST_F(Pointing, TheTwoInputSwitches) {
    box.children().back()->hide();
    box["door"].hide();
    EXPECT_EQ(tap({60, 60}), "prize box ");
    // The first switch is for the clip itself, the second for the clips inside it.
    box.setInput(true, false);
    EXPECT_EQ(tap({60, 60}), "box ");
    box.setInput(false, true);
    EXPECT_EQ(tap({60, 60}), "prize ");
    box.setInput(false);
    EXPECT_EQ(tap({60, 60}), "");
}

TEST_F(Pointing, AHandlerMayRemoveTheClipsItRunsOn) {
    box.children().back()->hide();
    box["door"].hide();
    // The clips must outlive their removal until the handler ends, as it still reads the prize's
    // name. The log then lacks "prize " and "box " because no tap follows the release.
    box["prize"].on(Event::Release, [this] {
        box.remove();
        log += box["prize"].name();
    });
    EXPECT_EQ(tap({60, 60}), "prize");
    stage.advance(kFrameMs);
    EXPECT_EQ(tap({60, 60}), "");
}

}  // namespace
