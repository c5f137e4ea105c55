#pragma once

#include "tools/cook/builder.h"

namespace cook {

struct RoomNodes {
    Node root;     ///< The level's timeline, with the room on its "start" frame.
    Node preview;  ///< The first wall as one still drawing, for the level strip.
};

/// Lays a level's scenes out on the room's timeline, under the kit's controls and tray, and gives each
/// close-up the wall around its copy as a soft backdrop.
RoomNodes buildRoom(const json& staging, Builder& builder);

}  // namespace cook
