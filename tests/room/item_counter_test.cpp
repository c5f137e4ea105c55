#include <gtest/gtest.h>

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
