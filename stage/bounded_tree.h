#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

namespace stage {

/// Limits far above any real room, so that a damaged or hostile tree is refused before it costs the stack
/// or the memory.
struct TreeLimits {
    static constexpr size_t kBytes = 16 << 20;
    static constexpr int kDepth = 256;
    static constexpr size_t kValues = 1'000'000;
};

/// Decodes MessagePack within TreeLimits, never deeper on the stack than the nesting allowed. Throws
/// std::runtime_error with the reason.
nlohmann::json readBoundedTree(std::span<const std::uint8_t> bytes);

}  // namespace stage
