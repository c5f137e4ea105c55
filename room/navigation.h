#pragma once

#include "room/scene.h"

namespace room {

/// The arrows, the down button and the close button, and the return flags behind the last.
class Navigation {
public:
    explicit Navigation(RoomClip& room) : room_(room) {}

    /// Wires the buttons that the room has.
    void setUp();
    /// Shows the scene's buttons and keeps the return flags.
    void enter(const Scene& scene);

private:
    struct Button {
        stage::Clip* clip;
        std::optional<Effect> Scene::*way;
    };

    void close();

    RoomClip& room_;
    std::vector<Button> buttons_;
    stage::Clip* closeButton_ = nullptr;
};

}  // namespace room
