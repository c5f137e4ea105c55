// The options of wheel locks that the walkthroughs only touch on.
#include "tests/room/room_fixture.h"

using namespace room;

using WheelLocks = RoomTest;

// The sled door of level 22: its pieces are dropped into slots and then turn as its wheels.
TEST_F(WheelLocks, WaitForTheirSlotsToTurnAndForTheirClueToOpen) {
    pictures = "level22";
    level.closeUp("img32", "img2")
        .first({hide("rime")})
        .add(WheelLock{.pieces = "gol",
                       .door = "door7",
                       .targets = {2, 5, 4, 3},
                       .needs = hit(32),
                       .solved = hit(33),
                       .turnsOnceAll = hits(34, 37)});
    start("img32");
    const auto turn = [&](const char* piece, int taps) {
        for (int i = 0; i < taps; ++i) tap(piece);
        return clip(piece).frame();
    };
    EXPECT_EQ(turn("door7.gol2", 1), 1);
    // The empty slot answers the tap with a bounce, so it is not taken for dead.
    run(2);
    const stage::Clip& slot = clip("door7.gol2");
    const stage::Vec2 corner{40, 40};
    EXPECT_NE(slot.drawnPlacement().toParent(corner).x, slot.placement().toParent(corner).x);

    for (int flag = 34; flag <= 37; ++flag) room->flags().set(hit(flag));
    EXPECT_EQ(turn("door7.gol1", 1), 2);
    EXPECT_EQ(turn("door7.gol2", 4), 5);
    EXPECT_EQ(turn("door7.gol3", 3), 4);
    EXPECT_EQ(turn("door7.gol4", 2), 3);
    EXPECT_EQ(room->flags()[hit(33)], 0) << "opened before its clue was found";

    // Round once more, past the empty slot's face, to its code.
    room->flags().set(hit(32));
    EXPECT_EQ(turn("door7.gol4", 5), 3);
    EXPECT_EQ(room->flags()[hit(33)], 1);
}
