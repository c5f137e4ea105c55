#pragma once

#include <set>

#include "stage/random.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// Plays any room by sweeping it again and again. On each sweep it visits every scene it can reach and
/// there solves what is due, drops what fits and taps everything else once. Rooms only ever gain flags,
/// so a whole sweep that gains none means that the room cannot be finished.
class Solver {
public:
    /// With `random` it takes things in a random order.
    Solver(HeadlessGame& game, Hand& hand, stage::Random* random = nullptr)
        : game_(game), hand_(hand), random_(random) {}

    /// One tap or drag; the room must be taking input. False if a whole sweep has gained nothing.
    bool move();

    bool dropsAllowed = true;

private:
    using Place = std::pair<std::string, std::string>;  ///< A scene, and a clip's path or a rule's number.

    room::RoomClip& room() { return *game_.room(); }
    bool tap(stage::Clip& clip);
    bool workPuzzle();
    bool dropItem();
    bool tapUntried();
    bool workOverlay(stage::Clip& overlay);
    bool travel();
    bool startSweep();

    HeadlessGame& game_;
    Hand& hand_;
    stage::Random* random_;

    std::map<Place, std::string> leadsTo_;
    std::set<std::string> finished_;
    std::set<Place> tried_;
    std::map<const void*, int> puzzleTaps_;
    std::string progress_, progressAtSweep_ = "?";
    int idleSweeps_ = 0, movesInSweep_ = 0;
};

/// Finishes the level unless it has ended. Throws Failure if it cannot.
void solve(HeadlessGame& game, Hand& hand);

}  // namespace playtest
