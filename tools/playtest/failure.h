#pragma once

#include <stdexcept>

namespace playtest {

/// A line did not hold: "what was wanted, what was found".
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A line cannot be parsed.
struct BadLine : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace playtest
