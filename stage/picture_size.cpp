/*
 * Finds a picture's format and size from its header bytes. checkPicture() chooses a parser by the
 * signature, and the parsers read through Bytes, which throws at the end of the data instead of
 * reading past it. The size limits are applied once, to whatever the parser returned.
 */
#include "stage/picture_size.h"

#include <fmt/format.h>

#include <stdexcept>

namespace stage {
namespace {

// Keeps a reference, so the vector must outlive it.
class Bytes {
public:
    explicit Bytes(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // Text reaching past the end is a mismatch, not an error, so signatures can be tried on short
    // data. The cast matters because char may be signed, and 0x89 would then compare as negative.
    bool has(size_t at, std::string_view text) const {
        return at + text.size() <= bytes_.size() &&
               std::equal(text.begin(), text.end(), bytes_.begin() + at,
                          [](char c, std::uint8_t byte) { return static_cast<std::uint8_t>(c) == byte; });
    }
    // The bytes 01 02 read as 258 here and as 513 in little(). Four bytes are the most that fit.
    std::uint32_t big(size_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byte(at + i);
        return value;
    }
    std::uint32_t little(size_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = value << 8 | byte(at + i);
        return value;
    }
    std::uint8_t byte(size_t at) const {
        if (at >= bytes_.size()) throw std::runtime_error("its header is cut short");
        return bytes_[at];
    }
    size_t size() const { return bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
};

PictureSize pngSize(const Bytes& png) {
    // The signature takes 8 bytes and the chunk length 4, so the type is at 12. A size too big for
    // int turns negative and fails the check for less than 1.
    if (!png.has(12, "IHDR")) throw std::runtime_error("its header is damaged");
    return {PictureFormat::Png, static_cast<int>(png.big(16, 4)), static_cast<int>(png.big(20, 4))};
}

// The size is in the first start-of-frame segment; the segments before it are skipped by their lengths.
PictureSize jpegSize(const Bytes& jpeg) {
    // Starts behind the two-byte start marker.
    for (size_t at = 2;;) {
        if (jpeg.byte(at) != 0xff) throw std::runtime_error("its header is damaged");
        const std::uint8_t marker = jpeg.byte(at + 1);
        if (marker == 0xff) {
            // Extra 0xff bytes may pad a marker; one step on, the next is tried as its start.
            ++at;
        } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            // These markers stand alone, with no length behind them.
            at += 2;
        } else if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // C4, C8 and CC lie in this range but are not frame headers. Marker, length and
            // precision take 5 bytes, then comes the height before the width.
            return {PictureFormat::Jpeg, static_cast<int>(jpeg.big(at + 7, 2)),
                    static_cast<int>(jpeg.big(at + 5, 2))};
        } else {
            // The length counts its own two bytes but not the marker: 16 moves on by 18. The
            // position always grows, so the loop ends at a frame header or with an exception.
            at += 2 + jpeg.big(at + 2, 2);
        }
    }
}

PictureSize webpSize(const Bytes& webp) {
    if (webp.has(12, "VP8 ")) {
        if (!webp.has(23, "\x9d\x01\x2a")) throw std::runtime_error("its header is damaged");
        // The upper two bits of each number hold a scaling hint, not size.
        return {PictureFormat::WebP, static_cast<int>(webp.little(26, 2) & 0x3fff),
                static_cast<int>(webp.little(28, 2) & 0x3fff)};
    }
    if (webp.has(12, "VP8L")) {
        // Width and height are packed as 14 bits each, both stored less one.
        const std::uint32_t bits = webp.little(21, 4);
        return {PictureFormat::WebP, static_cast<int>((bits & 0x3fff) + 1),
                static_cast<int>((bits >> 14 & 0x3fff) + 1)};
    }
    if (webp.has(12, "VP8X")) {
        return {PictureFormat::WebP, static_cast<int>(webp.little(24, 3) + 1),
                static_cast<int>(webp.little(27, 3) + 1)};
    }
    throw std::runtime_error("its header is damaged");
}

}  // namespace

PictureSize checkPicture(const Asset& image) {
    const Bytes bytes(image.bytes);
    const PictureSize size = bytes.has(0, "\x89PNG\r\n\x1a\n") ? pngSize(bytes)
                             : bytes.has(0, "\xff\xd8")        ? jpegSize(bytes)
                             : bytes.has(0, "RIFF") && bytes.has(8, "WEBP")
                                 ? webpSize(bytes)
                                 : throw std::runtime_error("it is no PNG, JPEG or WebP picture");
    // The sides are checked before the product, which bounds it to 8192 * 8192. 8192 by 2048 just
    // passes the pixel limit; 8192 by 2049 does not.
    if (size.width < 1 || size.height < 1 || size.width > PictureSize::kLongestSide ||
        size.height > PictureSize::kLongestSide ||
        static_cast<long>(size.width) * size.height > PictureSize::kMostPixels) {
        throw std::runtime_error(
            fmt::format("it is {} by {} pixels, where {} a side and {} in all are the most", size.width,
                        size.height, PictureSize::kLongestSide, PictureSize::kMostPixels));
    }
    return size;
}

}  // namespace stage
