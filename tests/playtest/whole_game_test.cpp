#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file_store.h"
#include "shell/prices.h"
#include "shell/save_record.h"
#include "tests/scratch_folder.h"
#include "tools/playtest/aim.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/headless_game.h"

namespace {

using namespace shell;

constexpr int kFramesOfAVideo = 150, kFramesOfAPageTurn = 20;

/// One player on one save record, from the first start to the last room.
class WholeGame : public testing::Test {
protected:
    WholeGame() : driver(CONTENT_DIR, save.path) {}

    void watchVideosFor(int price) {
        while (coins() < price) {
            const int before = coins();
            driver.run("tap VideoOfferButton.mc2");
            driver.run(fmt::format("wait {}", kFramesOfAVideo));
            ASSERT_EQ(coins(), before + kVideoReward);
        }
    }
    /// Turns the strip's pages until the room's tile can be tapped, and taps it.
    void tapTile(int level) {
        const std::string tile = fmt::format("S{}", level);
        const auto aim = [&](const std::string& path) {
            return playtest::aimAt(driver.game().shell()[path], playtest::Search::Thorough);
        };
        // On the last page the strip can only go back.
        const std::string turn = aim("nextlevel") ? "tap nextlevel" : "tap prevlevel";
        for (int page = 0; page < kLevels; ++page) {
            if (const auto at = aim(tile)) return driver.hand().tap(*at);
            driver.run(turn);
            driver.run(fmt::format("wait {}", kFramesOfAPageTurn));
        }
        FAIL() << "no page shows " << tile;
    }
    /// The room's walkthrough without its start, and without its checks of the balance, which assume a
    /// new player.
    void walkThrough(int level) {
        const std::string name = fmt::format(SOURCE_DIR "/levels/level{}/walkthrough.play", level);
        std::ifstream script(name);
        ASSERT_TRUE(script) << name;
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            ++number;
            if (line.starts_with("level ") || line.starts_with("expect coins")) continue;
            try {
                driver.run(line);
            } catch (const std::exception& error) {
                FAIL() << name << ":" << number << ": " << error.what() << " (" << driver.whereabouts()
                       << ")";
            }
        }
    }

    int coins() { return driver.game().coins(); }
    /// The record as it was stored, read as the next start would read it.
    SaveRecord stored() {
        platform::FileStore store(save.path, SaveRecord::kName);
        return SaveRecord(store);
    }

    const ScratchFolder save;
    playtest::Driver driver;
};

TEST_F(WholeGame, EveryRoomIsBoughtAndFinishedInTurn) {
    driver.run("start");
    driver.run("wait 100");
    driver.run("tap play_btnm");
    int balance = kStartingCoins;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        watchVideosFor(checkCoinsOpen[level]);
        balance = coins() - checkCoinsOpen[level];
        tapTile(level);
        ASSERT_TRUE(driver.hand().waitUntil([&] { return driver.game().room(); }));
        EXPECT_EQ(coins(), balance);
        walkThrough(level);
        if (HasFatalFailure()) return;
        driver.run("expect finished");
        // The room that opens the last lock of the game pays nothing: from then on nothing is earned.
        const bool lastOfAll = level == kLevels;
        EXPECT_EQ(coins(), balance + (lastOfAll ? 0 : kCompletionReward));
        balance = coins();
    }
    // With the game finished, a room played again pays nothing either.
    tapTile(1);
    walkThrough(1);
    driver.run("expect finished");
    EXPECT_EQ(coins(), balance);

    const SaveRecord record = stored();
    for (int level = 1; level <= kLevels; ++level) {
        EXPECT_TRUE(record.levelopen[level]) << level;
        EXPECT_EQ(record.levelCompletedPoints[level], level < kLevels) << level;
    }
    EXPECT_EQ(record.coinPoint, balance);
    EXPECT_TRUE(record.alllevelCompleted);
}

}  // namespace
