#include "stage/symbol.h"

namespace stage {

Pose Symbol::keyedPose(float frame) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->pose;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.pose;
    const float t = (frame - previous.frame) / static_cast<float>(next->frame - previous.frame);
    return lerp(previous.pose, next->pose, ease(next->ease, t));
}

}  // namespace stage
