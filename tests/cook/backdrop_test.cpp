#include "tools/cook/backdrop.h"

#include <gtest/gtest.h>

namespace {

using cook::Node;

Node drawing(const std::string& mark, stage::Rect extent) {
    return {.svg = "<g id=\"" + mark + "\"/>", .extent = extent};
}

Node group(cook::json traits, std::vector<Node> children) {
    return {.traits = std::move(traits), .children = std::move(children)};
}

bool holds(const Node& node, const std::string& mark) {
    return node.svg.find(mark) != std::string::npos ||
           std::ranges::any_of(node.children, [&](const Node& child) { return holds(child, mark); });
}

// A wall: its paint, a door that rules open with a way-mark on it, a frame drawn over the door, a rug
// clear of the door, a copy of the close-up itself, an arrow button beside it and, far from it, a lamp.
Node wall() {
    const auto guide = [](const std::string& mark, stage::Rect extent) {
        return group({{"guide", true}}, {drawing(mark, extent)});
    };
    return group({}, {drawing("paint", stage::kStageRect),
                      group({{"name", "door"}, {"frames", 2}},
                            {drawing("leaf", {80, 80, 60, 120}), guide("way", {100, 120, 20, 20})}),
                      drawing("frame", {70, 70, 80, 140}), drawing("rug", {200, 150, 40, 20}),
                      group({{"copyOf", "img9"}}, {drawing("box", {100, 100, 40, 40})}),
                      guide("arrow", {150, 100, 30, 30}), drawing("lamp", {700, 40, 40, 40})});
}

TEST(Backdrop, BakesWhatNoRuleReachesAndKeepsTheRestLive) {
    const cook::View view{
        .wall = "img1", .toWall = stage::Pose{{40, 40}, {0.3f, 0.3f}}.transform(), .leftOut = "img9"};
    const Node backdrop = cook::backdrop(wall(), view);
    EXPECT_EQ(backdrop.traits["copyOf"], "img1");
    EXPECT_EQ(backdrop.traits["backdrop"], true);

    // Paint and the rug, then the door live, then the frame over it: the wall's order stays where it shows.
    ASSERT_EQ(backdrop.children.size(), 3u);
    const auto& [paint, live, front] =
        std::tie(backdrop.children[0], backdrop.children[1], backdrop.children[2]);
    EXPECT_TRUE(paint.isDrawing() && holds(paint, "paint") && holds(paint, "rug") && !holds(paint, "leaf"));
    ASSERT_EQ(live.children.size(), 1u);
    EXPECT_EQ(live.children[0].name(), "door");
    EXPECT_TRUE(holds(live, "leaf") && holds(live, "feGaussianBlur"));
    EXPECT_TRUE(front.isDrawing() && holds(front, "frame") && !holds(front, "rug"));
    // The close-up's own copy stays out, and so do the marks that guide the player and what lies far
    // from what it sees.
    EXPECT_FALSE(holds(backdrop, "box"));
    EXPECT_FALSE(holds(backdrop, "way") || holds(backdrop, "arrow"));
    EXPECT_FALSE(holds(backdrop, "lamp"));
}

TEST(Backdrop, KeepsWhatMovesIntoSightLater) {
    // A drum that first stands past the view's edge and rolls into it, and one that only rolls further off.
    const auto rolling = [](const std::string& mark, float from, float to) {
        const auto key = [](int frame, float x) { return cook::json::array({frame, {x, 0, 1, 1, 0, 1}}); };
        return group({{"frames", 20}, {"keys", {key(1, from), key(20, to)}}, {"pivot", {0, 0}}},
                     {drawing(mark, {0, 100, 40, 40})});
    };
    const Node wall = group({}, {drawing("paint", stage::kStageRect), rolling("drum-in", 500, 200),
                                 rolling("drum-away", 500, 700)});
    const cook::View view{.wall = "img1", .toWall = stage::Pose{{40, 40}, {0.3f, 0.3f}}.transform()};
    const Node backdrop = cook::backdrop(wall, view);
    EXPECT_TRUE(holds(backdrop, "drum-in"));
    EXPECT_FALSE(holds(backdrop, "drum-away"));
}

TEST(Backdrop, MovesInwardAtTheWallsEdge) {
    // Centred on the wall's top left corner, the view would see past two edges.
    const float scale = 0.3f;
    const cook::View view{.wall = "img1", .toWall = stage::Pose{{-120, -62}, {scale, scale}}.transform()};
    const Node backdrop = cook::backdrop(wall(), view);
    const auto live = std::ranges::find_if(backdrop.children, [](const Node& n) { return !n.isDrawing(); });
    ASSERT_NE(live, backdrop.children.end());
    const stage::Rect seen = live->pose.transform().inverse()(stage::kStageRect);
    EXPECT_GE(seen.x, 0);
    EXPECT_GE(seen.y, 0);
}

}  // namespace
