#pragma once

#include "stage/geometry.h"
#include "tools/cook/common.h"

namespace cook {

/// A clip on its way to the content file, or a piece of still drawing.
struct Node {
    std::string where;
    stage::Pose pose;
    /// What stage::Symbol will read: name, frames, keys and so on. A still drawing has none.
    json traits = json::object();
    std::vector<Node> children;

    std::string svg;      ///< A still drawing, in its parent's coordinates.
    stage::Rect extent;   ///< Roughly where that lies.
    float sharpness = 1;  ///< Scales the resolution at which it and its children are baked.

    bool isDrawing() const { return !svg.empty(); }
    std::string name() const { return traits.value("name", ""); }
    int frames() const { return traits.value("frames", 1); }
    /// Whether it exists and shows on the first frame.
    bool showsAtFirst() const;
    /// Where its keys put it on the first frame, with its own pose.
    stage::Transform firstTransform() const;
    /// Where its key number `key` puts it, with its own pose.
    stage::Transform keyTransform(size_t key) const;
    float firstOpacity() const;
};

/// Wraps SVG in a transform and an opacity.
std::string placed(const std::string& svg, const stage::Transform& transform, float opacity = 1);

json toJson(const stage::Pose& pose);
json toJson(const stage::Rect& rect);
stage::Pose poseFromJson(const json& pose);
stage::Rect rectFromJson(const json& rect);

}  // namespace cook
