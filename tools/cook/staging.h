#pragma once

#include "tools/cook/common.h"

namespace cook {

/// Reads YAML files into one object of sections ("scenes", "items", ...). A section may be spread over
/// several files; an entry may be given only once. Every map gets its place under kWhere.
json readStaging(const std::vector<fs::path>& files);

}  // namespace cook
