/*
 * Computes easing curves over progress from 0 to 1 and finds a curve by its name.
 */
#include "stage/easing.h"

#include <cmath>

namespace stage {

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::Back:
            // Overshoots before settling: t = 0.5 gives 1 - 0.3375 + 0.425 = 1.0875.
            return 1 - 2.7f * left * left * left + 1.7f * left * left;
        // The formula alone would stop near 0.999 at t = 1; the early return above supplies the
        // exact 1.
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "smooth") return Ease::InOut;
    if (name == "back") return Ease::Back;
    return std::nullopt;
}

}  // namespace stage
