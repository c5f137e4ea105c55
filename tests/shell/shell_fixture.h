/*
 * Runs the whole shell on a scratch folder and plays it with the pointer. Tests prepare the store,
 * settings, services and day first, then call start() or one of the helpers built on it, which
 * makes a fresh stage and Main over the same members. Entering a level hands its clip to the
 * fixture, which keeps a weak pointer and moves the clip between labels in place of rules.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "shell/shell.h"
#include "tests/scratch_folder.h"
#include "tests/shell/scripted_services.h"
#include "tools/playtest/aim.h"

/// The shell with its real content and scripted services. Levels 1 to 7 exist, and have no rules: the
/// test moves their label.
class Shell : public testing::Test {
protected:
    using Screen = shell::Screen;

    Shell() {
        const std::filesystem::path content = CONTENT_DIR;
        // Links spare copying the content, and removing the scratch folder leaves their targets
        // alone.
        std::filesystem::create_symlink(content / "icon.png", folder.path / "icon.png");
        for (int n = 1; n <= 7; ++n) {
            std::filesystem::create_symlink(content / "level1", folder.path / ("level" + std::to_string(n)));
        }
        folder.write("walkthroughs/level1/index.html", "steps");
    }

    /// Starts the app, or restarts it on the same record.
    void start() {
        // Static, so the content is loaded once and shared by all restarts and tests in the
        // process.
        static const auto content = stage::Content::load(CONTENT_DIR "/shell");
        const auto startLevel = [this](stage::Clip& root, int, auto) {
            // Held weakly, so the fixture does not keep the level alive and expired() shows when
            // it is gone.
            level = root.weak_from_this();
            clip("LoaderAnim").hide();
        };
        stage.emplace();
        main.emplace(shell::Host{*stage, application, audio, store, random, services, settings,
                                 shell::ContentFolder(folder.path), today, startLevel, [](auto) {}},
                     content);
    }
    void startAtStrip() {
        start();
        run(100);
        tap("play_btnm");
    }
    void startInLevel() {
        startAtStrip();
        enter("S1");
    }
    void enter(const char* button) {
        tap(button);
        // The one frame that tap() runs must have brought the level, or lock() gives null.
        level.lock()->stopAt("start");
        run(1);
    }
    // The level's button let go of, and the level left before it has loaded.
    void leaveWhileLoading() {
        // Not done with tap(), which would run a frame after the release; the back key has to come
        // before the load gets one.
        const stage::Vec2 button = clip("S1").bounds().centre();
        stage->pointer().press(button);
        stage->pointer().release(button);
        application.onBackKey();
        tap("yes_btn");
        run(5);
    }
    void finishLevel() {
        level.lock()->stopAt("gover");
        run(1);
    }

    // One long advance, so leaving a level can happen in the middle of it.
    void run(int frames) { stage->advance(frames * stage::kFrameMs); }
    stage::Clip& clip(const std::string& path) { return main->clip[path]; }
    bool reachable(const std::string& path) {
        return playtest::aimAt(clip(path), playtest::Search::Thorough).has_value();
    }
    void tap(const std::string& path) {
        const auto point = playtest::aimAt(clip(path), playtest::Search::Thorough);
        // A failed assertion returns from this helper only; the test itself goes on.
        ASSERT_TRUE(point) << "no press reaches " << path;
        tapAt(*point);
    }
    void tapAt(stage::Vec2 point) {
        stage->pointer().press(point);
        stage->pointer().release(point);
        run(1);
    }
    void openTab(const char* tab) {
        tap("earn_bt");
        tap(tab);
        run(16);
    }

    // The running app's coins, whereas saved() reads what has reached the store.
    int coins() { return main->record.coinPoint; }
    shell::SaveRecord saved() { return shell::SaveRecord(store); }
    long music() { return audio.count("bgSound"); }

    ScratchFolder folder;
    stage::Application application;
    stage::SilentAudio audio;
    stage::Random random{1};
    scripted::Store store;
    platform::PretendDesktop browser;
    scripted::Ads ads;
    scripted::Push push;
    scripted::Sharing sharing;
    scripted::SocialNetwork social;
    stage::Services services{browser, &ads, &push, &sharing, &social};
    shell::Settings settings;
    int today = 15;

    std::optional<stage::Stage> stage;
    // Declared after the stage and so destroyed before it, since its host was given that stage.
    std::optional<shell::Main> main;
    std::weak_ptr<stage::Clip> level;
};
