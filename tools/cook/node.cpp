/*
 * Works out how a node stands and shows on its first frame, and turns poses and rectangles into
 * flat JSON arrays and back. Keys hold a pose of their own, so wherever a node has keys its own
 * pose is combined with theirs.
 */
#include "tools/cook/node.h"

#include <fmt/format.h>

namespace cook {

using namespace stage;

bool Node::showsAtFirst() const {
    // A node whose "on" range is {5, 10} is absent from frame 1, so it does not count.
    return !traits.value("hidden", false) && (!traits.contains("on") || traits["on"][0] == 1) &&
           traits.value("side", "") != "back" && firstOpacity() > 0;
}

Transform Node::firstTransform() const {
    return traits.contains("keys") ? keyTransform(0) : pose.transform();
}

Transform Node::keyTransform(size_t key) const {
    const Vec2 pivot{traits["pivot"][0], traits["pivot"][1]};
    // Applied from the right: with the pivot at (10, 0) and a key that doubles the scale, (10, 0)
    // stays where the node's own pose puts it.
    return pose.transform() * Transform::translation(pivot) *
           poseFromJson(traits["keys"][key][1]).transform() * Transform::translation(pivot * -1);
}

float Node::firstOpacity() const {
    return pose.opacity * (traits.contains("keys") ? poseFromJson(traits["keys"][0][1]).opacity : 1);
}

std::string placed(const std::string& svg, const Transform& t, float opacity) {
    return fmt::format(R"svg(<g transform="matrix({:g} {:g} {:g} {:g} {:g} {:g})"{}>{}</g>)svg", t.a, t.b,
                       t.c, t.d, t.tx, t.ty, opacity < 1 ? fmt::format(R"( opacity="{:g}")", opacity) : "",
                       svg);
}

json toJson(const Pose& p) {
    return {p.position.x, p.position.y, p.scale.x, p.scale.y, p.rotation, p.opacity};
}

json toJson(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The order must match toJson(Pose); a short array makes at() throw.
Pose poseFromJson(const json& j) {
    return {{j.at(0), j.at(1)}, {j.at(2), j.at(3)}, j.at(4), j.at(5)};
}

Rect rectFromJson(const json& j) {
    return {j.at(0), j.at(1), j.at(2), j.at(3)};
}

}  // namespace cook
