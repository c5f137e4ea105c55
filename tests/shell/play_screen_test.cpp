/*
 * Follows a level through the shell from entry to end, with its reward, music, dialogs and paid
 * walkthrough. The levels have no rules here, so finishLevel() moves the level's clip to its last
 * label, and the weak pointer `level` tells whether that clip still lives. Calling startInLevel()
 * again restarts the app on the same store, so anything that is still paid for or finished comes
 * from the record.
 */
#include "tests/shell/shell_fixture.h"

TEST_F(Shell, ALevelPaysItsRewardOnce) {
    startInLevel();
    EXPECT_FALSE(clip("mc2").shown());
    finishLevel();
    EXPECT_TRUE(clip("levelCompletedPlay").shown());
    EXPECT_EQ(clip("totalcoins").text(), "1020");
    run(71);
    EXPECT_FALSE(clip("levelCompletedPlay").shown());

    // The second end comes after a restart, so only the record can tell that the 20 coins were
    // already paid.
    startInLevel();
    finishLevel();
    EXPECT_FALSE(clip("levelCompletedPlay").shown());
    EXPECT_EQ(coins(), 1020);
}

TEST_F(Shell, WithAllLevelsOpenAnEndPaysNothingAndFreesTheWalkthroughs) {
    // With every level open beforehand, one finished level marks them all completed. The
    // walkthrough then opens without its panel and costs nothing.
    for (int n = 1; n <= 30; ++n) store.values["levelopen_" + std::to_string(n)] = true;
    startInLevel();
    finishLevel();
    EXPECT_TRUE(saved().alllevelCompleted);
    enter("S1");
    tap("WalkthroughButton");
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Shell, LeavingCancelsAnUnfinishedLoad) {
    startAtStrip();
    leaveWhileLoading();
    EXPECT_TRUE(main->on(Screen::LevelSelect));
    // This holds for a level that never came as well as for one already destroyed.
    EXPECT_TRUE(level.expired());
}

TEST_F(Shell, TheMusicPlaysAtMostOnceAndObeysMute) {
    startInLevel();
    application.onDeactivate();
    EXPECT_EQ(music(), 0);
    // Two signals to resume follow each other; music started by both would count 2.
    application.onUserPresent();
    application.onActivate();
    EXPECT_EQ(music(), 1);

    tap("Menu_bt");
    tap("mute_mc");
    application.onActivate();
    EXPECT_EQ(music(), 0);
    // Muting outlasts the level: the next one starts silent and its button already stands on frame
    // 2.
    tap("levelSelect");
    enter("S1");
    EXPECT_EQ(music(), 0);
    EXPECT_EQ(clip("mute_mc").frame(), 2);

    tap("Menu_bt");
    tap("mute_mc");
    EXPECT_EQ(music(), 1);
    tap("menubt");
    // Sound is on again here, yet the title screen stays without music even when the app is
    // activated.
    application.onActivate();
    EXPECT_TRUE(main->on(Screen::Title));
    EXPECT_EQ(music(), 0);
}

TEST_F(Shell, TheDialogAboutALevelGoesWithTheLevel) {
    startInLevel();
    application.onBackKey();
    // Frame 2 asks about leaving the level. Outside a level the same clip asks on frame 1 about
    // quitting, where yes sets exitRequested.
    EXPECT_EQ(clip("gamesClose_mc").frame(), 2);
    EXPECT_FALSE(reachable("Menu_bt"));
    finishLevel();
    EXPECT_FALSE(reachable("yes_btn"));

    application.onBackKey();
    tap("no_btn");
    EXPECT_FALSE(application.exitRequested);
    application.onBackKey();
    EXPECT_EQ(clip("gamesClose_mc").frame(), 1);
    tap("yes_btn");
    EXPECT_TRUE(application.exitRequested);
}

TEST_F(Shell, AWalkthroughIsPaidForOnceAndOnlyIfItOpens) {
    // The coins pay for exactly one walkthrough. Level 3 gets a link, and the fixture wrote a page
    // for level 1 alone.
    store.values = {{"coinPoint", 25.0}, {"levelopen_2", true}, {"levelopen_3", true}};
    settings.walkthroughLinks[3] = "https://example.org/3";
    startAtStrip();
    enter("S2");
    tap("WalkthroughButton");
    EXPECT_FALSE(clip("walkpanel").shown()) << "level 2 has neither a link nor a page";

    startInLevel();
    // The browser fails first, which must leave the 25 coins alone; the same purchase then
    // succeeds and takes them.
    for (const bool works : {false, true}) {
        browser.works = works;
        tap("WalkthroughButton");
        tap("btnok");
        EXPECT_EQ(coins(), works ? 0 : 25);
    }
    // No coins are left, so this opening is the one already paid for. It is the second entry
    // because the failed attempt was not noted.
    startInLevel();
    tap("WalkthroughButton");
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_TRUE(browser.opened[1].starts_with("file:///"));
    // The space in the scratch folder's name has to arrive encoded in the address.
    EXPECT_NE(browser.opened[1].find("zirizeva%20test"), std::string::npos);

    // Level 3 has a walkthrough but the purse is empty, so the panel leads to the coin offers
    // instead.
    startAtStrip();
    enter("S3");
    tap("WalkthroughButton");
    tap("btnearn");
    EXPECT_TRUE(clip("purchasepanel").shown());
}

TEST_F(Shell, APictureOfTheLevelFoundDamagedInPlayRefusesTheLevel) {
    startInLevel();
    testing::internal::CaptureStderr();
    // Damage in the shell's folder is only reported; damage in the folder of the level being
    // played also ends the level and shows the loader's frame 2.
    application.onDamagedFile((folder.path / "shell").string(), "the shell's picture");
    run(1);
    EXPECT_FALSE(level.expired());
    application.onDamagedFile((folder.path / "level1").string(), "the level's picture");
    run(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the shell's picture\nthe level's picture\n");
    EXPECT_TRUE(level.expired());
    EXPECT_TRUE(clip("LoaderAnim").shown());
    EXPECT_EQ(clip("LoaderAnim").frame(), 2);
}

TEST_F(Shell, TheHostHearsOfALevelOnlyOnceItIsGone) {
    std::vector<bool> goneWhenTold;
    startInLevel();
    // Set after the start, because start() builds a new Main with a new host. Each call notes
    // whether the clip was already gone at that moment, so a call made too early would leave a
    // false in the list.
    main->host.levelGone = [&] { goneWhenTold.push_back(level.expired()); };
    finishLevel();  // It leaves in the middle of an advance.
    run(3);
    EXPECT_EQ(goneWhenTold, std::vector{true});

    enter("S1");
    tap("Menu_bt");
    tap("levelSelect");
    run(3);
    EXPECT_EQ(goneWhenTold, (std::vector{true, true}));

    // A level that never came tells nothing.
    leaveWhileLoading();
    EXPECT_EQ(goneWhenTold.size(), 2u);
}
