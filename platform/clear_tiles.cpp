#include "platform/clear_tiles.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

namespace platform {

namespace {

// Each piece is one more copy to draw, and a margin around it to hold: a picture is packed only if that
// saves at least this many bytes, and a quarter of it.
constexpr size_t kWorthSaving = 256 << 10;
// Packed pictures are made no wider than this unless the whole is: a texture size that even small GLs take.
constexpr int kWidest = 2048;

const Uint32* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
}

Uint32* rowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// What a tile is, from the pixels that filtering reaches from it.
struct Tile {
    bool shows, solid;
    Uint32 colour;
};

// Of a band of rows, with a row of margin above and below: by column, the alpha of all its pixels together,
// and the bits in which any of them differs from the first. Plain bitwise sums, which the compiler runs
// several columns at a time.
void scanBand(const SDL_Surface& picture, int first, int end, Uint32* __restrict shown,
              Uint32* __restrict differs, Uint32* __restrict colour) {
    const int width = picture.w;
    const Uint32 alpha = picture.format->Amask;
    std::copy_n(rowOf(picture, first), width, colour);
    std::fill_n(shown, width, 0);
    std::fill_n(differs, width, 0);
    for (int y = first; y < end; ++y) {
        const Uint32* __restrict row = rowOf(picture, y);
        for (int x = 0; x < width; ++x) {
            shown[x] |= row[x] & alpha;
            differs[x] |= row[x] ^ colour[x];
        }
    }
}

// Row by row of tiles.
std::vector<Tile> tilesOf(const SDL_Surface& picture) {
    const int width = picture.w, height = picture.h;
    const int across = (width + kTile - 1) / kTile;
    std::vector<Uint32> shown(width), differs(width), colour(width);
    std::vector<Tile> tiles;
    for (int top = 0; top < height; top += kTile) {
        scanBand(picture, std::max(0, top - 1), std::min(height, top + kTile + 1), shown.data(),
                 differs.data(), colour.data());
        for (int tile = 0; tile < across; ++tile) {
            const int first = std::max(0, tile * kTile - 1), end = std::min(width, tile * kTile + kTile + 1);
            Tile made{false, true, colour[first]};
            for (int x = first; x < end; ++x) {
                made.shows |= shown[x] != 0;
                made.solid &= differs[x] == 0 && colour[x] == made.colour;
            }
            tiles.push_back(made);
        }
    }
    return tiles;
}

std::vector<Part> partsFrom(const std::vector<Tile>& tiles, int width, int height, bool joined) {
    const int across = (width + kTile - 1) / kTile;
    std::vector<Part> parts;
    // The part that ends on the tile row above, by its first tile.
    std::vector<int> above(across, -1), here(across);
    for (int top = 0; top < height; top += kTile) {
        const Tile* row = &tiles[static_cast<size_t>(top / kTile) * across];
        const int bottom = std::min(height, top + kTile);
        std::ranges::fill(here, -1);
        for (int tile = 0; tile < across;) {
            const Tile kind = row[tile];
            int end = tile + 1;
            const auto alike = [&](const Tile& next) {
                return next.shows && next.solid == kind.solid && (!kind.solid || next.colour == kind.colour);
            };
            while (kind.shows && end < across && alike(row[end])) ++end;
            if (kind.shows) {
                const Part run{{tile * kTile, top, std::min(width, end * kTile) - tile * kTile, bottom - top},
                               kind.solid,
                               kind.solid ? kind.colour : 0};
                const int part = above[tile];
                if (part >= 0 && (joined || run.solid) && parts[part].rect.w == run.rect.w &&
                    parts[part].solid == run.solid && parts[part].colour == run.colour) {
                    parts[part].rect.h += run.rect.h;
                    here[tile] = part;
                } else {
                    here[tile] = static_cast<int>(parts.size());
                    parts.push_back(run);
                }
            }
            tile = end;
        }
        std::swap(above, here);
    }
    return parts;
}

// Shelf by shelf, tallest first, in a picture as wide as the whole and its margins.
std::vector<SDL_Point> shelve(const std::vector<SDL_Rect>& rects, int width, int& height) {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t rect) { return rects[rect].h; });
    std::vector<SDL_Point> places(rects.size());
    int x = 0, y = 0, shelf = 0;
    for (const size_t rect : order) {
        const auto [w, h] = std::pair(rects[rect].w + 2, rects[rect].h + 2);
        if (x + w > width) {
            y += shelf;
            x = shelf = 0;
        }
        places[rect] = {x + 1, y + 1};
        x += w;
        shelf = std::max(shelf, h);
    }
    height = y + shelf;
    return places;
}

// The pieces of the parts, the copied ones placed on shelves and the solid ones on a texel of their colour.
std::vector<Piece> place(const std::vector<Part>& parts, int width, int& height) {
    std::vector<SDL_Rect> rects;
    std::map<Uint32, size_t> colours;  ///< The rect of each colour's texel.
    for (const Part& part : parts) {
        if (!part.solid)
            rects.push_back(part.rect);
        else if (colours.try_emplace(part.colour, rects.size()).second)
            rects.push_back({0, 0, 1, 1});
    }
    const std::vector<SDL_Point> places = shelve(rects, width, height);
    std::vector<Piece> pieces;
    size_t next = 0;
    for (const Part& part : parts) {
        const size_t rect = part.solid ? colours.at(part.colour) : next;
        if (!part.solid || rect == next) ++next;
        pieces.push_back({part.rect, {places[rect].x, places[rect].y, rects[rect].w, rects[rect].h}});
    }
    return pieces;
}

}  // namespace

std::vector<Part> partsOf(const SDL_Surface& picture, bool joined) {
    return partsFrom(tilesOf(picture), picture.w, picture.h, joined);
}

Surface packParts(const SDL_Surface& picture, Pieces& pieces) {
    pieces = {};
    const size_t whole = static_cast<size_t>(picture.w) * picture.h * 4;
    if (!picture.format->Amask || picture.format->BytesPerPixel != 4 || whole < kWorthSaving) return nullptr;
    // Joined parts are fewer to draw, but of mixed heights, which shelves hold less tightly; and a picture
    // wider than the whole may hold runs side by side that would each fill a shelf of its width.
    const std::vector<Tile> tiles = tilesOf(picture);
    const std::vector<Part> joined = partsFrom(tiles, picture.w, picture.h, true);
    if (joined.empty()) return nullptr;  // Nothing shows: seldom, and cheap to draw whole.
    const std::vector<Part> rows = partsFrom(tiles, picture.w, picture.h, false);
    std::vector<Piece> placed;
    int width = 0, height = 0;
    for (const int wider : {4, 5, 6, 8}) {
        const int tried = std::max(picture.w + 2, std::min(picture.w * wider / 4 + 2, kWidest));
        for (const std::vector<Part>* parts : {&joined, &rows}) {
            int tall = 0;
            std::vector<Piece> laid = place(*parts, tried, tall);
            if (placed.empty() || static_cast<long>(tried) * tall < static_cast<long>(width) * height) {
                placed = std::move(laid);
                width = tried;
                height = tall;
            }
        }
    }
    const size_t packedBytes = static_cast<size_t>(width) * height * 4;
    if (packedBytes + kWorthSaving > whole || packedBytes > whole / 4 * 3) return nullptr;

    Surface packed(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!packed) return nullptr;  // Kept whole, as if not worth it.
    for (const Piece& piece : placed) {
        // A solid piece's texel, and its margin, are the colour of its part's first pixel, as all its pixels.
        const SDL_Rect from{piece.whole.x, piece.whole.y, piece.packed.w, piece.packed.h};
        const int left = std::max(from.x - 1, 0), right = std::min(from.x + from.w, picture.w - 1);
        for (int y = -1; y <= from.h; ++y) {
            const Uint32* source = rowOf(picture, std::clamp(from.y + y, 0, picture.h - 1));
            Uint32* to = rowOf(*packed, piece.packed.y + y) + piece.packed.x;
            to[-1] = source[left];
            std::memcpy(to, source + from.x, static_cast<size_t>(from.w) * 4);
            to[from.w] = source[right];
        }
    }
    pieces = {picture.w, picture.h, std::move(placed)};
    return packed;
}

}  // namespace platform
