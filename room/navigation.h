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
    /// The scenes that a tap on this clip, if it is one of the buttons, may lead to.
    std::vector<std::string> leadsTo(const stage::Clip& clip) const;
    /// The wall that the close button returns to, or 0.
    int wallBehind() const;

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
