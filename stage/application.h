#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace stage {

/// Where the game and whatever runs it meet: the game sets the handlers and the threshold, and the
/// window or the playtest driver calls and honours them.
struct Application {
    using Notice = std::function<void()>;

    Notice onBackKey = [] {};
    Notice onActivate = [] {};
    Notice onDeactivate = [] {};
    Notice onUserIdle = [] {};
    Notice onUserPresent = [] {};

    /// Seconds without input after which the user counts as idle; 0 for never.
    double idleThreshold = 0;
    bool exitRequested = false;

    /// A file in use turned out to be damaged; `line` names it and says how.
    std::function<void(const std::string& file, const std::string& line)> onDamagedFile =
        [](const std::string&, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
};

}  // namespace stage
