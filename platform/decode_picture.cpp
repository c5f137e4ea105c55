#include "platform/decode_picture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <algorithm>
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

// Where a JPEG's rows go as they are decoded.
class JpegRows {
public:
    virtual ~JpegRows() = default;
    /// Makes room for the whole picture, or says in `message` why it cannot.
    virtual bool open(int width, int height, char (&message)[JMSG_LENGTH_MAX]) = 0;
    /// How many rows from `y` on may be written before through() is told of them.
    virtual JDIMENSION room(JDIMENSION y) const = 0;
    virtual JSAMPROW row(JDIMENSION y) = 0;
    /// The rows before `end` are in.
    virtual void through(JDIMENSION end) = 0;
};

// Nothing here may need destroying when libjpeg jumps out of a failure: the rows let go of what they hold
// when they are destroyed, after it.
Jpeg readJpeg(const WholeBytes& bytes, const PictureSize& size, JpegErrors& errors, JpegRows& rows) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escape;
    errors.manager.output_message = ignoreWarning;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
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
    if (!rows.open(size.width, size.height, errors.message)) {
        jpeg_destroy_decompress(&info);
        return Jpeg::Failed;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW band[16];
        const JDIMENSION y = info.output_scanline;
        const JDIMENSION count = std::min({JDIMENSION{16}, info.output_height - y, rows.room(y)});
        for (JDIMENSION i = 0; i < count; ++i) band[i] = rows.row(y + i);
        jpeg_read_scanlines(&info, band, count);
        rows.through(info.output_scanline);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Jpeg::Decoded;
}

// Rows straight into a surface of the picture's size.
class IntoSurface : public JpegRows {
public:
    bool open(int width, int height, char (&message)[JMSG_LENGTH_MAX]) override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        if (!surface) std::snprintf(message, sizeof message, "%s", SDL_GetError());
        return surface != nullptr;
    }
    JDIMENSION room(JDIMENSION) const override { return JDIMENSION(-1); }
    JSAMPROW row(JDIMENSION y) override {
        return static_cast<JSAMPLE*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    }
    void through(JDIMENSION) override {}

    Surface surface;
};

// Rows a band at a time into a buffer of one band, each band handed on once it is full.
class InBands : public JpegRows {
public:
    explicit InBands(const std::function<void(const Band&)>& take) : take_(take) {}
    bool open(int width, int height, char (&)[JMSG_LENGTH_MAX]) override {
        pitch_ = width * 4;
        height_ = height;
        buffer_.resize(static_cast<size_t>(pitch_) * std::min(height, kBandRows));
        return true;
    }
    JDIMENSION room(JDIMENSION y) const override { return kBandRows - y % kBandRows; }
    JSAMPROW row(JDIMENSION y) override { return buffer_.data() + (y % kBandRows) * pitch_; }
    void through(JDIMENSION end) override {
        if (end == handed_ || (static_cast<int>(end) != height_ && end % kBandRows != 0)) return;
        const int top = static_cast<int>(handed_);
        take_({top, static_cast<int>(end) - top, buffer_.data(), pitch_});
        handed_ = end;
    }

private:
    static constexpr int kBandRows = 64;
    const std::function<void(const Band&)>& take_;
    std::vector<JSAMPLE> buffer_;
    int pitch_ = 0, height_ = 0;
    JDIMENSION handed_ = 0;
};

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
        IntoSurface rows;
        const Jpeg read = readJpeg(bytes, size, errors, rows);
        if (read == Jpeg::Failed) throw std::runtime_error(errors.message);
        if (read == Jpeg::Decoded) return std::move(rows.surface);
    }
    return decodeBySdl(bytes, format);
}

std::string failureOf(const Asset& image, const char* why) {
    return fmt::format("cannot load {}: the picture {} cannot be decoded: {}", image.fileName(), image.name,
                       why);
}

}  // namespace

// Only the three formats that the cook writes are decoded, and only once the header has shown a size that
// fits in memory.
Surface decodePicture(const Asset& image, std::string& failure) {
    try {
        return decode(image);
    } catch (const std::runtime_error& error) {
        failure = failureOf(image, error.what());
        return nullptr;
    }
}

bool decodesInBands(const Asset& image) {
    try {
        return checkPicture(image).format == PictureFormat::Jpeg;
    } catch (const std::runtime_error&) {
        return false;  // Its decoding says why.
    }
}

Banded decodeInBands(const Asset& image, const std::function<void(const Band&)>& take, std::string& failure) {
    try {
        const PictureSize size = checkPicture(image);
        if (size.format != PictureFormat::Jpeg) return Banded::Unsuited;
        const WholeBytes bytes(image);
        JpegErrors errors;
        InBands rows(take);
        const Jpeg read = readJpeg(bytes, size, errors, rows);
        if (read == Jpeg::NotOurs) return Banded::Unsuited;
        if (read == Jpeg::Decoded) return Banded::Decoded;
        failure = failureOf(image, errors.message);
    } catch (const std::runtime_error& error) {
        failure = failureOf(image, error.what());
    }
    return Banded::Failed;
}

}  // namespace platform
