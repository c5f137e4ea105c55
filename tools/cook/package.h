#pragma once

#include "tools/cook/common.h"

namespace cook {

struct Order {
    fs::path folder;  ///< The staging, with any art and scores of its own.
    fs::path output;
    fs::path cache, noto;
    fs::path codes;  ///< A level's lock codes, as written by lockcodes; empty for the shell.
};

/// Cooks one content file. The kit is taken from art/ and sound/ in the working directory.
void cookPackage(const Order& order);

}  // namespace cook
