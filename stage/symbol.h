#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/easing.h"
#include "stage/geometry.h"

namespace stage {

/// A file inside a content file, still encoded: a picture, a sound or a font.
struct Asset {
    std::string name;
    /// All of it; or, for one read from its file whenever it is used, enough to know what it is.
    std::vector<std::uint8_t> bytes;
    std::string file;  ///< The file it was read from, for messages.
    /// Reads all of one that is not held whole. Throws std::runtime_error, saying why.
    std::function<std::vector<std::uint8_t>()> readWhole;
};

/// An asset's bytes for as long as this lives, read from its file if it does not hold them.
class WholeBytes {
public:
    explicit WholeBytes(const Asset& asset)
        : read_(asset.readWhole ? asset.readWhole() : std::vector<std::uint8_t>()),
          of_(asset.readWhole ? read_ : asset.bytes) {}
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
enum class Side { Both, Front, Back };

/// The least share of its width that a door or lid shows as it turns through edge-on: its edge.
inline constexpr float kEdgeOn = 0.05f;

/// What the staging says about a clip. Clips are made from symbols and never change them.
///
/// A symbol of one frame has no timeline of its own: the `on` and `keys` of its children follow the
/// nearest timeline around it.
struct Symbol {
    std::string name;
    std::string role;    ///< In a wall copy that goes by another name: its name in the close-up.
    std::string copyOf;  ///< For the group that holds a wall copy: the close-up's label.
    /// The wall behind a close-up: no press reaches it, and no path from outside it finds what it holds.
    /// A hidden one stands for the wall the player is on, and shows only when that is its wall.
    bool backdrop = false;
    std::string source;  ///< "file:line" of its staging.

    Pose pose;
    FrameRange on;  ///< The frames on which it exists.
    std::vector<Key> keys;
    Vec2 pivot;  ///< What `keys` turn and scale around.

    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<int> stops;
    bool plays = false;  ///< Starts by itself, where other clips wait on frame 1.
    bool wraps = false;  ///< Frame 1 follows the last frame.

    bool hidden = false;
    bool button = false;              ///< Looks pressed while it is.
    bool ghost = false;               ///< Light, snow and the like: no hits, no bounds.
    std::optional<FrameRange> cover;  ///< On these frames it takes taps without a handler.
    std::optional<Rect> area;         ///< Stands in for its pictures in hits and overlaps.
    std::optional<Rect> mask;
    Side side = Side::Both;

    std::optional<Picture> picture;
    std::optional<TextStyle> text;
    std::vector<std::shared_ptr<const Symbol>> children;  ///< Back to front.

    bool answersTo(std::string_view wanted) const {
        return name == wanted || (!role.empty() && role == wanted);
    }
    /// The offset that `keys` give at a frame, whole or not.
    Pose keyedPose(float frame) const;
};
using SymbolPtr = std::shared_ptr<const Symbol>;

}  // namespace stage
