/*
 * Swings a two-sided door from its first frame to its second and checks which side is drawn and
 * which is hit. A key on the second frame scales the door to -0.2 of its width, and the negative
 * sign is what turns the back to the viewer. Drawing can be asked for the finished pose or for the
 * one shown while the step still glides; hit testing already answers for the finished one.
 */
#include <gtest/gtest.h>

#include "stage/draw_list.h"
#include "stage/hit_test.h"
#include "tests/stage/symbols.h"

namespace {

using namespace stage;

// A door of two frames that swings about its left edge to a little past edge-on, with a face and a back.
struct Sides : testing::Test {
    // Comes first because the door below is added to it, and the pictures likewise because the
    // door's sides use them.
    Stage stage;
    Picture face = block({0, 0, 100, 200}), back = block({0, 0, 100, 200});
    Clip& door = stage.root().add(made(
        {.name = "door",
         .pose = {.position = {300, 100}},
         .frames = 2,
         .children = {made({.children = {made({.name = "face",
                                               .side = Side::Front,
                                               .picture = face,
                                               .extras = Symbol::Extras{.cover = FrameRange{}}}),
                                         made({.name = "back",
                                               .side = Side::Back,
                                               .picture = back,
                                               .extras = Symbol::Extras{.cover = FrameRange{}}})},
                            .extras = Symbol::Extras{
                                .keys = {{.frame = 1}, {.frame = 2, .pose = {.scale = {-0.2f, 1}}}}}})}}));

    // Gives the images in the order of the draw list, so a comparison also fails if both sides are
    // drawn at once.
    std::vector<AssetPtr> drawn(Flourishes flourishes) {
        std::vector<AssetPtr> images;
        for (const Sprite& sprite : drawList(stage, flourishes)) images.push_back(sprite.image);
        return images;
    }
};

TEST_F(Sides, ADoorShowsItsFaceUntilEdgeOnAndThenItsBack) {
    EXPECT_EQ(drawn(Flourishes::Finished), std::vector{face.image});
    // The door stands at x 300 and is 100 wide, so 350 is the middle of its face.
    EXPECT_EQ(hitTest(stage.root(), {350, 200}), &door["face"]);

    door.stopAt(2);
    // At scale -0.2 the door reaches from 300 back to 280, so 290 lies on it only after the turn.
    // No time has passed since stopAt, yet the back is hit.
    EXPECT_EQ(hitTest(stage.root(), {290, 200}), &door["back"]);
    EXPECT_EQ(drawn(Flourishes::Finished), std::vector{back.image});
    // While the step glides the eye still sees the face, until the door turns edge-on.
    EXPECT_EQ(drawn(Flourishes::Shown), std::vector{face.image});
    stage.advance(1000);
    EXPECT_EQ(drawn(Flourishes::Shown), std::vector{back.image});
}

TEST_F(Sides, ADoorNeverThinsToNothingAsItSwings) {
    door.stopAt(2);
    // The scale goes from 1 to -0.2 and so through zero, where the door would have no width. Steps
    // of 1 ms sample the whole swing, both ends included.
    for (double elapsed = 0; elapsed <= kFlourishMs; elapsed += 1, stage.advance(1)) {
        const DrawList list = drawList(stage, Flourishes::Shown);
        // Asserted, not expected, because the next line reads the first sprite. One sprite also
        // means that the sides change over without a gap or an overlap.
        ASSERT_EQ(list.size(), 1u) << elapsed << " ms into the swing";
        // The picture is 100 wide, so kEdgeOn is the least share of its width that may be drawn.
        EXPECT_GE(list[0].transform(list[0].rect).w, kEdgeOn * 100) << elapsed << " ms into the swing";
    }
}

}  // namespace
