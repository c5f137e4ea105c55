#include <gtest/gtest.h>

#include "stage/content.h"
#include "tests/scratch_folder.h"
#include "tools/cook/package.h"

namespace {

// Parts that a level lays on its own timeline stand beside the room, which stays its first child.
TEST(Cook, LaysALevelsOwnPartsBesideTheRoom) {
    const ScratchFolder folder;
    cook::writeFile(folder.path / "room.yaml",
                    "room:\n  walls: 1\n  controls: [closebtn]\n"
                    "  timeline: [{name: stray, art: bow, hidden: true}]\n"
                    "sounds: {snd1: click, snd2: pick-up, bg: fireside}\n"
                    "scenes:\n  img1: [{name: click1, art: bow, at: [400, 200]}]\n");
    cook::cookPackage({.folder = folder.path, .output = folder.path / "out", .cache = folder.path / "cache"});
    const auto content = stage::Content::load(folder.path / "out");
    ASSERT_EQ(content->root->children.size(), 2u);
    EXPECT_TRUE(content->root->children[0]->labels().contains("img1"));
    EXPECT_EQ(content->root->children[1]->name, "stray");
}

}  // namespace
