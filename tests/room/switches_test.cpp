// The options of switch sets and step counters that no walkthrough plays.
#include "tests/room/room_fixture.h"

using namespace room;

using Switches = RoomTest;

TEST_F(Switches, WaitForTheirFlagAndLetTheClipSayWhenTheyAreOn) {
    level.closeUp("img5", "img1")
        .add(SwitchSet{.switches = {{.clip = "pot1", .on = hit(7), .also = {show("itm1")}, .onAtFrame = 15}},
                       .action = SwitchSet::Action::Play,
                       .needs = hit(6)});
    start("img5");
    tap("pot1");
    // Without hit(6) the tap neither starts the clip nor shows the item.
    EXPECT_EQ(clip("pot1").frame(), 1);
    EXPECT_FALSE(clip("itm1").visible());

    room->flags().set(hit(6));
    tap("pot1");
    // With Action::Play the tap only starts the clip; the flag waits for frame 15, which the 15
    // frames run below are enough to reach.
    EXPECT_EQ(room->flags()[hit(7)], 0);
    run(15);
    EXPECT_EQ(room->flags()[hit(7)], 1);

    // Leaving and coming back shows the state rebuilt from the flag: the clip stands at frame 15
    // and the item is there without another tap.
    room->goTo("img1");
    room->goTo("img5");
    EXPECT_EQ(clip("pot1").frame(), 15);
    EXPECT_TRUE(clip("itm1").visible());
}

TEST_F(Switches, AreHiddenUntilTheirItemIsTaken) {
    level.closeUp("img5", "img1").add(SwitchSet{{{.clip = "pot1", .on = hit(7), .shownBy = taken(1)}}});
    start("img5");
    EXPECT_FALSE(clip("pot1").visible());
    room->flags().set(taken(1));
    room->goTo("img1");
    room->goTo("img5");
    EXPECT_TRUE(clip("pot1").visible());
}

using Steps = RoomTest;

TEST_F(Steps, ComeBackToTheFurthestMilestoneAndStayAtTheGoal) {
    level.closeUp("img16", "img1")
        .add(StepCounter{.clip = "anim3",
                         .goal = Milestone{6, hit(9), {play("anim4")}},
                         .passes = {{2, hit(7)}, {4, hit(8), {show("bol2")}}},
                         .control = "bol1"});
    // The frame is read after leaving and returning, so it is the remembered milestone and not
    // where the last tap left the clip.
    const auto tapAndReturn = [&](int taps) {
        for (int i = 0; i < taps; ++i) tap("bol1");
        room->goTo("img1");
        room->goTo("img16");
        return clip("anim3").frame();
    };
    start("img16");
    EXPECT_EQ(tapAndReturn(2), 2);
    EXPECT_FALSE(clip("bol2").visible());
    // Three taps from 2 lead to 5, past the milestone at 4 but short of the goal at 6, so the
    // return shows 4.
    EXPECT_EQ(tapAndReturn(3), 4);
    EXPECT_TRUE(clip("bol2").visible());
    EXPECT_EQ(clip("anim4").frame(), 1);
    // Five taps from 4 would overshoot, but the clip stays at the goal, 6.
    EXPECT_EQ(tapAndReturn(5), 6);
    EXPECT_EQ(clip("anim4").frame(), 30);
}
