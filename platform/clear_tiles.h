#pragma once

#include <vector>

#include "platform/sdl.h"

namespace platform {

/// Part of a picture held apart from the rest.
struct Piece {
    SDL_Rect whole;   ///< Where it lies in the whole picture.
    SDL_Rect packed;  ///< What it is drawn from in the packed picture: the same pixels, or one of its colour.
};

/// A picture held without the parts of it that draw nothing. Empty if it is held whole.
struct Pieces {
    int width = 0, height = 0;  ///< Of the whole picture.
    std::vector<Piece> pieces;

    bool empty() const { return pieces.empty(); }
};

/// The square tiles that the clear parts of a picture are found in, in pixels.
inline constexpr int kTile = 32;

/// Part of a picture that filtering draws something from.
struct Part {
    SDL_Rect rect;
    bool solid = false;  ///< All of one colour, as is all that filtering reaches from it.
    Uint32 colour = 0;
};

/// Of a picture with alpha, the tiles that linear filtering can draw anything from: those with a pixel that
/// is not fully clear in them or beside them. Runs of them along each row of tiles, of one colour or not;
/// runs of one colour that lie under each other alike are joined, and so are the rest if `joined`.
std::vector<Part> partsOf(const SDL_Surface& picture, bool joined);

/// The parts of the picture that draw something, packed in one smaller picture, each with a margin of the
/// texels around it (the edge's own at the picture's edge) so that filtering at its edge samples what the
/// whole would; a part of one colour is drawn from a few texels of it. Null, and no pieces, unless the
/// picture has alpha and that saves enough to be worth its draws.
Surface packParts(const SDL_Surface& picture, Pieces& pieces);

}  // namespace platform
