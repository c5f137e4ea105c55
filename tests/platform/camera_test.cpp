#include "platform/camera.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>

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

namespace {

// A round blot whose edge fades, so that its outline has a shape.
std::string blot(int size) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float reach = std::hypot(x - size / 2.f, y - size / 2.f) / (size / 2.f);
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            pixel[0] = static_cast<uint8_t>(x * 9), pixel[1] = static_cast<uint8_t>(y * 5), pixel[2] = 90;
            pixel[3] = static_cast<uint8_t>(255 * std::clamp(1.5f - reach * 1.5f, 0.f, 1.f));
        }
    }
    uint8_t* encoded = nullptr;
    const size_t length = WebPEncodeLosslessRGBA(pixels.data(), size, size, size * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), length);
    WebPFree(encoded);
    return bytes;
}

}  // namespace

// An outline is whitened from its picture when both are new, and decoded on its own when the picture was
// drawn before: the two must look the same.
TEST(Camera, AGlowLooksTheSameWhetherItsPictureIsNewOrWasDrawnBefore) {
    const ScratchFolder folder;
    const std::string bytes = blot(24);
    const auto image =
        std::make_shared<stage::Asset>(stage::Asset{"blot", {bytes.begin(), bytes.end()}, "level1"});
    const stage::Sprite plain{.image = image, .rect = {8, 8, 24, 24}};
    stage::Sprite glowing = plain;
    glowing.glow = 0xffcc00;

    platform::Camera fresh(1);
    fresh.shoot({glowing}, folder.path / "fresh.png", 40, 40);
    platform::Camera seen(1);
    seen.shoot({plain}, folder.path / "plain.png", 40, 40);
    seen.shoot({glowing}, folder.path / "seen.png", 40, 40);
    EXPECT_EQ(folder.read("fresh.png"), folder.read("seen.png"));
    EXPECT_NE(folder.read("fresh.png"), folder.read("plain.png"));  // The glow shows.
}

// An opaque picture goes into its texture a band of rows at a time: taller than several bands, it must
// come out as the same pixels would whole.
TEST(Camera, APictureDecodedInBandsLooksAsItWouldWhole) {
    const ScratchFolder folder;
    constexpr int kWidth = 20, kHeight = 150;
    const platform::Surface painted(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < kHeight; ++y) {
        auto* row = static_cast<uint8_t*>(painted->pixels) + y * painted->pitch;
        for (int x = 0; x < kWidth * 3; ++x) row[x] = static_cast<uint8_t>(y * 5 + x * 11);
    }
    ASSERT_EQ(IMG_SaveJPG(painted.get(), (folder.path / "p.jpg").c_str(), 90), 0);
    const std::string jpeg = folder.read("p.jpg");
    const auto banded =
        std::make_shared<stage::Asset>(stage::Asset{"wall", {jpeg.begin(), jpeg.end()}, "level1"});
    std::string failure;
    const platform::Surface whole = platform::decodePicture(*banded, failure);
    ASSERT_TRUE(whole) << failure;
    ASSERT_EQ(IMG_SavePNG(whole.get(), (folder.path / "p.png").c_str()), 0);
    const std::string png = folder.read("p.png");
    const auto unbanded =
        std::make_shared<stage::Asset>(stage::Asset{"wall", {png.begin(), png.end()}, "level1"});
    ASSERT_TRUE(platform::decodesInBands(*banded));
    ASSERT_FALSE(platform::decodesInBands(*unbanded));

    const stage::Rect place = stage::kStageRect;  // The shot is of the whole stage.
    platform::Camera(2).shoot({{.image = banded, .rect = place}}, folder.path / "banded.png", kWidth,
                              kHeight);
    platform::Camera(2).shoot({{.image = unbanded, .rect = place}}, folder.path / "whole.png", kWidth,
                              kHeight);
    EXPECT_EQ(folder.read("banded.png"), folder.read("whole.png"));
}

// Two pictures that the budget cannot hold together: the first is dropped for the second, and must come back
// whole when it is drawn again.
TEST(Camera, APictureDroppedForAnotherLooksTheSameWhenShownAgain) {
    const ScratchFolder folder;
    const auto picture = [](const std::string& name, int size) {
        const std::string bytes = blot(size);
        return std::make_shared<stage::Asset>(stage::Asset{name, {bytes.begin(), bytes.end()}, "level1"});
    };
    constexpr int kSize = 1100;  // Two of them take more than the budget.
    static_assert(2 * kSize * kSize * 4 > platform::Textures::kBudget);
    const stage::Sprite first{.image = picture("first", kSize), .rect = {0, 0, 40, 40}};
    const stage::Sprite second{.image = picture("second", kSize + 1), .rect = {0, 0, 40, 40}};

    platform::Camera camera(1);
    camera.shoot({first}, folder.path / "before.png", 40, 40);
    camera.shoot({second}, folder.path / "between.png", 40, 40);
    camera.shoot({first}, folder.path / "after.png", 40, 40);
    EXPECT_EQ(folder.read("before.png"), folder.read("after.png"));
    EXPECT_NE(folder.read("before.png"), folder.read("between.png"));
}
