#pragma once

#include <functional>

#include "platform/sdl.h"

namespace platform {

/// Decodes a picture as drawing wants it: ABGR8888 if it has alpha, RGB888 if not, ARGB8888 for what
/// other loaders make. Null, with the reason in `failure`, if it cannot.
Surface decodePicture(const stage::Asset& image, std::string& failure);

/// Rows of a picture as decodePicture lays them out, from `top` down.
struct Band {
    int top, rows;
    const void* pixels;
    int pitch;
};
/// The layout of bands: that of an opaque picture.
inline constexpr Uint32 kBandFormat = SDL_PIXELFORMAT_RGB888;

/// Whether decodeInBands takes the picture: the cook's opaque pictures, the largest it makes.
bool decodesInBands(const stage::Asset& image);
enum class Banded { Decoded, Failed, Unsuited };
/// Decodes the picture a band of rows at a time, handing each to `take` as soon as it is in, so that no
/// whole copy of it need lie beside its texture. The band is `take`'s only until it returns. Unsuited, with
/// nothing taken, if the picture is not one that decodesInBands; Failed, with the reason in `failure`, if it
/// cannot be decoded, perhaps after some bands.
Banded decodeInBands(const stage::Asset& image, const std::function<void(const Band&)>& take,
                     std::string& failure);

}  // namespace platform
