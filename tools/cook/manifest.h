#pragma once

#include "tools/cook/bake.h"

namespace cook {

/// The entries of a content file, by name.
using Entries = std::map<std::string, std::string>;

/// Turns trees of nodes into the symbols that stage::Content reads, and bakes their pictures into
/// `entries`. Neighbouring still drawings become one picture.
std::vector<json> bakeSymbols(std::vector<Node> trees, const fs::path& cache, Entries& entries);

}  // namespace cook
