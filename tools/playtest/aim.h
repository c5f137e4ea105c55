#pragma once

#include "stage/clip.h"

namespace playtest {

enum class Search { Quick, Thorough };

/// A point at which a press reaches the clip; where there is one, a point at which nothing inside it
/// has a handler of its own.
std::optional<stage::Vec2> aimAt(stage::Clip& clip, Search search);

/// The side of the largest square, up to `enough`, at every point of which a press reaches the clip:
/// whatever else lies over part of it. Measured on a grid of 4 units.
float clearSquare(stage::Clip& clip, float enough);

/// What most presses on the clip that miss it go to instead, if any: what lies over it.
stage::Clip* overlying(stage::Clip& clip);

/// The clips below `root` that have a handler, show, and have their input on; some may be covered.
std::vector<stage::Clip*> listeners(stage::Clip& root);

}  // namespace playtest
