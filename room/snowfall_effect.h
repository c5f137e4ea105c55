#pragma once

#include "room/scene.h"

namespace room {

/// Snow that falls over a scene by itself. The clip's size, as it is made, sets the field, whose top left
/// corner is the clip's origin; the flakes are the content's symbol `SnowFlake`. It takes no input.
struct SnowfallEffect {
    Path clip = "snow_mc";

    void addTo(Scene& scene) const;
};

}  // namespace room
