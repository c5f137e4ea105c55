#pragma once

#include "tools/cook/node.h"

namespace cook {

/// How a close-up sees the wall behind it.
struct View {
    std::string wall;         ///< The label of the scene behind.
    stage::Transform toWall;  ///< From the close-up's coordinates to the wall's.
    float blur = 4.5f;        ///< In the close-up's units.
    std::string leftOut;      ///< The close-up itself, whose copy stays out.
};

/// The wall behind a close-up, soft. What no rule can reach is baked, in runs between the parts that
/// rules reach; those stand live over it, so that the wall's rows keep them in the room's state.
/// Near the wall's edge the view moves inward.
Node backdrop(const Node& wall, View view);

/// A scene as it first looks, as one drawing: for the level strip.
std::string firstLook(const Node& scene);

}  // namespace cook
