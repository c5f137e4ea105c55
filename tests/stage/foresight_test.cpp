/*
 * Checks which pictures are foretold for a frame of a scene, and in what order. The scenes are
 * symbols written by hand in which each picture has an asset of its own, so comparing pointers
 * tells them apart. LastSeen carries what a played stage showed, where a press was made and what
 * entry rules chose into picturesOn and Foresight. The expected lists are ordered: what surely
 * shows comes before what only may show.
 */
#include "stage/foresight.h"

#include <gtest/gtest.h>

#include "stage/stage.h"
#include "tests/stage/symbols.h"

namespace {

using namespace stage;

// A clip of three frames, each showing one of `looks`.
SymbolPtr threeLooks(std::string name, std::string role, const std::vector<Picture>& looks) {
    // Needs at least three looks, as frame n takes looks[n - 1]. The role lets a copy named
    // "door5" stand for the clip named "door".
    std::vector<SymbolPtr> frames;
    for (int frame = 1; frame <= 3; ++frame)
        frames.push_back(made({.on = {frame, frame}, .picture = looks[frame - 1]}));
    return made({.name = std::move(name),
                 .frames = 3,
                 .children = frames,
                 .extras = Symbol::Extras{.role = std::move(role)}});
}

// Those sure to show come first, so that a budget that cuts the list keeps them.
TEST(Foresight, TheScenesPicturesAreThoseOnItsFrameAndTheFirstOfEachTimelineInside) {
    // Every block makes a new asset, so pictures with the same rectangle still count as different
    // ones.
    const Picture wall = block({0, 0, 800, 480}), other = block({0, 0, 800, 480}), door = block({0, 0, 9, 9}),
                  open = block({0, 0, 9, 9}), prize = block({0, 0, 9, 9}), behind1 = block({0, 0, 9, 9}),
                  behind2 = block({0, 0, 9, 9});
    const Symbol room{
        .frames = 3,
        .children = {
            made({.on = {1, 1}, .picture = wall}),
            made({.on = {2, 3}, .picture = other}),
            // A one-frame group follows the room's frames; a timeline of its own not seen yet shows its
            // first.
            made({.children = {made({.on = {1, 1}, .picture = door}),
                               made({.on = {2, 2}, .picture = prize})}}),
            made({.on = {1, 1},
                  .frames = 2,
                  .children = {made({.on = {2, 2}, .picture = open}),
                               made({.hidden = true, .picture = prize}), made({.picture = wall})}}),
            made({.backdrop = true,
                  .hidden = true,
                  .picture = behind1,
                  .extras = Symbol::Extras{.copyOf = "img1"}}),
            made({.backdrop = true,
                  .hidden = true,
                  .picture = behind2,
                  .extras = Symbol::Extras{.copyOf = "img2"}}),
        }};
    // The wall is used by two clips but listed once. The prize comes last because the clip that
    // shows it here is hidden, and open is left out because it lies on the second frame of a
    // timeline expected at its first. Of the two hidden backdrops only the one that is a copy of
    // "img2" is taken.
    EXPECT_EQ(picturesOn(room, 1, "img2"),
              (std::vector<AssetPtr>{wall.image, door.image, behind2.image, prize.image}));
    // The group now shows its prize with the room's second frame, and with no name given neither
    // backdrop is listed.
    EXPECT_EQ(picturesOn(room, 2), (std::vector<AssetPtr>{other.image, prize.image}));
}

// A close-up and its copy on the wall share what they show: what the copy shows now, the close-up will.
TEST(Foresight, AClipShowsAsItWasLastSeenHereOrInACopyAndWhereAPressMaySendItMayFollow) {
    const auto piece = [] { return block({0, 0, 9, 9}); };
    const Picture wall = piece(), shut = piece(), ajar = piece(), open = piece(), key = piece(),
                  coin = piece(), copyShut = piece(), copyAjar = piece(), copyOpen = piece(),
                  copyKey = piece(), copyCoin = piece();
    // Frame 1 is the wall with the small copy, click5, and frame 2 is the close-up it is a copy
    // of: copyOf "img5" matches the label of frame 2. Door and door5 are paired by role, the key
    // and the coin by name.
    const Symbol room{.frames = 2,
                      .children =
                          {
                              made({.on = {1, 1}, .picture = wall}),
                              made({.name = "click5",
                                    .on = {1, 1},
                                    .children = {threeLooks("door5", "door", {copyShut, copyAjar, copyOpen}),
                                                 made({.name = "key", .hidden = true, .picture = copyKey}),
                                                 made({.name = "coin", .picture = copyCoin})},
                                    .extras = Symbol::Extras{.copyOf = "img5"}}),
                              made({.on = {2, 2},
                                    .children = {threeLooks("door", "", {shut, ajar, open}),
                                                 made({.name = "key", .hidden = true, .picture = key}),
                                                 made({.name = "coin", .picture = coin})}}),
                          },
                      .extras = Symbol::Extras{.labels = {{"img1", 1}, {"img5", 2}}}};
    // Nothing has been seen yet, so the door counts as on its first frame, and the hidden key
    // follows the visible coin.
    EXPECT_EQ(picturesOn(room, 2), (std::vector<AssetPtr>{shut.image, coin.image, key.image}));

    // The state is changed only in the copy on frame 1, yet the question below is about frame 2.
    // The door moves to ajar, while the key and the coin trade places in the order because one is
    // now shown and the other hidden.
    Stage stage;
    Clip& played = stage.root().add(std::make_shared<const Symbol>(room));
    played.stopAt(1);
    played["click5.door5"].stopAt(2);
    played["click5.key"].show();
    played["click5.coin"].hide();
    LastSeen seen;
    seen.note(played, "img1");
    EXPECT_EQ(picturesOn(room, 2, {}, seen), (std::vector<AssetPtr>{ajar.image, key.image, coin.image}));

    // The press on the copied door is what brings in its third look, open, which the list above
    // lacks.
    seen.notePress(played["click5.door5"], played, "img1");
    Foresight both(room, {}, seen);
    // Frames are added in order of importance: what is sure on frame 2 comes first, then what is
    // sure on frame 1, and only then the possible pictures of both, again frame 2 before frame 1.
    both.add(2);
    both.add(1);
    EXPECT_EQ(both.pictures(),
              (std::vector<AssetPtr>{ajar.image, key.image, wall.image, copyAjar.image, copyKey.image,
                                     open.image, coin.image, copyOpen.image, copyCoin.image}));
}

// What the rules send a clip to on entry may show, in the close-up and in its copy, until forgotten.
TEST(Foresight, AClipMayShowTheFramesThatTheRulesSendItToOnEntry) {
    const Picture frost = block({0, 0, 9, 9}), thawing = block({0, 0, 9, 9}), clear = block({0, 0, 9, 9}),
                  copyFrost = block({0, 0, 9, 9}), copyClear = block({0, 0, 9, 9});
    // The copy uses copyFrost for its first two frames, so only copyClear can show that frame 3
    // was taken into account there.
    const Symbol room{
        .frames = 2,
        .children = {made({.name = "click38",
                           .on = {1, 1},
                           .children = {threeLooks("ice38", "ice", {copyFrost, copyFrost, copyClear})},
                           .extras = Symbol::Extras{.copyOf = "img38"}}),
                     made({.on = {2, 2}, .children = {threeLooks("ice", "", {frost, thawing, clear})}})},
        .extras = Symbol::Extras{.labels = {{"img1", 1}, {"img38", 2}}}};
    LastSeen seen;
    // The entry adds frame 3 to the frame expected anyway, and does not replace it. Thawing, on
    // frame 2, stays out: the clip is sent past it.
    seen.noteEntry("img38", "ice", 3);
    EXPECT_EQ(picturesOn(room, 2, {}, seen), (std::vector<AssetPtr>{frost.image, clear.image}));
    EXPECT_EQ(picturesOn(room, 1, {}, seen), (std::vector<AssetPtr>{copyFrost.image, copyClear.image}));
    // Only the first frame remains once the entries are forgotten.
    seen.forgetEntries();
    EXPECT_EQ(picturesOn(room, 2, {}, seen), (std::vector<AssetPtr>{frost.image}));
}

}  // namespace
