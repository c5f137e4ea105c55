#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/easing.h"
#include "stage/geometry.h"

namespace stage {

/// A content file, open for as long as an asset that it does not hold whole lives.
class ContentFile;

/// A file inside a content file, still encoded: a picture, a sound or a font.
struct Asset {
    std::string name;
    /// All of it; or, for one read from its file whenever it is used, enough to know what it is.
    std::vector<std::uint8_t> bytes;
    std::string file;  ///< The file it was read from, for messages; empty if `from` tells it.
    /// For one not held whole: the content file that it is read from whenever it is used, and where.
    std::shared_ptr<const ContentFile> from;
    std::uint64_t at = 0;
    std::uint32_t size = 0, crc = 0;

    bool heldWhole() const { return !from; }
    /// The file it was read from.
    const std::string& fileName() const;
    /// Reads all of one that is not held whole, checksum and all. Throws std::runtime_error, saying why.
    std::vector<std::uint8_t> readWhole() const;
};

/// An asset's bytes for as long as this lives, read from its file if it does not hold them.
class WholeBytes {
public:
    explicit WholeBytes(const Asset& asset)
        : read_(asset.heldWhole() ? std::vector<std::uint8_t>() : asset.readWhole()),
          of_(asset.heldWhole() ? asset.bytes : read_) {}
    WholeBytes(const WholeBytes&) = delete;
    WholeBytes& operator=(const WholeBytes&) = delete;

    const std::uint8_t* data() const { return of_.data(); }
    size_t size() const { return of_.size(); }

private:
    std::vector<std::uint8_t> read_;
    const std::vector<std::uint8_t>& of_;
};
using AssetPtr = std::shared_ptr<const Asset>;

struct Picture {
    AssetPtr image;
    Rect drawn;  ///< Where the image goes, shadows and glows included.
    Rect solid;  ///< The part of it that counts for hits and overlaps.
};

/// 0xRRGGBB.
using Color = std::uint32_t;

/// A text field's look. The text is centred on the clip's origin.
struct TextStyle {
    AssetPtr font;
    float size = 16;
    Color color = 0xffffff;
    std::optional<Color> outline;
    std::string initial;
};

struct FrameRange {
    int first = 1, last = std::numeric_limits<int>::max();

    bool contains(int frame) const { return frame >= first && frame <= last; }
    bool overlaps(FrameRange o) const { return first <= o.last && o.first <= last; }
};

/// A pose at a frame, and the curve by which it is reached from the key before.
struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::InOut;
};

/// Which side of a door or lid a clip is. A side shows only while the keys of the clip around it turn it
/// to the viewer, so that a door swung past edge-on shows its back and never its face mirrored.
enum class Side : std::uint8_t { Both, Front, Back };

/// The least share of its width that a door or lid shows as it turns through edge-on: its edge.
inline constexpr float kEdgeOn = 0.05f;

/// A part that few of many objects have, held apart so that the others do not pay for its room. It reads
/// as its default while unset.
template <class T>
class Seldom {
public:
    Seldom() = default;
    Seldom(T value) : held_(std::make_unique<T>(std::move(value))) {}
    Seldom(const Seldom& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    Seldom(Seldom&&) noexcept = default;
    Seldom& operator=(Seldom other) noexcept {
        held_ = std::move(other.held_);
        return *this;
    }

    bool has_value() const { return held_ != nullptr; }
    const T& operator*() const { return held_ ? *held_ : unset(); }
    const T* operator->() const { return &**this; }
    /// Makes it first if it is unset.
    T& edit() { return held_ ? *held_ : *(held_ = std::make_unique<T>()); }

private:
    static const T& unset() {
        static const T value{};
        return value;
    }
    std::unique_ptr<T> held_;
};

/// What the staging says about a clip. Clips are made from symbols and never change them.
///
/// A symbol of one frame has no timeline of its own: the `on` and `keys` of its children follow the
/// nearest timeline around it.
struct Symbol {
    /// What most clips do without: a room has thousands of clips, and only some hundreds move, go by a
    /// second name or take taps in a shape of their own.
    struct Extras {
        std::string role;    ///< In a wall copy that goes by another name: its name in the close-up.
        std::string copyOf;  ///< For the group that holds a wall copy: the close-up's label.
        std::string source;  ///< "file:line" of its staging.
        std::vector<Key> keys;
        Vec2 pivot;  ///< What `keys` turn and scale around.
        std::map<std::string, int, std::less<>> labels;
        std::vector<int> stops;
        std::optional<FrameRange> cover;  ///< On these frames it takes taps without a handler.
        std::optional<Rect> area;         ///< Stands in for its pictures in hits and overlaps.
        std::optional<Rect> mask;
        Seldom<std::optional<TextStyle>> text;
    };

    std::string name;
    /// The wall behind a close-up: no press reaches it, and no path from outside it finds what it holds.
    /// A hidden one stands for the wall the player is on, and shows only when that is its wall.
    bool backdrop = false;

    Pose pose;
    FrameRange on;  ///< The frames on which it exists.

    int frames = 1;
    bool plays = false;  ///< Starts by itself, where other clips wait on frame 1.
    bool wraps = false;  ///< Frame 1 follows the last frame.

    bool hidden = false;
    bool button = false;  ///< Looks pressed while it is.
    bool ghost = false;   ///< Light, snow and the like: no hits, no bounds.
    Side side = Side::Both;

    std::optional<Picture> picture;
    std::vector<std::shared_ptr<const Symbol>> children;  ///< Back to front.
    Seldom<Extras> extras;

    const std::string& role() const { return extras->role; }
    const std::string& copyOf() const { return extras->copyOf; }
    const std::string& source() const { return extras->source; }
    const std::vector<Key>& keys() const { return extras->keys; }
    Vec2 pivot() const { return extras->pivot; }
    const std::map<std::string, int, std::less<>>& labels() const { return extras->labels; }
    const std::vector<int>& stops() const { return extras->stops; }
    const std::optional<FrameRange>& cover() const { return extras->cover; }
    const std::optional<Rect>& area() const { return extras->area; }
    const std::optional<Rect>& mask() const { return extras->mask; }
    const std::optional<TextStyle>& text() const { return *extras->text; }

    bool answersTo(std::string_view wanted) const {
        return name == wanted || (!role().empty() && role() == wanted);
    }
    /// The offset that `keys` give at a frame, whole or not.
    Pose keyedPose(float frame) const;
};
using SymbolPtr = std::shared_ptr<const Symbol>;

}  // namespace stage
