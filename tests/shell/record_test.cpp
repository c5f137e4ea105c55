/*
 * Checks what the save record accepts from the store and when it is written back. saved() builds a
 * new record from the store, so the tests see what a restart would see rather than the running
 * app's memory. The scripted store also keeps a copy of its values after each write, which lets
 * tests count the writes and load the state that any of them left behind.
 */
#include "tests/shell/shell_fixture.h"

using stage::ShareOutcome;

TEST_F(Shell, AValueOfTheWrongTypeOrRangeTakesItsDefaultAloneAndIsNamed) {
    using Value = stage::Store::Value;
    // In turn: unset, a wrong type, negative, fractional, far too large, and kept text that is no
    // number.
    for (const Value& bad : {Value{}, Value{true}, Value{-5.0}, Value{12.5}, Value{1e30},
                             Value{stage::Store::Kept{"\"1234\""}}}) {
        // Good values stand among the bad ones and must survive: day 31 is accepted where 32 is
        // not, and levelopen_9 stays true. Level 1 is open by default, so its number in place of a
        // truth value still reads as open.
        store.values = {{"coinPoint", bad},    {"giftDay", bad},     {"lastFbShare", 32.0},
                        {"lastTwShare", 31.0}, {"levelopen_1", 0.0}, {"levelopen_9", true},
                        {"mycoinvar", 2.0}};
        testing::internal::CaptureStderr();
        const shell::SaveRecord record = saved();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(record.coinPoint, 1000);
        EXPECT_EQ(record.mycoinvar, 0);
        EXPECT_FALSE(record.giftDay || record.lastFbShare);
        EXPECT_EQ(record.lastTwShare, 31);
        EXPECT_TRUE(record.levelopen[1] && record.levelopen[9]);

        // An unset day is no fault: the game writes one itself.
        std::vector<std::string> named{"coinPoint", "lastFbShare", "levelopen_1", "mycoinvar"};
        // Index 0 is the unset alternative. It makes four complaints; every other bad value makes
        // five.
        if (bad.index() != 0) named.push_back("giftDay");
        for (const std::string& key : named)
            EXPECT_NE(told.find("the save record's " + key + " cannot be "), std::string::npos) << told;
        // One line for each named key and nothing else.
        EXPECT_EQ(std::ranges::count(told, '\n'), static_cast<long>(named.size())) << told;
    }
    testing::internal::CaptureStderr();
    store.values = {{"coinPoint", Value{stage::Store::Kept{"\"1234\""}}}};
    saved();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "the save record's coinPoint cannot be \"1234\"; it is left at 1000\n");
}

TEST_F(Shell, TheRecordHasItsTwoGroupsOfKeys) {
    start();
    EXPECT_EQ(store.values.size(), 100u);
    startAtStrip();
    EXPECT_EQ(store.values.size(), 103u);
}

TEST_F(Shell, AStartWritesTheRecordOnlyWhenAShareOfferReopens) {
    start();
    ASSERT_EQ(store.history.size(), 1u);  // The first start's offer is taken on no day.
    // The flag is false while the share is on offer and true once it has been taken.
    EXPECT_EQ(store.values.at("isFacebookAvaiable"), stage::Store::Value{false});
    start();
    EXPECT_EQ(store.history.size(), 1u);
    store.values["isTwitterAvaiable"] = true;
    store.values["lastTwShare"] = static_cast<double>(today);
    start();
    EXPECT_EQ(store.history.size(), 1u);  // Taken today, it stays taken.
    // Gives a valid day that is never today: 15 becomes 16, and 28 becomes 1.
    store.values["lastTwShare"] = static_cast<double>(today % 28 + 1);
    start();
    ASSERT_EQ(store.history.size(), 2u);
    EXPECT_EQ(store.values.at("isTwitterAvaiable"), stage::Store::Value{false});
}

TEST_F(Shell, EveryRecordEverWrittenHoldsEachEventWholeOrNotAtAll) {
    settings.walkthroughLinks[2] = "https://example.org/2";
    startAtStrip();
    enter("S2");
    tap("WalkthroughButton");
    tap("btnok");
    finishLevel();
    tap("earn_bt");
    tap("mc1");
    tap("spinbt");
    run(60);
    // The prizes follow each other from frame 39, so frame 41 is the prize at index 2. It is read
    // before the panel closes.
    const int prize = shell::kSpinPrizes.at(clip("num").frame() - 39);
    tap("spinPanel.close_bt");
    tap("bt2");
    run(16);
    tap("mc11");
    sharing.report(ShareOutcome::Finished);
    tap("mc3");
    tap("mc3");
    social.report(ShareOutcome::Finished);
    // Level 2 costs 250 and its walkthrough 25, its end pays 20 and the two shares 25 each, which
    // leaves 795 plus the prize.
    EXPECT_EQ(saved().coinPoint, 1000 - 250 - 25 + 20 + prize + 25 + 25);

    // Loads every state ever written as if the app had been killed right after it. The flags count
    // as 0 or 1, so the coins must follow from the flags in the same state: with only level 2
    // bought, 750 is right, while 750 without levelopen[2] would fail against 1000.
    for (const auto& values : store.history) {
        stage::MemoryStore afterAKill;
        afterAKill.values = values;
        const shell::SaveRecord r(afterAKill);
        EXPECT_EQ(r.coinPoint, 1000 - 250 * r.levelopen[2] - 25 * r.Walkthrough[2] +
                                   20 * r.levelCompletedPoints[2] + prize * r.giftDay.has_value() +
                                   25 * r.commanShare + 25 * r.isFacebookAvaiable);
    }
}
