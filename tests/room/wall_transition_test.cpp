#include "tests/room/room_fixture.h"

namespace {

using namespace room;
using Arrow = WallTransition::Arrow;

// Three walls in a row; the middle one has a way each side, a gift box whose opening locks the room,
// and a hotspot to a close-up.
struct WallTransitions : RoomTest {
    WallTransitions() {
        pictures = "level16";
        level.layout.style = RoomLayout::Style::Named;
        level.wall("img1").add(WallTransition{"box1", Arrow::Right, "img2"});
        level.wall("img2")
            .add(WallTransition{"box6", Arrow::Left, "img1"})
            .add(WallTransition{"box2", Arrow::Right, "img3"})
            .add(FlagSetter{"giftmovie", locked(24), hit(7)});
        level.wall("img3").add(WallTransition{"box7", Arrow::Left, "img2"});
        level.closeUp("img6", from("img2", "gifthit1"));
    }
};

TEST_F(WallTransitions, ArrivesOnFrame13AfterTheLastTap) {
    start("img2");
    tap("rightbtn");
    run(6);
    EXPECT_EQ(clip("box2").frame(), 8);
    tap("rightbtn");
    run(10);
    EXPECT_EQ(room->sceneLabel(), "img2");
    run(1);
    EXPECT_EQ(room->sceneLabel(), "img3");
    EXPECT_FALSE(clip("box7").playing());
    EXPECT_TRUE(clip("leftbtn").shown());
    EXPECT_FALSE(clip("rightbtn").shown());
}

// An arrow's press foresees the wall its walk arrives on, not the wall it starts from.
TEST_F(WallTransitions, APressOnAnArrowForeseesTheWallItsWalkArrivesOn) {
    start("img2");
    run(1);
    for (const auto& [arrow, wall] : {std::pair{"rightbtn", "img3"}, {"leftbtn", "img1"}}) {
        SCOPED_TRACE(arrow);
        stage.takeForeseen();
        stage.pointer().press(centre(arrow));
        EXPECT_TRUE(foreseesFirst(stage.takeForeseen(), *room, wall));
        stage.pointer().release({0, 0});
    }
}

TEST_F(WallTransitions, OfTwoRacingTheFirstToFrame13Moves) {
    start("img2");
    tap("rightbtn");
    run(3);
    tap("leftbtn");
    run(8);
    EXPECT_EQ(room->sceneLabel(), "img3");
    run(20);
    EXPECT_EQ(room->sceneLabel(), "img3");

    // Started in the same frame, both reach frame 13 in one advance: the loser goes with its wall.
    room->goTo("img2");
    tap("rightbtn");
    tap("leftbtn");
    run(11);
    const std::string arrived = room->sceneLabel();
    EXPECT_NE(arrived, "img2");
    run(20);
    EXPECT_EQ(room->sceneLabel(), arrived);
}

TEST_F(WallTransitions, AHotspotLeavesBeforeItArrives) {
    start("img2");
    tap("rightbtn");
    run(5);
    tap("gifthit1");
    EXPECT_EQ(room->sceneLabel(), "img6");
    run(30);
    EXPECT_EQ(room->sceneLabel(), "img6");
}

TEST_F(WallTransitions, AClipThatLocksTheRoomSendsItBackToItsStart) {
    start("img2");
    tap("rightbtn");
    tap("leftbtn");
    run(5);
    clip("giftmovie").playFrom(2);
    EXPECT_EQ(clip("box2").frame(), 1);
    EXPECT_FALSE(clip("box6").playing());
    run(40);
    EXPECT_EQ(room->sceneLabel(), "img2");
    EXPECT_TRUE(room->takesInput());
    EXPECT_EQ(room->flags()[hit(7)], 1);
}

TEST_F(WallTransitions, ADragGoesOnAcrossTheWallItArrivesOn) {
    level.scene("img3").add(Drop{.item = 1, .on = "gifthit2", .done = hit(9)});
    start("img2", {1});
    const stage::Vec2 home = centre("side1");
    tap("rightbtn");
    hold("side1", {400, 200});
    run(12);
    ASSERT_EQ(room->sceneLabel(), "img3");
    stage.pointer().move(centre("gifthit2"));
    letGo();
    EXPECT_EQ(room->flags()[hit(9)], 1);
    EXPECT_EQ(centre("side1"), home);
}

}  // namespace
