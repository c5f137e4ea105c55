#pragma once

#include <cstdint>
#include <random>

namespace stage {

/// The same seed gives the same numbers with every compiler, which std's distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Uniform, from 0 up to but not including 1.
    double fraction() { return static_cast<double>(engine_()) / 4294967296.0; }
    /// Uniform, from 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(fraction() * static_cast<double>(count)); }

private:
    std::mt19937 engine_;
};

}  // namespace stage
