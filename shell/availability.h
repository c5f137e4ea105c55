#pragma once

#include "stage/clip.h"

namespace shell {

/// Dims a tile or button that has no service or address behind it, and shows its "unavailable" tag.
inline void showAvailability(stage::Clip& control, bool available) {
    control["face"].setOpacity(available ? 1 : 0.45f);
    if (stage::Clip* tag = control.find("unavailable")) tag->setVisible(!available);
}

}  // namespace shell
