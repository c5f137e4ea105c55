#pragma once

#include <optional>
#include <string_view>

namespace stage {

enum class Ease { Linear, In, Out, InOut, Back, ExpoOut };

/// Maps progress 0..1 onto the curve; both ends are exact.
float ease(Ease curve, float t);

/// The curve under its name in staging: linear, in, out, smooth, back.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace stage
