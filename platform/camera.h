#pragma once

#include <filesystem>

#include "platform/renderer.h"

namespace platform {

/// The game's renderer without a window.
class Camera {
public:
    Camera();

    /// Writes a JPEG if the name ends in .jpg, and a PNG otherwise. Throws if it cannot.
    void shoot(const stage::DrawList& list, const std::filesystem::path& file, int width, int height);

private:
    Surface film_;
    Renderer renderer_;
};

}  // namespace platform
