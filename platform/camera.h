#pragma once

#include <filesystem>

#include "platform/renderer.h"

namespace platform {

/// The game's renderer without a window.
class Camera {
public:
    /// It draws at this many pixels a stage unit and scales the result to each shot's size. Pictures are
    /// baked at 2; 1 is four times as fast. It holds pictures whole unless told otherwise, as it draws them
    /// scaled on whole pixels only.
    explicit Camera(int pixelsPerUnit = 2, Holding holding = Holding::Whole);

    /// Writes a JPEG if the name ends in .jpg, a WebP picture if it ends in .webp, and a PNG otherwise.
    /// Throws if it cannot.
    void shoot(const stage::DrawList& list, const std::filesystem::path& file, int width, int height);

private:
    Surface film_;
    Renderer renderer_;
};

}  // namespace platform
