/*
 * Breaks a freshly started room in one way at a time and expects the solver to stop with a failure
 * that names the trouble. Each case pairs a harm, applied straight to the live room, with a piece
 * of the message it must cause.
 */
#include "tools/playtest/solver.h"

#include <gtest/gtest.h>

#include "room/room_clip.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/failure.h"

namespace {

using room::RoomClip;

// The harm that a faulty rule could do, done by hand.
TEST(Solver, FailsOnARoomThatHasGoneWrong) {
    const std::pair<std::function<void(RoomClip&)>, const char*> cases[] = {
        {[](RoomClip& room) { room.flags().set(room::taken(25)); }, "dead end holding []"},
        {[](RoomClip& room) { room.flags().set(room::taken(7)); }, "\"hit18\""},
        {[](RoomClip& room) { room.clip().setInput(false); }, "off for good"},
        {[](RoomClip& room) {
             room.clip()["side3"].setPosition({400, 200});
         },
         "side3 in its slot"},
        {[](RoomClip& room) { room.inventory().give(7); }, "side7 over side1"},
        {[](RoomClip& room) {
             room.clip()["rightbtn"].setScale({0.7f, 0.7f});
         },
         "40 by 40"},
        // Half of the right arrow lies under the left one: a sliver too narrow for a finger.
        {[](RoomClip& room) {
             room.clip()["leftbtn"].setPosition({748, 215});
         },
         "40 by 40"},
        {[](RoomClip& room) { room::hide("door99")({room}); }, "no single clip"},
    };
    for (const auto& [harm, message] : cases) {
        // A new driver for each case, so that no harm carries over to the next.
        playtest::Driver driver(CONTENT_DIR, "");
        driver.run("level 1");
        harm(*driver.game().room());
        // Start and harm stand outside the try, so only a failure from solving counts. ADD_FAILURE
        // is reached when solve returns normally, which means the harm went unnoticed.
        try {
            driver.run("solve");
            ADD_FAILURE() << "missed: " << message;
        } catch (const playtest::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
