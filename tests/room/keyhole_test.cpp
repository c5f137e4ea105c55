#include "tests/room/room_fixture.h"

namespace {

using namespace room;

// On level 18's door of bells: a snowflake key, its keyhole door and the turning key.
struct Keyholes : RoomTest {
    Keyholes() {
        pictures = "level18";
        level = Level({.style = RoomLayout::Style::Named});
        level.wall("img1", {.right = "img2"});
        level.wall("img2", {.left = "img1"});
    }
};

TEST_F(Keyholes, TheDoorOpensOnlyAsTheKeyFinishesTurningAndStaysOpen) {
    level.closeUp("img15").add(Keyhole{10, "key1use", "movie1", locked(33), hit(23)});
    start("img15", {10});
    drop("side10", "key1use");
    EXPECT_FALSE(room->inventory().holds(10));
    run(30);
    // The key is spent and the door still shut: leaving now would lose both.
    EXPECT_FALSE(room->takesInput());
    EXPECT_EQ(clip("key1use").frame(), 1);
    run(1);
    EXPECT_TRUE(room->takesInput());
    EXPECT_EQ(clip("key1use").frame(), 2);
    EXPECT_EQ(room->flags()[hit(23)], 1);

    room->goTo("img1");
    room->goTo("img15");
    EXPECT_EQ(clip("key1use").frame(), 2);
    EXPECT_EQ(clip("movie1").frame(), 1);
}

}  // namespace
