#include "stage/foresight.h"

#include <gtest/gtest.h>

#include "tests/stage/symbols.h"

namespace {

using namespace stage;

// Those sure to show come first, so that a budget that cuts the list keeps them.
TEST(Foresight, TheScenesPicturesAreThoseOnItsFrameWhateverTheTimelinesInsideShow) {
    const Picture wall = block({0, 0, 800, 480}), other = block({0, 0, 800, 480}), door = block({0, 0, 9, 9}),
                  open = block({0, 0, 9, 9}), prize = block({0, 0, 9, 9}), behind1 = block({0, 0, 9, 9}),
                  behind2 = block({0, 0, 9, 9});
    const Symbol room{
        .frames = 3,
        .children = {
            made({.on = {1, 1}, .picture = wall}),
            made({.on = {2, 3}, .picture = other}),
            // A one-frame group follows the room's frames; a timeline of its own may show any of its own.
            made({.children = {made({.on = {1, 1}, .picture = door}),
                               made({.on = {2, 2}, .picture = prize})}}),
            made({.on = {1, 1},
                  .frames = 2,
                  .children = {made({.on = {2, 2}, .picture = open}),
                               made({.hidden = true, .picture = prize}), made({.picture = wall})}}),
            made({.copyOf = "img1", .backdrop = true, .hidden = true, .picture = behind1}),
            made({.copyOf = "img2", .backdrop = true, .hidden = true, .picture = behind2}),
        }};
    EXPECT_EQ(picturesOn(room, 1, "img2"),
              (std::vector<AssetPtr>{wall.image, door.image, behind2.image, open.image, prize.image}));
    EXPECT_EQ(picturesOn(room, 2), (std::vector<AssetPtr>{other.image, prize.image}));
}

}  // namespace
