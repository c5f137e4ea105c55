#pragma once

#include <functional>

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
};

}  // namespace stage
