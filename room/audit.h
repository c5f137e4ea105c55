#pragma once

#include "room/level.h"
#include "stage/content.h"

namespace room {

/// Where a level's rules and its staging disagree, one line each, starting with file and line.
std::vector<std::string> audit(const Level& level, const stage::Content& content);

}  // namespace room
