#pragma once

#include <filesystem>
#include <memory>

#include "stage/application.h"
#include "stage/audio.h"
#include "stage/stage.h"

namespace room {
class RoomClip;
}

namespace playtest {

/// The real game without a window, a sound or a browser.
class HeadlessGame {
public:
    /// With an empty `saveFolder` the record is thrown away at the end.
    HeadlessGame(std::filesystem::path contentFolder, std::filesystem::path saveFolder);
    ~HeadlessGame();

    /// Starts the app at the splash, or restarts it on the same record.
    void start(unsigned seed, int day);
    /// As start(), on a first-start record in which that level is open too.
    void startWithLevelOpen(int level, unsigned seed, int day);
    bool started() const;

    stage::Stage& stage();
    stage::Application& application();
    stage::SilentAudio& audio();
    /// The shell's main timeline, whose label is the screen.
    stage::Clip& shell();
    int coins() const;
    /// Null unless a level is in play.
    room::RoomClip* room();
    /// Whether the level entered last has reached "gover"; it stays true after the level is unloaded.
    bool levelEnded() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace playtest
