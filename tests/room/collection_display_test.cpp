/*
 * Checks a display of collected parts that looks at the taken flags when its scene is entered, so
 * the tests set flags and then leave and come back before they expect a change.
 */
#include "tests/room/room_fixture.h"

namespace {

using namespace room;

struct Collection : RoomTest {
    void enterAgain() {
        // Copied first, since the label changes with the first move.
        const std::string scene = room->sceneLabel();
        room->goTo("img1");
        room->goTo(scene);
    }
};

TEST_F(Collection, OnlyAnEntryWithTheWholeSetCompletesIt) {
    level.closeUp("img14").add(
        CollectionDisplay{.parts = collected("st", {1, 2}), .container = "door3", .completed = hit(9)});
    start("img14");
    room->flags().set(taken(1));
    enterAgain();
    room->flags().set(taken(2));
    EXPECT_EQ(clip("door3").frame(), 1);
    EXPECT_EQ(room->flags()[hit(9)], 0);

    enterAgain();
    EXPECT_EQ(clip("door3").frame(), 2);
    EXPECT_EQ(room->flags()[hit(9)], 1);
}

TEST_F(Collection, OnlyCollectedPartsCanBeMarkedAndTheMarksLast) {
    const CollectionDisplay display{.parts = collected("col", {4, 7}, 9)};
    level.closeUp("img20").add(display);
    start("img20");
    room->flags().set(taken(7));
    enterAgain();
    tap("col1");
    tap("col2");
    enterAgain();
    EXPECT_FALSE(clip("col1").visible());
    EXPECT_EQ(clip("col2").frame(), 2);
    // The second part marks hit 10, one above the 9 given to collected. Item 4 was not taken yet,
    // so the tap on col1 left no mark and the set is incomplete.
    EXPECT_EQ(room->flags()[hit(10)], 1);
    EXPECT_FALSE(display.isMarked()(room->flags()));

    room->flags().set(taken(4));
    enterAgain();
    tap("col1");
    EXPECT_TRUE(display.isMarked()(room->flags()));
}

}  // namespace
