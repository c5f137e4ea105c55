/*
 * Drives the whole game through its own stage, with silent audio, a store in memory and a pretend
 * desktop around it. A test calls start() first, since the other helpers reach into the optional
 * game, then taps clips by their paths and lets frames pass by hand. What it checks is read back
 * from the clips, the coins, the desktop or the error output. State carries over from tap to tap,
 * so each path must fit the screen that the earlier taps led to.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "tests/scratch_folder.h"
#include "tests/stage/hand_made_content.h"
#include "tools/playtest/aim.h"

using namespace stage;
using nlohmann::json;

/// The game as the desktop puts it together, on the level strip.
class Game : public testing::Test {
protected:
    // Only the levels come from `content`: the shell is loaded from CONTENT_DIR either way, so the
    // level strip comes up even over an empty folder.
    void start(const std::filesystem::path& content = CONTENT_DIR) {
        game.emplace(app::Machine{shell::ContentFolder(content), audio, store, desktop, 1, 15},
                     Content::load(CONTENT_DIR "/shell"), settings);
        run(100);
        tap("play_btnm");
    }
    void run(int frames) { game->stage().advance(frames * kFrameMs); }
    Clip& clip(const char* path) { return game->stage().root()[path]; }
    // Press and release fall between two frames; time passes only afterwards, so `frames` must
    // cover whatever the tap sets off.
    void tap(const char* path, int frames = 1) {
        const Vec2 point = playtest::aimAt(clip(path), playtest::Search::Thorough).value();
        game->stage().pointer().press(point);
        game->stage().pointer().release(point);
        run(frames);
    }
    int coins() { return game->shell().record.coinPoint; }

    SilentAudio audio;
    MemoryStore store;
    platform::PretendDesktop desktop;
    shell::Settings settings;
    // Declared last, so it is destroyed before the devices and settings it was built with.
    std::optional<app::Game> game;
};

TEST_F(Game, TheReelPaysOnlyIfWatchedToItsEnd) {
    start();
    tap("VideoOfferButton.mc2", 140);
    tap("reel.close_bt", 200);
    tap("VideoOfferButton.mc2", 140);
    game->application().onBackKey();
    run(200);
    // Two reels were cut short, one by its close button and one by the back key, and neither paid.
    EXPECT_EQ(coins(), 1000);
    tap("VideoOfferButton.mc2", 150);
    tap("VideoOfferButton.mc2", 150);
    EXPECT_EQ(coins(), 1050);
}

TEST_F(Game, SharesGoToTheClipboardAndTheBrowser) {
    settings._urlStr = "https://example.org/game";
    settings.socialShareAddress = "https://example.org/share";
    start();
    tap("earn_bt");
    tap("bt2", 16);
    // The failing desktop comes first, while the coins still stand at 1000; once it works, the two
    // taps together add 50.
    for (const bool works : {false, true}) {
        desktop.works = works;
        tap("mc3");
        tap("mc11");
        EXPECT_EQ(clip("clipboardNote.copied").shown(), works);
        EXPECT_EQ(coins(), works ? 1050 : 1000);
        run(120);
    }
    EXPECT_EQ(desktop.clipboard, "Zirizeva Intersting Game https://example.org/game");
    EXPECT_EQ(desktop.opened, std::vector{settings.socialShareAddress});
}

TEST_F(Game, TheStageSleepsOnEveryStillScreen) {
    start();
    tap("S1", 30);
    ASSERT_TRUE(game->room());
    EXPECT_FALSE(clip("LoaderAnim.spinner").playing());
    tap("Menu_bt");
    tap("levelSelect", 30);
    EXPECT_GT(game->stage().idleTime(), 1000);
    tap("S1", 30);
    tap("Menu_bt");
    tap("menubt", 90);
    EXPECT_GT(game->stage().idleTime(), 1000);
}

TEST_F(Game, ABadLevelFileIsToldInOneLineAndCanBeLeft) {
    const ScratchFolder folder;
    const std::string good = folder.read(CONTENT_DIR "/level1");
    std::string garbled = good;
    // XOR with a value other than zero changes each of these 64 bytes, while the length and the
    // start of the file stay as they were.
    for (size_t i = 0; i < 64; ++i) garbled[garbled.size() / 2 + i] ^= 0x5a;
    const auto handMade = [](const std::string& manifest, const std::string& picture = "") {
        HandMadeContent content;
        content.add("manifest", manifest);
        if (!picture.empty()) content.add("wall", picture);
        return content.bytes();
    };
    const json wall = {{"picture", {"wall", {0, 0, 800, 480}, {0, 0, 800, 480}}}};
    // The missing file must come first: nothing removes level1 from the folder once a later round
    // has written it.
    const std::optional<std::string> files[] = {
        std::nullopt,
        "",
        "no archive",
        good.substr(0, good.size() / 2),
        garbled,
        folder.read(CONTENT_DIR "/shell"),
        handMade(HandMadeContent::rawManifest(HandMadeContent::nestedClips(20'000))),
        handMade(HandMadeContent::manifest({{"children", "kids"}})),
        handMade(HandMadeContent::manifest(wall), HandMadeContent::pngHeader(12'000, 12'000)),
        handMade(HandMadeContent::manifest(wall), "no picture"),
    };

    start(folder.path);
    for (const auto& bytes : files) {
        if (bytes) folder.write("level1", *bytes);
        testing::internal::CaptureStderr();
        tap("S1", 10);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(told.starts_with("cannot load " + (folder.path / "level1").string() + ": ")) << told;
        EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
        EXPECT_TRUE(clip("LoaderAnim").shown());
        EXPECT_FALSE(game->room());
        // One game lives through all the rounds, so each must end on the level strip, where the
        // next one taps S1.
        tap("Menu_bt");
        tap("levelSelect");
    }
}
