/*
 * Finds the flags and clips that a running rule refers to, starting from the clip it runs on.
 */
#include "room/context.h"

#include "room/room_clip.h"

namespace room {

const Flags& Context::flags() const {
    return room.flags();
}

stage::Clip* Context::tryFind(const Path& path) const {
    if (path.empty()) return self;
    // A `self` no longer alive is passed over, and the copy or the room is searched instead.
    if (stage::Clip* inner = self && self->alive() ? self->find(path.text) : nullptr) return inner;
    return (copy ? *copy : room.clip()).find(path.text);
}

stage::Clip* Context::find(const Path& path) const {
    stage::Clip* clip = tryFind(path);
    if (!clip && !copy)
        room.reportFault(path.place() + ": no single clip \"" + path.text + "\" on " + room.sceneLabel());
    return clip;
}

}  // namespace room
