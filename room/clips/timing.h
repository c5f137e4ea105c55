#pragma once

#include "room/scene.h"

namespace room {

/// When an animation holds the room's input off, and where it ends. A frame of 0 is "never".
struct Timing {
    int lock = 0, release = 0, end = 2;
    bool stopsAtEnd = true;
    bool levelWide = false;

    Timing lockingAt(int frame) const;
    /// Early release. It is honoured only if the end frame has no work that leaving the scene would lose.
    Timing releasingAt(int frame) const;
    /// The next clip of a chain releases, or the level ends.
    Timing unreleased() const { return releasingAt(0); }
    /// It plays on past its end frame, and (if staged with `wraps`) rests on frame 1.
    Timing withoutStop() const;
    /// It switches the LevelRoot's input, not the room's.
    Timing onLevelRoot() const;

    /// Gives the clip its frame actions, with `work` on the end frame.
    void apply(Scene& scene, const Path& clip, const Effects& work) const;
};

/// Input is off from frame 2 until the end.
inline Timing locked(int end) {
    return {2, end, end};
}
/// Input stays on.
inline Timing plain(int end) {
    return {0, 0, end};
}
/// Ends a lock that another clip began.
inline Timing releasing(int end) {
    return {0, end, end};
}
/// Shut on frame 1, open on frame 2.
inline Timing twoFrames() {
    return plain(2);
}

}  // namespace room
