#pragma once

// The clip families: animations that wait on frame 1 until a rule plays them, and do their work on their
// end frame. The rebuild sends a finished one to that frame, which does the work again. For a second
// stage, add the clip twice; for an action on some other frame, use Scene::onFrame.

#include "room/clips/timing.h"
#include "room/hotspot.h"
#include "room/item.h"

namespace room {

/// Must not be interrupted, and does nothing else.
struct InputLockAnimation {
    Path clip;
    Timing timing;

    void addTo(Scene& scene) const;
};

/// Offers the items inside it. The staging must keep them out of sight until then.
struct ItemHolder {
    Path clip;
    Timing timing;
    Items items;
    Effects also;

    void addTo(Scene& scene) const;
};

/// A two-frame door, drawer or box that a lock, a drop or a tap opens: it offers what it holds and records
/// that it opened, so the lock or drop need not.
ItemHolder recordingHolder(Path clip, Flag opened, Items items);

struct FlagSetter {
    Path clip;
    Timing timing;
    Flag flag;

    void addTo(Scene& scene) const;
};

/// Opens, shows or hides other clips.
struct RevealAnimation {
    Path clip;
    Timing timing;
    Effects reveals;

    void addTo(Scene& scene) const;
};

/// Plays the next link.
struct ChainAnimation {
    Path clip;
    Timing timing;
    Path next;
    int playAt = 0;  ///< If it starts the next link before its own end.
    int nextFrom = 2;

    void addTo(Scene& scene) const;
};

/// Moves the room: a moving animation, or a transition between walls.
struct SceneLink {
    Path clip;
    Timing timing;
    Path scene;
    Effects also;

    void addTo(Scene& from) const;
};

/// The way from one wall to the next: the wall's arrow plays it, and on its arrival frame the room is on the
/// other wall, which takes the clip away with the wall it stood on. Input stays on throughout, so a second
/// tap restarts it, the other arrow races it, and a hotspot leaves before it arrives. A clip that locks the
/// room sends it back to frame 1, for arriving then would take the lock away with its wall.
struct WallTransition {
    enum class Arrow { Left, Right };

    Path clip;
    Arrow arrow;
    Path to;
    int arrivesAt = 13;

    void addTo(Scene& wall) const;
};

/// A scene link that waits for a tap: the hotspot inside it leads on once the gate is open.
struct GateClip {
    Path clip;
    Timing timing;
    Path hotspot;
    Effects tap;  ///< Usually one goTo().
    Effects also;

    void addTo(Scene& scene) const;
};

/// Plays through once on each entry, until its puzzle is solved.
struct HintAnimation {
    Path clip;
    int lastFrame;
    Flag silencedBy;

    void addTo(Scene& scene) const;
};

/// Some rooms' exits leave this number at 1 as they end the level. Nothing reads it.
inline constexpr Flag gameFinish{"gameFinish"};

struct ExitAnimation {
    Path clip;
    Timing timing;
    bool stopsSounds = true;
    bool marksFinish = false;  ///< Sets `gameFinish`.

    void addTo(Scene& scene) const;
};

}  // namespace room
