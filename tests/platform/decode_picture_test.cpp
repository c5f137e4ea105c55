#include "platform/decode_picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstring>

#include "tests/scratch_folder.h"

namespace {

using platform::Surface;
using stage::Asset;

constexpr int kWidth = 37, kHeight = 23;  // Not whole blocks of either coding.

// A picture with a little of everything: colour across, light down, and alpha that varies.
Surface painting(int height = kHeight) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kWidth; ++x) {
            const Uint8 pixel[] = {static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                                   static_cast<Uint8>((x * y) % 256), static_cast<Uint8>(255 - x * 3)};
            std::copy(std::begin(pixel), std::end(pixel), row + 4 * x);
        }
    }
    return surface;
}

std::string asJpeg(SDL_Surface& picture) {
    const ScratchFolder folder;
    const Surface opaque(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0));
    if (IMG_SaveJPG(opaque.get(), (folder.path / "p.jpg").c_str(), 90) != 0) throw platform::SdlError("jpeg");
    return folder.read("p.jpg");
}

std::string asWebP(SDL_Surface& picture) {
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeRGBA(static_cast<const uint8_t*>(picture.pixels), picture.w, picture.h,
                                       picture.pitch, 90, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

Asset assetOf(const std::string& bytes) {
    return {"wall", {bytes.begin(), bytes.end()}, "level1"};
}

// Decoded by SDL_image and converted as drawing wants it.
Surface bySdlImage(const std::string& bytes, Uint32 format) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
}

// The spare byte of a picture without alpha is not drawn.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.format->format != b.format->format || a.w != b.w || a.h != b.h) return false;
    const Uint32 drawn = a.format->Amask ? 0xffffffff : 0x00ffffff;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const auto at = [&](const SDL_Surface& s) {
                return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x] & drawn;
            };
            if (at(a) != at(b)) return false;
        }
    }
    return true;
}

}  // namespace

TEST(DecodePicture, TheCooksFormatsComeOutAsSdlImageWouldHaveThem) {
    const Surface picture = painting();
    const struct {
        std::string name, bytes;
        Uint32 format;
    } cases[] = {{"jpeg", asJpeg(*picture), SDL_PIXELFORMAT_RGB888},
                 {"webp", asWebP(*picture), SDL_PIXELFORMAT_ABGR8888}};
    for (const auto& [name, bytes, format] : cases) {
        std::string failure;
        const Surface ours = platform::decodePicture(assetOf(bytes), failure);
        ASSERT_TRUE(ours) << name << ": " << failure;
        EXPECT_TRUE(samePixels(*ours, *bySdlImage(bytes, format))) << name;
    }
}

// The header is sound, so the picture is let in; the decoder runs out of it before its image.
TEST(DecodePicture, AJpegCutShortIsToldAndLeavesNothing) {
    const std::string whole = asJpeg(*painting());
    const std::string cut = whole.substr(0, whole.find("\xff\xc4"));  // Before its first Huffman table.
    std::string failure;
    EXPECT_FALSE(platform::decodePicture(assetOf(cut), failure));
    EXPECT_EQ(failure.rfind("cannot load level1: the picture wall cannot be decoded: ", 0), 0u) << failure;
}

// Several bands and a short last one, laid end to end, make the picture as decodePicture has it.
TEST(DecodePicture, BandsTogetherAreTheWholePicture) {
    const std::string bytes = asJpeg(*painting(150));
    std::string failure;
    const Surface whole = platform::decodePicture(assetOf(bytes), failure);
    ASSERT_TRUE(whole) << failure;
    Surface joined(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 150, 32, platform::kBandFormat));
    int next = 0;
    const auto take = [&](const platform::Band& band) {
        EXPECT_EQ(band.top, next);
        for (int y = 0; y < band.rows; ++y) {
            std::memcpy(static_cast<Uint8*>(joined->pixels) + (band.top + y) * joined->pitch,
                        static_cast<const Uint8*>(band.pixels) + y * band.pitch, kWidth * 4);
        }
        next = band.top + band.rows;
    };
    ASSERT_EQ(platform::decodeInBands(assetOf(bytes), take, failure), platform::Banded::Decoded) << failure;
    EXPECT_EQ(next, 150);
    EXPECT_TRUE(samePixels(*joined, *whole));
}

TEST(DecodePicture, OnlyWholeJpegsAreDecodedInBands) {
    const std::string jpeg = asJpeg(*painting(150));
    const std::string webp = asWebP(*painting());
    EXPECT_TRUE(platform::decodesInBands(assetOf(jpeg)));
    EXPECT_FALSE(platform::decodesInBands(assetOf(webp)));

    int bands = 0;
    const auto take = [&](const platform::Band&) { ++bands; };
    std::string failure;
    EXPECT_EQ(platform::decodeInBands(assetOf(webp), take, failure), platform::Banded::Unsuited);
    EXPECT_EQ(bands, 0);
    // Cut inside its pixels: what is missing is made up grey, as libjpeg does, so cut in its tables.
    const std::string cut = jpeg.substr(0, jpeg.find("\xff\xc4"));
    EXPECT_EQ(platform::decodeInBands(assetOf(cut), take, failure), platform::Banded::Failed);
    EXPECT_EQ(failure.rfind("cannot load level1: the picture wall cannot be decoded: ", 0), 0u) << failure;
    EXPECT_EQ(bands, 0);
}
