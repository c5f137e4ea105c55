#include "stage/symbol.h"

#include <cmath>
#include <tuple>

namespace stage {

Pose Symbol::keyedPose(float frame) const {
    const std::vector<Key>& keys = this->keys();
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->pose;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.pose;
    const float t = (frame - previous.frame) / static_cast<float>(next->frame - previous.frame);
    Pose pose = lerp(previous.pose, next->pose, ease(next->ease, t));
    // A door or lid swung through edge-on still shows its edge: it never thins to nothing on the way.
    for (auto [from, to, now] : {std::tuple{previous.pose.scale.x, next->pose.scale.x, &pose.scale.x},
                                 std::tuple{previous.pose.scale.y, next->pose.scale.y, &pose.scale.y}}) {
        if (from * to < 0 && std::abs(*now) < kEdgeOn) *now = std::copysign(kEdgeOn, *now);
    }
    return pose;
}

}  // namespace stage
