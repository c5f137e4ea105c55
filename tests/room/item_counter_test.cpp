#include <gtest/gtest.h>

#include <fstream>

#include "room/room_clip.h"
#include "tools/playtest/driver.h"

using room::countNum;

// Level 4's walkthrough plays the stacked form; its counter is borrowed here for the other two.
TEST(ItemCounter, CountsDownWhenCarriedAndKeepsItsCountWhenSpentAtOnce) {
    playtest::Driver driver(CONTENT_DIR, {});
    driver.run("level 4");
    driver.run("expect scene img1");
    room::RoomClip& room = *driver.game().room();

    const struct {
        room::Effect step;
        std::string count;
        bool shown;
    } steps[] = {{countNum.countUp(), "1", true},   {countNum.countUp(), "2", true},
                 {countNum.countDown(), "1", true}, {countNum.countDown(), "0", false},
                 {countNum.countUp(), "1", true},   {countNum.clear(), "1", false}};
    for (const auto& [step, count, shown] : steps) {
        step({room});
        EXPECT_NO_THROW(driver.run("expect flag countNum " + count));
        EXPECT_NO_THROW(driver.run("expect text txt " + count));
        EXPECT_EQ(room.clip()["txt"].visible(), shown) << count;
    }
}

// Level 20's caps fill four slots in any order; the count must stand on one that holds a cap.
TEST(ItemCounter, BadgeStandsOnTheFirstSlotThatHoldsWhatItCounts) {
    playtest::Driver driver(CONTENT_DIR, {});
    const auto at = [&](const char* path) {
        return driver.game().room()->clip()[path].toStage()(stage::Vec2{});
    };
    const auto expectOver = [&](const char* side) {
        const stage::Vec2 badge = at("txt"), slot = at(side);
        EXPECT_LT(std::abs(badge.x - slot.x), 24) << side;
        EXPECT_LT(std::abs(badge.y - slot.y), 24) << side;
    };
    for (const char* line : {"level 20", "tap rightbtn", "tap click15", "tap itm8", "tap closebtn"})
        driver.run(line);
    expectOver("side8");
    for (const char* line : {"tap leftbtn", "tap click13", "tap itm6", "tap closebtn"}) driver.run(line);
    ASSERT_LT(at("side6").x, at("side8").x);
    expectOver("side6");
}

// Level 24's rungs each have a slot: once the first is on the ladder, its count moves on to the next one
// held.
TEST(ItemCounter, BadgeLeavesASlotEmptiedByADrop) {
    playtest::Driver driver(CONTENT_DIR, {});
    std::ifstream walkthrough(SOURCE_DIR "/levels/level24/walkthrough.play");
    for (std::string line; std::getline(walkthrough, line) && line != "tap click19";) driver.run(line);
    for (const char* line : {"tap click19", "drag side4 lader", "expect text txt 6"}) driver.run(line);
    const auto at = [&](const char* path) {
        return driver.game().room()->clip()[path].toStage()(stage::Vec2{});
    };
    EXPECT_LT(std::abs(at("txt").x - at("side5").x), 24);
    EXPECT_LT(std::abs(at("txt").y - at("side5").y), 24);
}

// Level 22's slices have a badge over all four of their slots: whichever are held, it stays in the middle.
TEST(ItemCounter, BadgeOverAGroupStaysWhereItIs) {
    playtest::Driver driver(CONTENT_DIR, {});
    driver.run("level 22");
    room::RoomClip& room = *driver.game().room();
    const auto badgeX = [&] { return room.clip()["txt1"].toStage()(stage::Vec2{}).x; };
    const auto slotX = [&](const char* side) { return room.clip()[side].toStage()(stage::Vec2{}).x; };
    const float middle = (slotX("side26") + slotX("side29")) / 2;
    for (const int slice : {29, 27, 28}) {
        room.inventory().give(slice);
        room.inventory().countsOn(slice, "txt1");
        EXPECT_NEAR(badgeX(), middle, 1) << slice;
    }
}
