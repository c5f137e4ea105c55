#include "platform/camera.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/encode.h>

#include <fstream>

namespace platform {
namespace {

Surface blank(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) throw SdlError("cannot make a picture");
    return surface;
}

// Lossy, for pages that a player downloads: as small as the lettering of a clue allows, still reading. The
// slowest method packs best, which is worth its time for pictures made once.
bool saveWebP(const SDL_Surface& print, const std::filesystem::path& file) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    bool encoded = WebPConfigPreset(&config, WEBP_PRESET_PICTURE, 60) && WebPPictureInit(&picture);
    config.method = 6;
    picture.width = print.w;
    picture.height = print.h;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // The print is 0x00RRGGBB a pixel, which lies in memory as blue, green, red and a spare byte.
    encoded = encoded &&
              WebPPictureImportBGRX(&picture, static_cast<const uint8_t*>(print.pixels), print.pitch) &&
              WebPEncode(&config, &picture);
    std::ofstream out(file, std::ios::binary);
    encoded = encoded &&
              out.write(reinterpret_cast<const char*>(writer.mem), static_cast<std::streamsize>(writer.size));
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return encoded && out.flush();
}

}  // namespace

Camera::Camera(int pixelsPerUnit, Holding holding)
    : film_(blank(pixelsPerUnit * static_cast<int>(stage::kStageRect.w),
                  pixelsPerUnit * static_cast<int>(stage::kStageRect.h))),
      renderer_(SdlRenderer(SDL_CreateSoftwareRenderer(film_.get())), {}, holding) {}

void Camera::shoot(const stage::DrawList& list, const std::filesystem::path& file, int width, int height) {
    renderer_.draw(list);
    for (const auto& damage : renderer_.takeDamage()) fmt::print(stderr, "{}\n", damage.line);
    const Surface print = blank(width, height);
    SDL_SoftStretchLinear(film_.get(), nullptr, print.get(), nullptr);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (file.extension() == ".webp") {
        if (!saveWebP(*print, file)) throw std::runtime_error("cannot write " + file.string());
        return;
    }
    const int failed = file.extension() == ".jpg" ? IMG_SaveJPG(print.get(), file.c_str(), 85)
                                                  : IMG_SavePNG(print.get(), file.c_str());
    if (failed) throw SdlError("cannot write " + file.string());
}

}  // namespace platform
