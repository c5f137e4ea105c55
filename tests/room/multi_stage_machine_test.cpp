/*
 * Tests a machine that is one clip played in stages, each started by a tap, a drop or a control
 * inside the clip. A stage answers only once the one before it has all it needs, and the flags of
 * the stages done decide where the clip rests on a later entry. The tests therefore feed stages in
 * and out of turn, run the frames and often leave and return to see the same rest again.
 */
#include "tests/room/room_fixture.h"

namespace {

using namespace room;
using Machine = RoomTest;

TEST_F(Machine, OneButtonServesTheStagesOnEitherSideOfADrop) {
    level.closeUp("img16").add(MultiStageMachine{
        "anim3",
        {{.startedBy = {byTap("bol1", hit(5))}, .timing = plain(5)},
         {.startedBy = {byDrop(7, hit(6)).onto("anim4").kept()}, .timing = locked(11)},
         {.startedBy = {byTap("bol1", hit(7))}, .timing = locked(30), .offers = {item(13)}}}});
    start("img16", {7});
    drop("side7", "anim4");
    EXPECT_EQ(room->flags()[hit(6)], 0);
    tap("bol1");
    run(9);
    // The next stage waits for a drop, so this press does nothing and the clip stays on 5. Only
    // after item 7 has been used does the same button start the third stage.
    tap("bol1");
    run(9);
    EXPECT_EQ(clip("anim3").frame(), 5);

    drop("side7", "anim4");
    EXPECT_FALSE(room->takesInput());
    run(30);
    EXPECT_EQ(clip("anim3").frame(), 11);
    EXPECT_TRUE(room->inventory().holds(7));
    tap("bol1");
    run(30);
    room->goTo("img1");
    room->goTo("img16");
    tap("itm13");
    EXPECT_TRUE(room->inventory().holds(13));
}

TEST_F(Machine, AStageFedTwiceRestsAndAnInnerControlLeadsAway) {
    level.closeUp("img5");
    level.closeUp("img16").add(MultiStageMachine{
        "anim3",
        {{.startedBy = {byDrop(1, hit(5)), byDrop(2, hit(6))}, .timing = plain(8)},
         {.startedBy = {byDrop(3, hit(7))}, .timing = plain(25), .from = 25},
         {.startedBy = {byInnerControl("itm13", hit(8))}, .timing = locked(30), .leadsTo = "img5"}}});
    start("img16", {1, 2, 3});
    drop("side2", "anim3");
    run(9);
    // Item 1 is still missing, so the first stage is incomplete and the machine refuses item 3.
    drop("side3", "anim3");
    EXPECT_TRUE(room->inventory().holds(3));
    drop("side1", "anim3");
    EXPECT_EQ(clip("anim3").frame(), 2);
    drop("side3", "anim3");
    run(9);
    // Nine frames of play from frame 2 would only reach 11; this stage begins and ends on 25, so
    // the clip jumps there.
    EXPECT_EQ(clip("anim3").frame(), 25);

    tap("itm13");
    run(9);
    EXPECT_EQ(room->sceneLabel(), "img5");
    room->goTo("img16");
    // The stage that led away is not where the clip rests on return: it stands at 25, the end of
    // the stage before, and not at 30.
    EXPECT_EQ(clip("anim3").frame(), 25);
}

// Level 28's snow machine: its switch runs it again whenever it is pressed, on any visit.
TEST_F(Machine, AControlThatRepeatsItsStageStaysLiveWhereThatStageRests) {
    pictures = "level28";
    level.closeUp("img41", "img1")
        .add(MultiStageMachine{
            "mech",
            {{.startedBy = {byDrop(25, hit(55))}, .timing = locked(12)},
             {.startedBy = {byInnerControl("tri", hit(56)).repeatable()}, .timing = locked(35)}}});
    start("img41", {25});
    drop("side25", "mech");
    run(15);
    for (int visit = 0; visit < 2; ++visit) {
        for (int press = 0; press < 2; ++press) {
            tap("mech.tri");
            // A repeated press must start the stage afresh, so the frame is below 35 at once. The
            // very first press comes from the rest at 12; the later ones prove the repeat.
            EXPECT_LT(clip("mech").frame(), 35) << "visit " << visit << ", press " << press;
            run(30);
            EXPECT_EQ(clip("mech").frame(), 35);
            EXPECT_TRUE(room->takesInput());
        }
        room->goTo("img1");
        room->goTo("img41");
    }
    EXPECT_EQ(room->flags()[hit(56)], 1);
}

TEST_F(Machine, AppearsAndThenRewindsWithTheInputOn) {
    using Form = MachineStage::Form;
    level.closeUp("img5").add(MultiStageMachine{"pot1",
                                                {{.startedBy = {byDrop(1, hit(5))}, .form = Form::Appears},
                                                 {.startedBy = {byDrop(2, hit(6))},
                                                  .timing = locked(15),
                                                  .form = Form::Rewinds,
                                                  .atEnd = {set(hit(7))}}}});
    start("img5", {1, 2});
    EXPECT_FALSE(clip("pot1").shown());
    drop("side1", "pot1");
    EXPECT_TRUE(clip("pot1").shown());
    drop("side2", "pot1");
    EXPECT_FALSE(room->takesInput());
    run(20);
    EXPECT_EQ(room->flags()[hit(7)], 1);
    // The rewind ends on frame 2, not on 15, with the lock released. The first pass checks this
    // after the play, the second after a new entry.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(clip("pot1").frame(), 2);
        EXPECT_TRUE(clip("pot1").shown() && room->takesInput());
        room->goTo("img1");
        room->goTo("img5");
    }
}

}  // namespace
