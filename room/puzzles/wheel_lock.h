#pragma once

#include "room/scene.h"

namespace room {

/// Pieces that a tap turns one face on. It opens on the tap that leaves each on its target.
struct WheelLock {
    Path pieces;  ///< The prefix: "aol" for `aol1`, `aol2`, ...
    Path door;    ///< The door form: the pieces lie in this clip, and the solve plays it before all else.
    std::vector<int> targets;
    When needs;
    Flag solved;
    Effects effects;
    bool waitsForClue = false;   ///< Until `needs` holds the pieces do not even turn.
    bool restoresPieces = true;  ///< A solved lock shows its code on later entries.
    bool setsSolved = true;      ///< False if a clip that it opens sets the flag.
    bool turnsWhenSolved = false;
    /// Until then the pieces do not turn, though the solve tests only `needs`: the slots of a door whose
    /// placed parts are its wheels. A tap on a piece before then bounces it.
    When turnsOnceAll;

    void addTo(Scene& scene) const;
};

/// A wheel lock of two-face cells, which stay pressed until the scene is left.
struct ToggleGrid {
    Path pieces;
    Path door;
    std::vector<int> targets;
    When needs;
    Flag solved;
    Effects effects;
    bool restoresPieces = true;
    /// Its cells still take presses once it is open, and the code pressed again opens it again: a door that
    /// swings its cells away with it.
    bool pressedWhenSolved = false;

    void addTo(Scene& scene) const;
};

/// A lock with no solved guard, whose flag the clip it opens sets; its pieces go on turning once it is
/// solved unless `keepsTurning` is false.
WheelLock openedByItsClip(Path pieces, std::vector<int> code, When clue, Flag open, Effects opens,
                          bool keepsTurning = true);

}  // namespace room
