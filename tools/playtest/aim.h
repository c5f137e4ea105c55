#pragma once

#include "stage/clip.h"

namespace playtest {

enum class Search { Quick, Thorough };

/// A point at which a press reaches the clip; where there is one, a point at which nothing inside it
/// has a handler of its own.
std::optional<stage::Vec2> aimAt(stage::Clip& clip, Search search);

/// Roughly how many square units of the clip a press can reach.
float reachableArea(stage::Clip& clip);

/// The clips below `root` that have a handler, show, and have their input on; some may be covered.
std::vector<stage::Clip*> listeners(stage::Clip& root);

}  // namespace playtest
