#pragma once

#include "platform/desktop_shares.h"
#include "platform/reel.h"
#include "room/level_root.h"
#include "shell/shell.h"

namespace app {

/// What differs between the player's program and the playtest driver.
struct Machine {
    shell::ContentFolder folder;
    stage::Audio& audio;
    stage::Store& store;
    platform::Desktop& desktop;
    std::uint32_t seed;
    int today;  ///< The day of the month.
    shell::Trace trace = [](std::string_view) {};
};

/// The shell, the levels and the desktop's services on one stage. Whoever owns it advances the stage.
class Game {
public:
    /// Starts at the splash. `content` is the shell's.
    Game(const Machine& machine, std::shared_ptr<const stage::Content> content,
         const shell::Settings& settings = {});

    stage::Stage& stage() { return stage_; }
    stage::Application& application() { return application_; }
    shell::Main& shell() { return shell_; }
    /// Null unless a level is in play.
    room::RoomClip* room() const;
    /// Whether the level entered last has reached "gover"; it stays true after the level is unloaded.
    bool levelEnded() const { return levelEnded_; }

private:
    shell::Host hostOn(const Machine& machine, const shell::Settings& settings);
    void startLevel(stage::Clip& clip, int number, std::shared_ptr<const stage::Content> content);

    stage::Random random_;
    stage::Application application_;
    stage::Stage stage_;
    platform::Reel reel_;
    platform::ClipboardSharing sharing_;
    platform::BrowserNetwork social_;
    shell::Main shell_;
    std::weak_ptr<room::LevelRoot> level_;
    bool levelEnded_ = false;
};

}  // namespace app
