#pragma once

#include <future>

#include "stage/content.h"
#include "stage/scheduler.h"

namespace shell {

class Main;
enum class Screen;

/// The screen "game": loads the chosen level, watches its label, and takes it away again.
class PlayScreen {
public:
    explicit PlayScreen(Main& main) : main_(main) {}

    void enter();
    /// Every way out of "game" goes through here.
    void leaveFor(Screen next);
    /// A damaged picture in the level's file refuses the level, as a damaged file would have at its load.
    void fileDamaged(const std::string& file, const std::string& line);

private:
    void load();
    void errorHandler(std::string_view reason);
    void checkLastFrame();
    void unloadLevel();
    void tellOnceGone(std::weak_ptr<stage::Clip> level);
    void emptyHolder();
    void leveCompleteAction();

    Main& main_;
    /// The level's file, read on a thread of its own while the loader shows.
    std::future<std::shared_ptr<const stage::Content>> reading_;
    stage::TaskId loader_ = 0, watch_ = 0;
    stage::Clip* level_ = nullptr;  ///< The level's outermost timeline, once it is attached.
};

}  // namespace shell
