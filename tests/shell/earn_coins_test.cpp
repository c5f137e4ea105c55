/*
 * Earns coins through the shell's own buttons by spinning, watching a video and sharing, and
 * checks that each pays only when it should. The scripted services hold the shell's callbacks, so
 * the tests decide when an advert or a share ends and how. Changes to the day or to the services
 * are followed by a new start on the same store, which shows what the record remembers. The random
 * helper behind such draws is tested directly, without a shell.
 */
#include "shell/random_number.h"
#include "tests/shell/shell_fixture.h"

using stage::AdEvent;
using stage::ShareOutcome;

TEST_F(Shell, ANewPlayerSpinsOnceEvenOnTheFirstOfTheMonth) {
    today = 1;
    startAtStrip();
    tap("earn_bt");
    tap("mc1");
    tap("spinbt");
    // The panel cannot be closed while the spin is under way.
    EXPECT_FALSE(reachable("spinPanel.close_bt"));
    run(60);
    EXPECT_FALSE(reachable("spinbt"));
    EXPECT_EQ(audio.count("coinbt") + audio.count("coinbt1"), 2);
    // The last child but one carries the prize as text. The player began with 1000 coins, so a
    // balance of 1050 would need a face reading 50.
    const stage::Clip& face = *clip("num").children().end()[-2];
    EXPECT_EQ(face.text(), std::to_string(coins() - 1000));
    tap("spinPanel.close_bt");
    EXPECT_EQ(clip("mc1").frame(), 2);

    // Both rounds restart on the record of the spin: day 1 is still the day it was taken and is
    // refused, day 2 offers the wheel again.
    for (const int day : {1, 2}) {
        today = day;
        startAtStrip();
        tap("earn_bt");
        tap("mc1");
        EXPECT_EQ(clip("giftnotget").shown(), day == 1);
        EXPECT_EQ(clip("spinPanel").shown(), day == 2);
    }
}

TEST(RandomNumber, TheEndsOfARangeComeFirstHalfAsOften) {
    using namespace shell::randomNumber;
    stage::Random random(7);
    std::map<int, int> firsts;
    for (int i = 0; i < 14000; ++i) ++firsts[generateRandom(random, 1, 8).front()];
    // The remainder is 1 for 1 and 8 alone. The six inner values get 14000 / 7 = 2000 each and the
    // two ends 1000 each, which adds up to 14000.
    for (int value = 1; value <= 8; ++value) EXPECT_NEAR(firsts[value], value % 7 == 1 ? 1000 : 2000, 150);
    EXPECT_TRUE(generateRandom(random, 4, 3).empty());
    // Zero stands twice among the four values but only once in the result.
    EXPECT_TRUE(
        std::ranges::is_permutation(randomize(random, std::vector{0, 5, 6, 0}), std::vector{5, 6, 0}));
}

TEST_F(Shell, AVideoPaysOnItsRewardEventAlone) {
    startAtStrip();
    ads.broken = true;
    tap("VideoOfferButton.mc2");
    ads.broken = false;
    tap("earn_bt");
    tap("coinoption.mc2");
    application.onUserIdle();
    tap("coinoption.mc2");
    // Three taps make two requests. The first throws after it is counted and leaves the offer
    // usable; the third comes while the second is unanswered, and onUserIdle() does not reopen the
    // offer.
    EXPECT_EQ(ads.requests, 2);

    for (const AdEvent event :
         {AdEvent::VideoOpened, AdEvent::VideoStarted, AdEvent::VideoClosed, AdEvent::Failed}) {
        ads.raise(event);
    }
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(clip("adblock").position().y, 850);
    // The reward still pays, though closing and failure were reported before it.
    ads.raise(AdEvent::VideoRewarded);
    EXPECT_EQ(clip("purchasepanel.totalcoins").text(), "1025");
    EXPECT_EQ(saved().coinPoint, 1025);

    stage->advance(240000);
    EXPECT_EQ(ads.refreshes, 2);
}

TEST_F(Shell, ASharePaysOnlyWhenItFinishesAndOnceADay) {
    startAtStrip();
    openTab("bt2");
    tap("mc3");
    EXPECT_EQ(social.permission, "public_profile");
    EXPECT_FALSE(social.report) << "the first tap only logs in";

    // The reports are held by address because each share() puts a new callback in the same field.
    for (const auto& [tile, report] : {std::pair{"mc3", &social.report}, {"mc11", &sharing.report}}) {
        const int before = coins();
        // Each outcome is reported twice to show that a repeat pays nothing: Finished brings 25,
        // not 50. It comes last because it uses up the day's offer, and the next tap opens the
        // refusal.
        for (const auto outcome : {ShareOutcome::Cancelled, ShareOutcome::Failed, ShareOutcome::Finished}) {
            tap(tile);
            (*report)(outcome);
            (*report)(outcome);
            EXPECT_EQ(coins() - before, outcome == ShareOutcome::Finished ? 25 : 0) << tile;
        }
        tap(tile);
        tap("giftnotget.close_bt");
    }
    EXPECT_EQ(social.post.title, "Zirizeva");
    EXPECT_TRUE(sharing.item.image);

    // The shares were made on day 15, the fixture's default, so their tiles stay on frame 2 that
    // day and return to frame 1 on day 16.
    for (const int day : {15, 16}) {
        today = day;
        startAtStrip();
        tap("earn_bt");
        for (const char* tile : {"mc3", "mc11"}) EXPECT_EQ(clip(tile).frame(), day == 15 ? 2 : 1) << tile;
    }
}

TEST_F(Shell, MissingServicesLookUnavailableAndPayNothing) {
    // The pointers are cleared before the start, so the shell is built without these services.
    services.ads = nullptr;
    services.sharing = nullptr;
    services.social = nullptr;
    startAtStrip();
    tap("earn_bt");
    for (const auto& [tab, tile] : {std::pair{"bt1", "coinoption.mc2"},
                                    {"bt3", "mc4"},
                                    {"bt3", "mc10"},
                                    {"bt2", "mc3"},
                                    {"bt2", "mc11"}}) {
        tap(tab);
        run(16);
        EXPECT_TRUE(clip(tile)["unavailable"].shown()) << tile;
        tap(tile);
    }
    tap("notsup.close_bt");
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Shell, PushAndMoreGamesStartOnlyWhereTheyCan) {
    for (const bool can : {false, true}) {
        push.available = can;
        settings.developerPage = can ? "https://example.org/games" : "";
        start();
        run(100);
        tap("more_btn");
        EXPECT_EQ(push.started, can);
        EXPECT_EQ(browser.opened.size(), can ? 1u : 0u);
    }
}
