#pragma once

#include "room/flags.h"
#include "room/path.h"
#include "stage/clip.h"

namespace room {

class RoomClip;

/// Where a rule is being run.
struct Context {
    RoomClip& room;
    stage::Clip* self = nullptr;  ///< The clip whose tap or frame action it is, or the item being dropped.
    stage::Clip* copy =
        nullptr;  ///< The wall copy, when a close-up's rule is run again to keep that in step.

    const Flags& flags() const;
    /// Looks inside `self`, then in the copy or else the room. Null if it is not there.
    stage::Clip* tryFind(const Path& path) const;
    /// As tryFind(), but outside a copy, which may leave things out, a missing clip is a fault of the room.
    stage::Clip* find(const Path& path) const;
};

}  // namespace room
