/*
 * Plays rules written by a test on the pictures of a real level, with silent audio and a fixed
 * random seed. A test first fills `level`, and `pictures` if it needs another folder, then calls
 * start(), which attaches the room and leaves `room` pointing at it. The clip and pointer helpers
 * go through that pointer or the clips below it, so they come after start(). Stage time moves only
 * when run() is called.
 */
#pragma once

#include <gtest/gtest.h>

#include "room/room_clip.h"
#include "room/vocabulary.h"
#include "stage/foresight.h"

/// Rules written by the test, played on a level's pictures.
struct RoomTest : testing::Test {
    room::Level level;
    stage::SilentAudio audio;
    stage::Random random{1};
    stage::Stage stage;
    room::RoomClip* room = nullptr;
    std::string pictures = "level1";
    bool shellMuted = false;

    RoomTest() {
        level.wall("img1", {.right = "img2"});
        level.wall("img2", {.left = "img1"});
    }
    // Dereferences the room, so each test on this fixture has to call start().
    void TearDown() override { EXPECT_TRUE(room->faults().empty()); }

    /// Starts the room on that scene, holding those items.
    void start(const char* scene, std::vector<int> held = {}) {
        const auto content = stage::Content::load(CONTENT_DIR "/" + pictures);
        std::weak_ptr<room::LevelRoot> root;
        stage.root().add(content->root, [&](stage::Clip& clip) {
            root = room::LevelRoot::attach(clip, level, {content, audio, random, [] {}, shellMuted});
        });
        run(1);
        room = root.lock()->room();
        room->goTo(scene);
        for (const int number : held) room->inventory().give(number);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) stage.advance(stage::kFrameMs);
    }

    stage::Clip& clip(const char* path) { return room->clip()[path]; }
    stage::Vec2 centre(const char* path) { return clip(path).bounds().centre(); }
    void hold(const char* item, stage::Vec2 over) {
        stage.pointer().press(centre(item));
        stage.pointer().move(over);
    }
    // Lets go where the pointer already is, so the release adds no movement of its own.
    void letGo() { stage.pointer().release(stage.pointer().position()); }
    void drop(const char* item, const char* target) {
        hold(item, centre(target));
        letGo();
    }
    // Press, move and release all fall on the clip's own centre and no frame passes, so effects
    // that take time need a run() afterwards.
    void tap(const char* path) { drop(path, path); }
};

// Whether what was foreseen begins with all that the scene may show, what it surely shows first.
inline bool foreseesFirst(const std::optional<stage::Foreseen>& hint, room::RoomClip& room,
                          const std::string& scene) {
    // Works out the expected pictures from the scene's label and what the room last saw, then
    // wants them as the beginning of the hint. If five are expected, `needed` must be 5 and the
    // hint may list more after them. A scene with nothing sure fails, so an empty list cannot pass
    // by matching everything.
    const stage::Symbol& symbol = room.clip().symbol();
    stage::Foresight there(symbol, "", room.lastSeen());
    there.add(symbol.labels().at(scene));
    const std::vector<stage::AssetPtr> shown = there.pictures();
    if (!hint || there.sure().empty() || hint->needed != shown.size()) return false;
    const auto& foreseen = hint->pictures;
    // The size is compared first because this form of std::equal would read past the end of a
    // shorter list.
    return foreseen.size() >= shown.size() && std::equal(shown.begin(), shown.end(), foreseen.begin());
}
