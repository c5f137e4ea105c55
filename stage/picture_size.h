#pragma once

#include "stage/symbol.h"

namespace stage {

enum class PictureFormat { Png, Jpeg, WebP };

/// What a picture's header says, read without decoding it.
struct PictureSize {
    /// Larger than any picture the game draws, and small enough that decoding one cannot exhaust memory.
    static constexpr int kLongestSide = 8192;
    static constexpr long kMostPixels = 16 << 20;

    PictureFormat format;
    int width = 0, height = 0;
};

/// Throws std::runtime_error, saying why, unless the asset is a PNG, JPEG or WebP picture within the
/// limits.
PictureSize checkPicture(const Asset& image);

}  // namespace stage
