/*
 * Checks when the actions of frames, timers and tweens run by letting each add a word to a log and
 * comparing the whole text. Stopping a clip at a frame can run actions at once, while timers,
 * tweens and playing clips need run to advance the stage frame by frame.
 */
#include <gtest/gtest.h>

#include "stage/stage.h"
#include "tests/stage/symbols.h"

namespace {

using namespace stage;

// The stage and the log are shared by the steps of a test, and the log is never cleared, so an
// expected text covers all that ran since the start.
struct Timeline : testing::Test {
    Stage stage;
    std::string log;

    // Only makes the action; a second pair of brackets, as in note("a3")(), runs it on the spot.
    Action note(std::string text) {
        return [this, text] { log += text + ' '; };
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) stage.advance(kFrameMs);
    }
};

TEST_F(Timeline, ASendRunsOnlyItsOwnFrameAtOnceButAfterARunningActionOfTheSameClip) {
    Clip& a = stage.root().add(made({.frames = 9}));
    Clip& b = stage.root().add(made({.frames = 9}));
    a.at(2, note("skipped"));
    // Sending a to 5 from within its own action has to wait for that action to end, while b is
    // another clip and runs at once: hence b2, a3, a5.
    a.at(3, [&] {
        a.stopAt(5);
        b.stopAt(2);
        note("a3")();
    });
    a.at(5, note("a5"));
    b.at(2, note("b2"));

    a.stopAt(3);
    // The clip is already on frame 5, so its action does not run again.
    a.stopAt(5);
    EXPECT_EQ(log, "b2 a3 a5 ");
}

TEST_F(Timeline, ASceneIsWiredThenScriptedThenItsUntouchedClipsStart) {
    Clip& room = stage.root().add(made({.frames = 3,
                                        .children = {made({.name = "sent", .on = {2, 2}, .frames = 4}),
                                                     made({.name = "left", .on = {2, 2}, .frames = 4}),
                                                     made({.name = "fixed", .frames = 4})}}));
    // Only clips made from now on are reported, which leaves out "fixed": it has been there since
    // the room's first frame.
    room.onMade([&](Clip& clip) {
        note("made")();
        clip.at(1, note(clip.name()));
    });
    // The script sends "sent" to frame 4, so the action on its first frame never runs, while
    // "left" is untouched and starts on its own.
    room.at(2, [&] {
        note("script")();
        room["sent"].stopAt(4);
    });
    room["fixed"].stopAt(3);
    room.stopAt(2);
    EXPECT_EQ(log, "made made script left ");

    // Leaving frame 2 drops the clip and returning makes a new one at frame 1. "fixed" is on all
    // of the room's frames and keeps its place.
    room["left"].stopAt(2);
    room.stopAt(3);
    EXPECT_EQ(room.find("left"), nullptr);
    room.stopAt(2);
    EXPECT_EQ(room["left"].frame(), 1);
    EXPECT_EQ(room["fixed"].frame(), 3);
}

TEST_F(Timeline, HowAHiddenClipEnds) {
    struct Case {
        Symbol symbol;
        int frame;
        bool playing;
    };
    // Each clip plays five frames on from 2. The first ends on its last frame, the second at its
    // stop and the third back at 1, where it rests because it wraps but does not play by itself.
    // The fourth goes 3, 4, 1, 2, 3 and is still playing.
    for (const auto& [symbol, frame, playing] :
         {Case{{.frames = 4}, 4, false},
          {{.frames = 9, .extras = Symbol::Extras{.stops = {3}}}, 3, false},
          {{.frames = 4, .wraps = true}, 1, false},
          {{.frames = 4, .plays = true, .wraps = true}, 3, true}}) {
        Clip& clip = stage.root().add(made(symbol));
        clip.hide();
        clip.playFrom(2);
        run(5);
        EXPECT_EQ(clip.frame(), frame);
        EXPECT_EQ(clip.playing(), playing);
    }
}

TEST_F(Timeline, TimersAndTweensEndWithTheirClipAndThenTheStageSleeps) {
    Clip& kept = stage.root().add(made({}));
    Clip& doomed = stage.root().add(made({}));
    Scheduler& tasks = stage.scheduler();
    // Two timers due at the same moment run in the order they were set.
    tasks.after(kept, 0, note("first"));
    tasks.after(kept, 0, note("second"));
    tasks.moveTo(kept, {-700, 0}, 500, Ease::ExpoOut, note("arrived"));
    tasks.every(doomed, 100, note("tick"));
    tasks.moveTo(doomed, {9, 9}, 500, Ease::Linear, note("never"));
    // Removal at 250 ms lets the ticks at 100 and 200 through and ends both the timer and the
    // tween that would arrive at 500.
    tasks.after(doomed, 250, [&] { doomed.remove(); });
    EXPECT_EQ(stage.idleTime(), 0);

    run(30);
    EXPECT_EQ(log, "first second tick tick arrived ");
    EXPECT_EQ(kept.position().x, -700);
    // Taking the change also clears it, so the second run can show that nothing moved any more.
    EXPECT_TRUE(stage.takeChange());
    run(30);
    EXPECT_FALSE(stage.takeChange());
    EXPECT_TRUE(std::isinf(stage.idleTime()));
}

}  // namespace
