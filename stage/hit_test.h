#pragma once

#include "stage/clip.h"

namespace stage {

/// The clip that a press at `point` goes to: the innermost one with a handler or a cover, around the
/// frontmost picture that has such a clip around it at all. Everything else lets the press through.
Clip* hitTest(Clip& root, Vec2 point);

}  // namespace stage
