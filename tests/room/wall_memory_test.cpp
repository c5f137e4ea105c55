#include "tests/room/room_fixture.h"

namespace {

using namespace room;

// Level 13's camp: the shed door opens by a rebuild row, from a flag that is set elsewhere.
struct WallMemory : RoomTest {
    WallMemory() {
        pictures = "level13";
        level.scene("img2").rebuild(hit(34), {send("door3", 2)});
    }

    /// Whether the door's leaf is drawn between its two frames.
    bool swinging() {
        const stage::Clip& leaf = *clip("door3").children().front();
        const auto drawn = leaf.drawnPlacement().toParent, placed = leaf.placement().toParent;
        return drawn(stage::Vec2{40, 0}).x != placed(stage::Vec2{40, 0}).x;
    }
    void comeBack(bool setFlagAway) {
        room->goTo("img1");
        run(1);
        if (setFlagAway) room->flags().set(hit(34));
        room->goTo("img2");
        run(1);
    }
};

TEST_F(WallMemory, ADoorOpenedWhileAwaySwingsOnReturnOnlyOnce) {
    start("img2");
    run(1);
    ASSERT_EQ(clip("door3").frame(), 1);
    comeBack(true);
    EXPECT_EQ(clip("door3").frame(), 2);
    EXPECT_TRUE(swinging());
    run(static_cast<int>(stage::kFlourishMs / stage::kFrameMs) + 2);
    EXPECT_FALSE(swinging());

    // Seen open, it stays open on later visits.
    comeBack(false);
    EXPECT_EQ(clip("door3").frame(), 2);
    EXPECT_FALSE(swinging());
}

TEST_F(WallMemory, AWallSeenForTheFirstTimeShowsItsStateAtRest) {
    start("img1");
    room->flags().set(hit(34));
    room->goTo("img2");
    run(1);
    EXPECT_EQ(clip("door3").frame(), 2);
    EXPECT_FALSE(swinging());
}

}  // namespace
