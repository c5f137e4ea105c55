#pragma once

#include "room/level.h"

namespace levels {

/// The rules of a level, or null if it has no folder in levels/.
const room::Level* find(int number);

/// The numbers of the levels that exist, rising.
std::vector<int> numbers();

}  // namespace levels
