#pragma once

#include "shell/content_folder.h"
#include "shell/settings.h"
#include "stage/application.h"
#include "stage/audio.h"
#include "stage/content.h"
#include "stage/random.h"
#include "stage/services.h"
#include "stage/stage.h"
#include "stage/store.h"

namespace shell {

/// Brings the outermost clip of a level's content to life. Throws if it cannot.
using LevelStarter = std::function<void(stage::Clip&, int level, std::shared_ptr<const stage::Content>)>;
using Trace = std::function<void(std::string_view line)>;

/// All that the shell is lent, so that a player and a test run the same code.
struct Host {
    stage::Stage& stage;
    stage::Application& application;
    stage::Audio& audio;
    stage::Store& store;
    stage::Random& random;
    stage::Services services;
    Settings settings;
    ContentFolder folder;
    int today;  ///< The day of the month at start-up; it holds for the whole run.
    LevelStarter startLevel;
    Trace trace;
    /// Called once a level's clips and content are gone.
    std::function<void()> levelGone = [] {};
};

}  // namespace shell
