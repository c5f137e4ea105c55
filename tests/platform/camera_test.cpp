#include "platform/camera.h"

#include <gtest/gtest.h>

#include "tests/scratch_folder.h"
#include "tests/stage/hand_made_content.h"

// Its header is sound, so the file was let in; its pixels are not.
TEST(Camera, APictureThatCannotBeDecodedIsToldWithItsFileAndEntry) {
    const ScratchFolder folder;
    const std::string bytes = HandMadeContent::pngHeader(16, 16) + "garbled pixels";
    const auto image =
        std::make_shared<stage::Asset>(stage::Asset{"wall", {bytes.begin(), bytes.end()}, "/rooms/level1"});
    platform::Camera camera(1);
    testing::internal::CaptureStderr();
    camera.shoot({{.image = image, .rect = {0, 0, 16, 16}}}, folder.path / "shot.png", 8, 8);
    // The decoder may say its own word about it first.
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string ours = "cannot load /rooms/level1: the picture wall cannot be decoded: ";
    EXPECT_NE(told.find(ours), std::string::npos) << told;
    EXPECT_EQ(told.find(ours), told.rfind(ours)) << told;
}
