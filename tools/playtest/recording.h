#pragma once

#include "tools/playtest/driver.h"

namespace playtest {

/// What a script did in a room, in pictures.
class Recording {
public:
    /// A stretch of play in which the scene and the room's state stayed the same.
    struct Moment {
        std::string scene;
        bool onWall;
        std::string caption;  ///< Of the "## " comment last before it.
        stage::DrawList picture;
        std::vector<Gesture> gestures;
        bool endsInPickUp = false;
    };

    explicit Recording(Driver& driver);
    void caption(std::string text) { caption_ = std::move(text); }

    /// Every close-up in each state it was seen in, and each wall as first and last seen: `img12-01.png`.
    /// The states in which an item was taken end in `-prize`.
    void writeAlbum(const std::filesystem::path& folder);
    /// The walkthrough that the player can buy: `index.html` and its pictures.
    void writePage(const std::filesystem::path& folder);

private:
    void note(const Gesture& gesture);

    Driver& driver_;
    std::vector<Moment> moments_;
    std::string caption_, state_;
    long taken_ = 0;
};

}  // namespace playtest
