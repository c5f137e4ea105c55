/*
 * Turns a timing into actions on a clip's frames; the variants return changed copies and leave the
 * original as it was.
 */
#include "room/clips/timing.h"

namespace room {

Timing Timing::lockingAt(int frame) const {
    return {frame, release, end, stopsAtEnd, levelWide};
}

Timing Timing::releasingAt(int frame) const {
    return {lock, frame, end, stopsAtEnd, levelWide};
}

Timing Timing::withoutStop() const {
    return {lock, release, end, false, levelWide};
}

Timing Timing::onLevelRoot() const {
    return {lock, release, end, stopsAtEnd, true};
}

void Timing::apply(Scene& scene, const Path& clip, const Effects& work) const {
    if (lock) scene.onFrame(clip, lock, {levelWide ? lockLevel() : lockInput()});
    if (stopsAtEnd) scene.onFrame(clip, end, {stop()});
    if (release) {
        // Work holds the release back to the end frame: with release 5 and end 9, input returns on
        // 9, or on 5 if there is no work.
        const int frame = work.empty() ? release : std::max(release, end);
        scene.onFrame(clip, frame, {levelWide ? releaseLevel() : releaseInput()});
    }
    scene.onFrame(clip, end, work);
}

}  // namespace room
