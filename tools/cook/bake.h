#pragma once

#include "tools/cook/node.h"

namespace cook {

/// A still drawing to be turned into an image.
struct Bake {
    std::string where;
    std::string svg;
    stage::Rect region;  ///< What is drawn; clear margins are cut off afterwards.
    float pixelsPerUnit = 2;
};

struct Baked {
    std::string image;  ///< JPEG if it is opaque, WebP if not; empty if nothing shows.
    stage::Rect drawn, solid;
};

/// Takes the image from the cache, or draws it and leaves it there.
Baked bake(const Bake& job, const fs::path& cache);

/// The whole region as a PNG file's bytes.
std::string bakePng(const Bake& job);

}  // namespace cook
