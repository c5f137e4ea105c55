#include "tests/shell/shell_fixture.h"

using stage::ShareOutcome;

TEST_F(Shell, AValueOfTheWrongTypeOrRangeTakesItsDefaultAlone) {
    for (const stage::Store::Value bad : {stage::Store::Value{}, {true}, {-5.0}, {12.5}, {1e30}}) {
        store.values = {{"coinPoint", bad},    {"giftDay", bad},     {"lastFbShare", 32.0},
                        {"lastTwShare", 31.0}, {"levelopen_1", 0.0}, {"levelopen_9", true},
                        {"mycoinvar", 2.0}};
        const shell::SaveRecord record = saved();
        EXPECT_EQ(record.coinPoint, 1000);
        EXPECT_EQ(record.mycoinvar, 0);
        EXPECT_FALSE(record.giftDay || record.lastFbShare);
        EXPECT_EQ(record.lastTwShare, 31);
        EXPECT_TRUE(record.levelopen[1] && record.levelopen[9]);
    }
}

TEST_F(Shell, TheRecordHasItsTwoGroupsOfKeys) {
    start();
    EXPECT_EQ(store.values.size(), 100u);
    startAtStrip();
    EXPECT_EQ(store.values.size(), 103u);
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
    const int prize = shell::kSpinPrizes.at(clip("num").frame() - 39);
    tap("spinPanel.close_bt");
    tap("bt2");
    run(16);
    tap("mc11");
    sharing.report(ShareOutcome::Finished);
    tap("mc3");
    tap("mc3");
    social.report(ShareOutcome::Finished);
    EXPECT_EQ(saved().coinPoint, 1000 - 250 - 25 + 20 + prize + 25 + 25);

    for (const auto& values : store.history) {
        stage::MemoryStore afterAKill;
        afterAKill.values = values;
        const shell::SaveRecord r(afterAKill);
        EXPECT_EQ(r.coinPoint, 1000 - 250 * r.levelopen[2] - 25 * r.Walkthrough[2] +
                                   20 * r.levelCompletedPoints[2] + prize * r.giftDay.has_value() +
                                   25 * r.commanShare + 25 * r.isFacebookAvaiable);
    }
}
