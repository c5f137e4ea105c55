/*
 * Turns a scrap of SVG into the bytes of an image, together with the places of its visible and its
 * solid part in the drawing's own units. `bake` looks in the cache first, under a hash of what
 * shapes the result, and on a miss has `bakeAfresh` draw, trim and encode the picture and then
 * stores it. `bakePng` shares just the drawing step: it neither trims nor caches. Bad drawings end
 * in a `Mistake` that carries the job's `where`, failed encoders in a plain runtime error.
 */
#include "tools/cook/bake.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

namespace cook {

using namespace stage;

namespace {

constexpr int kRecipe = 2;  // Raise it whenever the same drawing would bake differently.
constexpr int kLongestSide = 4096;
// Alpha up to the first counts as clear margin when trimming; alpha above the second counts as
// solid.
constexpr int kFaintAlpha = 2, kSolidAlpha = 140;

template <class T>
using Owned = std::unique_ptr<T, void (*)(gpointer)>;

// Right and bottom are exclusive.
struct Box {
    int left, top, right, bottom;
    bool empty() const { return right <= left; }
};

/// Straight (not premultiplied) RGBA.
struct Pixels {
    Owned<GdkPixbuf> buffer;

    int width() const { return gdk_pixbuf_get_width(buffer.get()); }
    int height() const { return gdk_pixbuf_get_height(buffer.get()); }
    int stride() const { return gdk_pixbuf_get_rowstride(buffer.get()); }
    guchar* data() const { return gdk_pixbuf_get_pixels(buffer.get()); }

    Box boxAbove(int alpha) const {
        const int w = width(), h = height(), pitch = stride();
        const guchar* pixels = data();
        // Starts inside out, so that a picture without a hit stays empty. A single hit at (3, 4)
        // gives {3, 4, 4, 5}. Rows come in ascending order, so the bottom needs no max.
        Box box{w, h, 0, 0};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (pixels[y * pitch + 4 * x + 3] <= alpha) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
            }
        }
        return box;
    }

    // Gives clear pixels a neighbour's colour, or scaling would mix black into every edge.
    // Returns whether all pixels are opaque.
    bool bleedEdges() const {
        const int w = width(), h = height(), pitch = stride();
        guchar* pixels = data();
        bool opaque = true;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                guchar* pixel = pixels + y * pitch + 4 * x;
                opaque &= pixel[3] >= 250;
                if (pixel[3] != 0) continue;
                // Starting from the clear pixel itself means that a neighbour must have some alpha
                // to win. Filled pixels keep alpha 0, so colour spreads by one pixel and the scan
                // order does not matter.
                const guchar* best = pixel;
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const guchar* neighbour = pixels + ny * pitch + 4 * nx;
                        if (neighbour[3] > best[3]) best = neighbour;
                    }
                }
                if (best != pixel) std::copy_n(best, 3, pixel);
            }
        }
        return opaque;
    }

    std::string save(const char* type, const char* option = nullptr, const char* value = nullptr) const {
        gchar* bytes = nullptr;
        gsize size = 0;
        if (!gdk_pixbuf_save_to_buffer(buffer.get(), &bytes, &size, type, nullptr, option, value, nullptr)) {
            throw std::runtime_error(fmt::format("cannot encode a picture as {}", type));
        }
        // Freed after the returned string has taken its copy.
        const Owned<gchar> owned(bytes, g_free);
        return {bytes, size};
    }

    std::string webp() const {
        WebPConfig config;
        WebPPicture picture;
        WebPMemoryWriter writer;
        WebPMemoryWriterInit(&writer);
        bool encoded = WebPConfigPreset(&config, WEBP_PRESET_DRAWING, 90) && WebPPictureInit(&picture);
        config.method = 1;
        // Both filters cost decoding time at every scene change, and at this quality gain nothing to see.
        config.filter_strength = config.alpha_filtering = 0;
        picture.width = width();
        picture.height = height();
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        encoded =
            encoded && WebPPictureImportRGBA(&picture, data(), stride()) && WebPEncode(&config, &picture);
        // Copied before the writer is cleared; the throw waits until both are released.
        std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&writer);
        if (!encoded) throw std::runtime_error("cannot encode a picture as WebP");
        return bytes;
    }
};

// The region grown to whole pixels, so that pictures drawn together stay in register.
Box pixelBox(const Bake& job) {
    const Rect& r = job.region;
    const float k = job.pixelsPerUnit;
    // The pixel grid starts at the drawing's origin, not at the region's corner: at 2 pixels per
    // unit, x from -1.3 to 1.3 becomes -3 to 3, six pixels wide.
    return {static_cast<int>(std::floor(r.x * k)), static_cast<int>(std::floor(r.y * k)),
            static_cast<int>(std::ceil(r.right() * k)), static_cast<int>(std::ceil(r.bottom() * k))};
}

Pixels draw(const Bake& job) {
    const Box box = pixelBox(job);
    const int width = box.right - box.left, height = box.bottom - box.top;
    // Twice the final limit, since clear margins are still to be cut: 6000 pixels pass here if at
    // most 4096 remain after the trim.
    if (std::max(width, height) > 2 * kLongestSide) throw Mistake(job.where, "this picture is far too large");
    const std::string document = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}">)svg"
        R"svg(<g transform="translate({} {}) scale({})">{}</g></svg>)svg",
        width, height, -box.left, -box.top, job.pixelsPerUnit, job.svg);

    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) {
        const std::string reason = error->message;
        g_error_free(error);
        throw Mistake(job.where, "bad SVG in or before this part: " + reason);
    }
    Pixels pixels{{rsvg_handle_get_pixbuf(handle.get()), g_object_unref}};
    if (!pixels.buffer) throw Mistake(job.where, "this picture cannot be drawn");
    return pixels;
}

Baked bakeAfresh(const Bake& job) {
    const Pixels whole = draw(job);
    Box kept = whole.boxAbove(kFaintAlpha);
    if (kept.empty()) return {};
    const Box solid = whole.boxAbove(kSolidAlpha);
    // One more pixel on each side, where the picture has one, keeps the soft rim that the
    // threshold would cut.
    kept = {std::max(0, kept.left - 1), std::max(0, kept.top - 1), std::min(whole.width(), kept.right + 1),
            std::min(whole.height(), kept.bottom + 1)};
    // Shares its pixels with `whole` instead of copying them, so its stride is that of the wider
    // picture and `bleedEdges` writes into both.
    const Pixels cut{{gdk_pixbuf_new_subpixbuf(whole.buffer.get(), kept.left, kept.top,
                                               kept.right - kept.left, kept.bottom - kept.top),
                      g_object_unref}};
    if (std::max(cut.width(), cut.height()) > kLongestSide)
        throw Mistake(job.where, "this picture is too large");

    // Adds back the offset of the drawn box: with the origin at -3 and 2 pixels per unit, pixel 1
    // lies at (-3 + 1) / 2 = -1.
    const auto inUnits = [origin = pixelBox(job), k = job.pixelsPerUnit](const Box& b) {
        return Rect{(origin.left + b.left) / k, (origin.top + b.top) / k, (b.right - b.left) / k,
                    (b.bottom - b.top) / k};
    };
    const bool opaque = cut.bleedEdges();
    // JPEG has no alpha, so it serves just for opaque pictures. A faint shadow that peaks at alpha
    // 100 has no solid box and reports its visible one.
    return {opaque ? cut.save("jpeg", "quality", "90") : cut.webp(), inUnits(kept),
            inUnits(solid.empty() ? kept : solid)};
}

}  // namespace

Baked bake(const Bake& job, const fs::path& cache) {
    // `where` stays out of the key, so equal drawings in different places share an entry.
    const fs::path file = cache / contentHash(fmt::format("{} {} {} {}", kRecipe, toJson(job.region).dump(),
                                                          job.pixelsPerUnit, job.svg));
    if (fs::exists(file)) {
        const json entry = json::from_msgpack(readFile(file));
        const auto& image = entry.at(0).get_binary();
        return {{image.begin(), image.end()}, rectFromJson(entry.at(1)), rectFromJson(entry.at(2))};
    }
    const Baked baked = bakeAfresh(job);
    std::string entry;
    // The order must match the reading above. Drawings that show nothing are stored too, with an
    // empty image; a `Mistake` leaves no entry.
    json::to_msgpack(
        {json::binary({baked.image.begin(), baked.image.end()}), toJson(baked.drawn), toJson(baked.solid)},
        entry);
    writeFile(file, entry);
    return baked;
}

std::string bakePng(const Bake& job) {
    return draw(job).save("png");
}

}  // namespace cook
