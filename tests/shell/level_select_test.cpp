/*
 * Buys, opens and scrolls to levels on the strip of level buttons. The derived fixture reads the
 * strip's horizontal position, where pages lie 700 apart: the first rests at 0, the second at -700
 * and the last at -3500. Its turn() runs enough frames for a page to settle, while drag() leaves
 * the strip wherever the pointer stopped or lets it spring back from beyond the end.
 */
#include "tests/shell/shell_fixture.h"

class Strip : public Shell {
protected:
    float x() { return clip("dragger.dragger").position().x; }
    void turn(const char* button) {
        tap(button);
        run(16);
    }
    /// Ends at rest, so that nothing is flung.
    void drag(stage::Vec2 from, float by) {
        const stage::Vec2 to{from.x + by, from.y};
        stage->pointer().press(from);
        stage->pointer().move(to);
        run(6);
        stage->pointer().release(to);
        run(30);
    }
};

TEST_F(Strip, ALockedLevelIsBoughtOnceIfItIsAffordable) {
    // Exactly the price of level 2, and 50 short of level 3.
    store.values = {{"coinPoint", 250.0}};
    startAtStrip();
    EXPECT_EQ(clip("S3.txt").text(), "300");
    tap("S3");
    EXPECT_TRUE(clip("purchasepanel").shown());
    EXPECT_FALSE(reachable("S2"));
    tap("purchasepanel.close_bt");

    // The first visit spends all 250 coins. The second could not be paid for, so getting in again
    // shows that the level stayed bought.
    for (int visit = 0; visit < 2; ++visit) {
        enter("S2");
        EXPECT_EQ(coins(), 0);
        application.onBackKey();
        tap("yes_btn");
        EXPECT_EQ(clip("S2").frame(), 2);
    }
    EXPECT_EQ(saved().mycoinvar, 1);
}

TEST_F(Strip, ALevelWithoutContentTakesNoCoins) {
    // Removes only the link to the content, and does so before the start.
    std::filesystem::remove(folder.path / "level2");
    startAtStrip();
    tap("S2");
    EXPECT_TRUE(main->on(Screen::LevelSelect));
    EXPECT_TRUE(clip("S2.unavailable").shown());
    EXPECT_FALSE(clip("S2.txt_mc").shown()) << "a price on a room that cannot be bought";
    EXPECT_TRUE(clip("S3.txt_mc").shown());
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Strip, ALevelNeedsItsOwnPressAndNoDrag) {
    startAtStrip();
    const stage::Vec2 button = clip("S2").bounds().centre();
    for (const stage::Vec2 elsewhere : {stage::Vec2{400, 20}, clip("S1").bounds().centre()}) {
        stage->pointer().press(elsewhere);
        stage->pointer().release(button);
    }
    // Press and release both fall on the button here, but a movement of 3 is already a drag and
    // must not buy the level.
    drag(button, 3);
    EXPECT_TRUE(main->on(Screen::LevelSelect));
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Strip, PageButtonsWorkFromBetweenPagesAndShowWhereThereIsOne) {
    startAtStrip();
    EXPECT_FALSE(clip("prevlevel").shown());
    drag({600, 200}, -120);
    EXPECT_EQ(x(), -120);
    turn("prevlevel");
    EXPECT_EQ(x(), 0);
    drag({600, 200}, -120);
    // From -120 the next page is at -700, not a full 700 further on at -820.
    tap("nextlevel");
    turn("nextlevel");  // Ignored: the strip is moving.
    EXPECT_EQ(x(), -700);

    enter("S7");
    finishLevel();
    EXPECT_EQ(x(), -700);
    EXPECT_TRUE(clip("prevlevel").shown());

    // Four turns from -700 reach -3500, and the drag that follows cannot pull the strip beyond the
    // last page.
    for (int page = 0; page < 4; ++page) turn("nextlevel");
    drag({600, 200}, -200);
    EXPECT_EQ(x(), -3500);
    EXPECT_FALSE(clip("nextlevel").shown());
    EXPECT_TRUE(reachable("S30"));
}
