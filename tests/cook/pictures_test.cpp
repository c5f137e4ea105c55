/*
 * Cooks a room whose scene shows the same oversized rectangle twice, once unnamed and once named,
 * then loads the result and walks its clips to find where each picture lies on the stage. The
 * unnamed one must be cut, the named one kept whole.
 */
#include <gtest/gtest.h>

#include "stage/content.h"
#include "tests/scratch_folder.h"
#include "tools/cook/package.h"

namespace {

using stage::Rect;

// A picture that never moves needs nothing past the edge of the stage; one that a rule may move keeps it.
TEST(Cook, CutsAStillPictureToTheStageEvenWhereItIsShifted) {
    const ScratchFolder folder;
    // Placed at (400, 240), it spans -150 to 950 across and -60 to 540 down, so it passes all four
    // edges of the 800 by 480 stage.
    const std::string wide = R"(svg: '<rect x="-550" y="-300" width="1100" height="600" fill="#a04020"/>')";
    cook::writeFile(folder.path / "room.yaml",
                    "room:\n  walls: 1\n  controls: [closebtn]\n"
                    "sounds: {snd1: click, snd2: pick-up, bg: fireside}\n"
                    "scenes:\n  img1:\n"
                    "    - {" +
                        wide +
                        ", box: [1100, 600], at: [400, 240]}\n"
                        "    - {name: banner, " +
                        wide + ", box: [1100, 600], at: [400, 240]}\n");
    cook::cookPackage({.folder = folder.path, .output = folder.path / "out", .cache = folder.path / "cache"});
    const auto content = stage::Content::load(folder.path / "out");
    // Where each picture lies on the stage, and whether a rule may move it.
    std::vector<std::pair<Rect, bool>> drawn;
    // Adds up positions only, not scale or rotation. A name counts for everything beneath it,
    // since moving a clip moves its children.
    const auto gather = [&](const auto& self, const stage::Symbol& symbol, stage::Vec2 at,
                            bool named) -> void {
        at = at + symbol.pose.position;
        named = named || !symbol.name.empty();
        if (symbol.picture) {
            const Rect& local = symbol.picture->drawn;
            drawn.push_back({{local.x + at.x, local.y + at.y, local.w, local.h}, named});
        }
        for (const auto& child : symbol.children) self(self, *child, at, named);
    };
    gather(gather, *content->root, {}, false);
    // Allows one unit of slack at each edge.
    const auto past = [](const Rect& r) {
        return r.x < -1 || r.y < -1 || r.right() > 801 || r.bottom() > 481;
    };
    EXPECT_EQ(std::ranges::count_if(drawn, [&](const auto& d) { return !d.second && past(d.first); }), 0);
    EXPECT_EQ(std::ranges::count_if(drawn, [&](const auto& d) { return d.second && d.first.w > 1100; }), 1);
}

}  // namespace
