#include "platform/clear_tiles.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>

#include "platform/camera.h"
#include "tests/scratch_folder.h"

namespace {

using platform::kTile;
using platform::Surface;

Surface clear(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
}

Uint32& pixel(SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

using Box = std::array<int, 4>;

std::vector<Box> boxes(const std::vector<platform::Part>& parts, bool solid = false) {
    std::vector<Box> made;
    for (const auto& [rect, isSolid, colour] : parts) {
        if (isSolid == solid) made.push_back({rect.x, rect.y, rect.w, rect.h});
    }
    return made;
}

constexpr Uint32 kCream = 0xfff0e0d0;

// Colour everywhere, even where it is clear, as a painter's pictures have; alpha only inside the rects, and
// over `solid` one colour.
Surface painted(int width, int height, const std::vector<SDL_Rect>& shown, SDL_Rect solid = {}) {
    Surface surface = clear(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Point at{x, y};
            const bool inside =
                std::ranges::any_of(shown, [&](const SDL_Rect& rect) { return SDL_PointInRect(&at, &rect); });
            const Uint32 alpha = inside ? 40 + (x * 7 + y * 3) % 200 : 0;
            pixel(*surface, x, y) = alpha << 24 | static_cast<Uint32>((x * 5) % 256) << 8 | (y * 3) % 256;
            if (SDL_PointInRect(&at, &solid)) pixel(*surface, x, y) = kCream;
        }
    }
    return surface;
}

}  // namespace

// A tile is kept if a pixel in it, or one beside it that filtering reaches from it, is not clear.
TEST(ClearTiles, TheTilesKeptAreThoseThatFilteringDrawsAnythingFrom) {
    constexpr int kWidth = 3 * kTile + 5, kHeight = 2 * kTile + 3;  // Not whole tiles.
    const struct {
        const char* what;
        SDL_Point shown;
        std::vector<Box> kept;
    } cases[] = {
        {"inside a tile", {kTile + 5, 5}, {{kTile, 0, kTile, kTile}}},
        {"on a tile's last column", {2 * kTile - 1, 5}, {{kTile, 0, 2 * kTile, kTile}}},
        {"on a tile's first column", {2 * kTile, 5}, {{kTile, 0, 2 * kTile, kTile}}},
        {"on a tile's last row", {5, kTile - 1}, {{0, 0, kTile, 2 * kTile}}},
        {"in the cut tile at the corner", {kWidth - 1, kHeight - 1}, {{3 * kTile, 2 * kTile, 5, 3}}},
        {"at a tile's corner", {kTile - 1, kTile - 1}, {{0, 0, 2 * kTile, 2 * kTile}}},
    };
    for (const auto& [what, shown, kept] : cases) {
        const Surface picture = clear(kWidth, kHeight);
        pixel(*picture, shown.x, shown.y) = 0x01000000;
        EXPECT_EQ(boxes(platform::partsOf(*picture, true)), kept) << what;
    }
    // Runs alike under each other are joined only if asked.
    const Surface picture = painted(kWidth, kHeight, {{kTile + 3, 0, 4, kHeight}});
    EXPECT_EQ(boxes(platform::partsOf(*picture, true)), (std::vector<Box>{{kTile, 0, kTile, kHeight}}));
    EXPECT_EQ(boxes(platform::partsOf(*picture, false)),
              (std::vector<Box>{
                  {kTile, 0, kTile, kTile}, {kTile, kTile, kTile, kTile}, {kTile, 2 * kTile, kTile, 3}}));
    // Tiles of one colour as far as filtering reaches from them are told apart, and joined even if not asked.
    const Surface block = painted(4 * kTile, 3 * kTile, {}, {0, 0, 4 * kTile, 2 * kTile});
    EXPECT_EQ(boxes(platform::partsOf(*block, false), true), (std::vector<Box>{{0, 0, 4 * kTile, kTile}}));
    EXPECT_EQ(boxes(platform::partsOf(*block, true)), (std::vector<Box>{{0, kTile, 4 * kTile, 2 * kTile}}));
}

// Each piece, with a margin of one texel around it, holds what the whole has there; at the whole's edge, the
// margin repeats the edge, as the GL's sampling does.
TEST(ClearTiles, EachPieceAndItsMarginHoldWhatTheWholeHasThere) {
    const Surface picture =
        painted(620, 410, {{0, 0, 90, 70}, {300, 200, 33, 140}, {600, 395, 20, 15}}, {100, 100, 190, 300});
    platform::Pieces pieces;
    const Surface packed = platform::packParts(*picture, pieces);
    ASSERT_TRUE(packed);
    EXPECT_LT(packed->w * packed->h, picture->w * picture->h / 4);
    EXPECT_EQ(pieces.width, 620);
    EXPECT_EQ(pieces.height, 410);
    long covered = 0, solid = 0;
    for (const auto& [part, from] : pieces.pieces) {
        covered += static_cast<long>(part.w) * part.h;
        // A solid piece is drawn from a single texel, stretched.
        const bool copied = from.w == part.w && from.h == part.h;
        ASSERT_TRUE(copied || (from.w == 1 && from.h == 1));
        solid += !copied;
        for (int y = -1; y <= part.h; ++y) {
            for (int x = -1; x <= part.w; ++x) {
                const int wholeX = std::clamp(part.x + x, 0, picture->w - 1);
                const int wholeY = std::clamp(part.y + y, 0, picture->h - 1);
                const int packedX = from.x + (copied ? x : std::clamp(x, -1, 1));
                const int packedY = from.y + (copied ? y : std::clamp(y, -1, 1));
                ASSERT_EQ(pixel(*packed, packedX, packedY), pixel(*picture, wholeX, wholeY))
                    << "piece at " << part.x << "," << part.y << ", texel " << x << "," << y;
            }
        }
    }
    EXPECT_GT(solid, 0);
    // No pixel is drawn twice, and none that shows is left out.
    long shown = 0;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const SDL_Point at{x, y};
            const auto in = std::ranges::count_if(pieces.pieces, [&](const platform::Piece& piece) {
                return SDL_PointInRect(&at, &piece.whole);
            });
            ASSERT_LE(in, 1) << x << "," << y;
            if (pixel(*picture, x, y) >> 24) {
                ASSERT_EQ(in, 1) << x << "," << y;
            }
            shown += in;
        }
    }
    EXPECT_EQ(shown, covered);
}

TEST(ClearTiles, APictureIsHeldWholeUnlessPackingItSavesMuch) {
    const struct {
        const char* what;
        Surface picture;
    } cases[] = {
        {"small", painted(200, 200, {{0, 0, 10, 10}})},
        {"mostly shown", painted(600, 400, {{0, 0, 500, 400}})},
        {"all clear", painted(600, 400, {})},
        {"opaque", Surface(SDL_CreateRGBSurfaceWithFormat(0, 600, 400, 32, SDL_PIXELFORMAT_RGB888))},
    };
    for (const auto& [what, picture] : cases) {
        platform::Pieces pieces;
        EXPECT_FALSE(platform::packParts(*picture, pieces)) << what;
        EXPECT_TRUE(pieces.empty()) << what;
    }
}

// The camera draws on whole pixels only: where the pieces fall on them, at its own size and at half, they
// must make what the whole picture makes, flipped either way too.
TEST(ClearTiles, APictureDrawnInPiecesLooksAsItWouldWhole) {
    const ScratchFolder folder;
    const Surface picture =
        painted(640, 480, {{10, 20, 200, 100}, {400, 300, 150, 170}, {620, 0, 20, 480}}, {20, 200, 300, 250});
    uint8_t* encoded = nullptr;
    const size_t length = WebPEncodeLosslessRGBA(static_cast<const uint8_t*>(picture->pixels), picture->w,
                                                 picture->h, picture->pitch, &encoded);
    const std::string bytes(reinterpret_cast<const char*>(encoded), length);
    WebPFree(encoded);
    const auto image =
        std::make_shared<stage::Asset>(stage::Asset{"overlay", {bytes.begin(), bytes.end()}, "l"});
    platform::Pieces pieces;
    ASSERT_TRUE(platform::packParts(*picture, pieces)) << "the picture is one that is packed";

    const stage::Rect place{40, 16, 320, 240};
    stage::DrawList list;
    for (const auto& flip : {stage::Transform{1, 0, 0, 1}, stage::Transform{-1, 0, 0, 1},
                             stage::Transform{1, 0, 0, -1}, stage::Transform{-1, 0, 0, -1}}) {
        stage::Sprite sprite{.image = image, .rect = place, .opacity = 0.8f};
        sprite.transform = stage::Transform::translation(place.centre()) * flip *
                           stage::Transform::translation(stage::Vec2{} - place.centre());
        list.push_back(sprite);
    }
    list.back().glow = 0xffcc00;
    for (const int pixelsPerUnit : {2, 1}) {
        const int width = 800 * pixelsPerUnit, height = 480 * pixelsPerUnit;
        platform::Camera(pixelsPerUnit, platform::Holding::Whole)
            .shoot(list, folder.path / "whole.png", width, height);
        platform::Camera(pixelsPerUnit, platform::Holding::Packed)
            .shoot(list, folder.path / "pieces.png", width, height);
        EXPECT_EQ(folder.read("whole.png"), folder.read("pieces.png")) << pixelsPerUnit << " pixels a unit";
    }
}
