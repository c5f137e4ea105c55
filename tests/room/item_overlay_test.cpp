/*
 * Tests items that open an overlay when tapped in the tray, using small overlays built in code.
 * Each test adds its rules, starts the room and then stages the overlay, which is shut on frame 1
 * and open on a later one. Parts exist only on the frames given to spot, so a tap finds one only
 * while its state is showing.
 */
#include "tests/room/room_fixture.h"

namespace {

using namespace room;
using stage::Symbol;

Symbol spot(const char* name, float x, stage::FrameRange on, int frames = 1) {
    // The area is 50 wide and high, so a part at x 100 has its middle at (125, 125), where the
    // first test aims while the overlay is still shut.
    return {.name = name,
            .on = on,
            .frames = frames,
            .wraps = frames > 1,
            .extras = Symbol::Extras{.area = stage::Rect{x, 100, 50, 50}}};
}

struct Overlays : RoomTest {
    // Adds to the clip of the running room, so it has to come after start.
    void stageOverlay(const char* name, int frames, const std::vector<Symbol>& parts) {
        Symbol overlay{.name = name, .frames = frames};
        for (const Symbol& part : parts) overlay.children.push_back(std::make_shared<Symbol>(part));
        room->clip().add(std::make_shared<Symbol>(overlay));
    }
};

TEST_F(Overlays, ADropInsideLeadsToTheSecondStateForGood) {
    const ItemOverlay::SecondState thawed{2, "ice", hit(9), "shutAgain", {item("icekey", 3).replaces(1)}};
    level.anywhere().add(ItemOverlay{.item = 1, .clip = "block", .close = "shut", .second = thawed});
    start("img1", {1, 2});
    stageOverlay("block", 11,
                 {spot("ice", 100, {2, 2}), spot("shut", 200, {2, 2}), spot("icekey", 100, {11, 11}),
                  spot("shutAgain", 200, {11, 11})});

    hold("side2", {125, 125});
    letGo();
    EXPECT_TRUE(room->inventory().holds(2)) << "a shut overlay takes no drop";

    tap("side1");
    drop("side2", "ice");
    run(3);
    // The drop plays on from frame 2, the first open state, so three frames later the block stands
    // at 5. Once it has reached 11, the next opening goes straight there.
    EXPECT_EQ(clip("block").frame(), 5);
    run(20);
    tap("shutAgain");
    EXPECT_EQ(clip("block").frame(), 1);

    tap("side1");
    EXPECT_EQ(clip("block").frame(), 11);
    tap("icekey");
    EXPECT_FALSE(room->inventory().holds(1) || room->inventory().holds(2));
    EXPECT_TRUE(room->inventory().holds(3));
}

TEST_F(Overlays, ALockInsideIsRestoredOnEachOpeningAndTheItemGoesWithTheLastClose) {
    const WheelLock lock{.pieces = "gow",
                         .targets = {3},
                         .solved = hit(9),
                         .effects = {show("coin")},
                         .turnsWhenSolved = true};
    level.anywhere().add(ItemOverlay{.item = 1,
                                     .clip = "pipe",
                                     .close = "shut",
                                     .inside = Scene().add(lock).add(item("coin", 3)),
                                     .spentOnClose = taken("coin")});
    start("img1", {1});
    stageOverlay("pipe", 2,
                 {spot("gow1", 100, {2, 2}, 4), spot("shut", 200, {2, 2}), spot("coin", 300, {2, 2})});

    tap("side1");
    EXPECT_FALSE(clip("coin").visible());
    // The wheel starts on 1: the second tap reaches target 3 and shows the coin, and the third
    // turns on to 4. The coin is still there on the next opening, so the solved state does not
    // hang on the wheel's position.
    tap("gow1");
    tap("gow1");
    tap("gow1");
    EXPECT_EQ(clip("gow1").frame(), 4);
    tap("shut");
    tap("side1");
    tap("coin");
    EXPECT_TRUE(room->inventory().holds(1) && room->inventory().holds(3));
    tap("shut");
    EXPECT_FALSE(room->inventory().holds(1));
}

TEST_F(Overlays, OpeningOneShutsTheOtherOnlyIfItSaysSo) {
    level.anywhere()
        .add(ItemOverlay{.item = 1, .clip = "lens", .close = "shutLens", .shutsOthers = false})
        .add(ItemOverlay{.item = 2, .clip = "pipe", .close = "shutPipe"});
    start("img1", {1, 2});
    stageOverlay("lens", 2, {spot("shutLens", 100, {2, 2})});
    stageOverlay("pipe", 2, {spot("shutPipe", 200, {2, 2})});

    tap("side1");
    // The pipe leaves shutsOthers at its default, which shuts the lens; the lens turns it off.
    tap("side2");
    EXPECT_EQ(clip("lens").frame(), 1) << "the pipe shuts whatever lies open";
    tap("side1");
    EXPECT_EQ(clip("lens").frame(), 2);
    EXPECT_EQ(clip("pipe").frame(), 2) << "the lens leaves the pipe open";
}

}  // namespace
