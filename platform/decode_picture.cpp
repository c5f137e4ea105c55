#include "platform/decode_picture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>

#include "stage/picture_size.h"

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace platform {

using namespace stage;

namespace {

// JPEG and WebP, the cook's own, are decoded straight into the layout of their texture, with no copy of
// the picture in another layout and no copy of its bytes beside it.

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void escape(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

void ignoreWarning(j_common_ptr) {}

enum class Jpeg { Decoded, Failed, NotOurs };

// Nothing here may need destroying when libjpeg jumps out of a failure: the surface is freed by hand.
Jpeg readJpeg(const WholeBytes& bytes, const PictureSize& size, JpegErrors& errors, SDL_Surface*& decoded) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escape;
    errors.manager.output_message = ignoreWarning;
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return Jpeg::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 3 && info.num_components != 1) {  // CMYK, which SDL_image knows.
        jpeg_destroy_decompress(&info);
        return Jpeg::NotOurs;
    }
    info.out_color_space = JCS_EXT_BGRX;  // RGB888 as it lies in memory.
    jpeg_start_decompress(&info);
    if (info.output_width != static_cast<JDIMENSION>(size.width) ||
        info.output_height != static_cast<JDIMENSION>(size.height)) {
        std::snprintf(errors.message, sizeof errors.message, "its frame is not the size its header says");
        jpeg_destroy_decompress(&info);
        return Jpeg::Failed;
    }
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        std::snprintf(errors.message, sizeof errors.message, "%s", SDL_GetError());
        jpeg_destroy_decompress(&info);
        return Jpeg::Failed;
    }
    auto* const pixels = static_cast<JSAMPLE*>(surface->pixels);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + (info.output_scanline + i) * surface->pitch;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    decoded = surface;
    return Jpeg::Decoded;
}

Surface decodeWebP(const WholeBytes& bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK)
        throw std::runtime_error("its header cannot be read");
    Surface surface(SDL_CreateRGBSurfaceWithFormat(
        0, features.width, features.height, 32,
        features.has_alpha ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB888));
    if (!surface) throw std::runtime_error(SDL_GetError());
    auto* const pixels = static_cast<uint8_t*>(surface->pixels);
    const size_t size = static_cast<size_t>(surface->pitch) * surface->h;
    const uint8_t* made = features.has_alpha
                              ? WebPDecodeRGBAInto(bytes.data(), bytes.size(), pixels, size, surface->pitch)
                              : WebPDecodeBGRAInto(bytes.data(), bytes.size(), pixels, size, surface->pitch);
    if (!made) throw std::runtime_error("its pixels are damaged");
    return surface;
}

Surface decodeBySdl(const WholeBytes& bytes, PictureFormat format) {
    static constexpr const char* kTypes[] = {"PNG", "JPG", "WEBP"};
    Surface decoded(IMG_LoadTyped_RW(streamOf(bytes), 1, kTypes[static_cast<int>(format)]));
    if (!decoded) throw std::runtime_error(IMG_GetError());
    if (decoded->format->format == SDL_PIXELFORMAT_ABGR8888) return decoded;
    return Surface(SDL_ConvertSurfaceFormat(
        decoded.get(), decoded->format->Amask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0));
}

Surface decode(const Asset& image) {
    const PictureSize size = checkPicture(image);
    const PictureFormat format = size.format;
    const WholeBytes bytes(image);
    if (format == PictureFormat::WebP) return decodeWebP(bytes);
    if (format == PictureFormat::Jpeg) {
        JpegErrors errors;
        SDL_Surface* decoded = nullptr;
        const Jpeg read = readJpeg(bytes, size, errors, decoded);
        if (read == Jpeg::Failed) throw std::runtime_error(errors.message);
        if (read == Jpeg::Decoded) return Surface(decoded);
    }
    return decodeBySdl(bytes, format);
}

}  // namespace

// Only the three formats that the cook writes are decoded, and only once the header has shown a size that
// fits in memory.
Surface decodePicture(const Asset& image, std::string& failure) {
    try {
        return decode(image);
    } catch (const std::runtime_error& error) {
        failure = fmt::format("cannot load {}: the picture {} cannot be decoded: {}", image.file, image.name,
                              error.what());
        return nullptr;
    }
}

}  // namespace platform
