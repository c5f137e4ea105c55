#include "platform/camera.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace platform {
namespace {

Surface blank(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) throw SdlError("cannot make a picture");
    return surface;
}

}  // namespace

Camera::Camera(int pixelsPerUnit)
    : film_(blank(pixelsPerUnit * static_cast<int>(stage::kStageRect.w),
                  pixelsPerUnit * static_cast<int>(stage::kStageRect.h))),
      renderer_(SdlRenderer(SDL_CreateSoftwareRenderer(film_.get()))) {}

void Camera::shoot(const stage::DrawList& list, const std::filesystem::path& file, int width, int height) {
    renderer_.draw(list);
    for (const auto& damage : renderer_.takeDamage()) fmt::print(stderr, "{}\n", damage.line);
    const Surface print = blank(width, height);
    SDL_SoftStretchLinear(film_.get(), nullptr, print.get(), nullptr);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const int failed = file.extension() == ".jpg" ? IMG_SaveJPG(print.get(), file.c_str(), 85)
                                                  : IMG_SavePNG(print.get(), file.c_str());
    if (failed) throw SdlError("cannot write " + file.string());
}

}  // namespace platform
