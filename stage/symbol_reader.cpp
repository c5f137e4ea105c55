/*
 * Turns a staging tree into a tree of Symbols, checking every field it reads on the way. clip()
 * makes one Symbol, has readFields() fill it, and then calls itself for the children. The small
 * readers at the top either return a checked value or throw BadField, which clip() rethrows as a
 * std::runtime_error that says which clip was at fault. Fonts and pictures are looked up in
 * archive_, and pictures that passed their check are remembered in pictures_. That memory and the
 * count in clips_ are shared by all the clips that one reader reads.
 */
#include "stage/symbol_reader.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cmath>

#include "stage/picture_size.h"

namespace stage {

using Value = Tree::Value;

namespace {

// Real rooms hold a few thousand clips, and a tap looks at every one of them.
constexpr size_t kMostClips = 30'000;
// A clip that waits for a player who lingers runs several minutes at 30 frames a second.
constexpr int kMostFrames = 20'000;
constexpr double kFarthest = 1e6;  // Stage units, and times the size.

/// A field that is not what it must be; the clip that holds it is added on the way out.
struct BadField : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw BadField(fmt::format(format, std::forward<Args>(args)...));
}

// A `size` of 0 accepts a list of any length, an empty one included. With a size given, callers
// may index the list up to it without a further check.
Value list(Value j, std::string_view field, size_t size = 0) {
    if (!j.isList() || (size && j.size() != size)) {
        refuse("\"{}\" must be a list{}, not {}", field, size ? fmt::format(" of {}", size) : "", j.shown());
    }
    return j;
}

float number(Value j, std::string_view field) {
    if (!j.isNumber()) refuse("\"{}\" must hold numbers, not {}", field, j.shown());
    const double value = j.number();
    // Tested as a double, before the cast, so that the limit applies to the value as written and
    // neither NaN nor infinity gets into a pose or a rectangle.
    if (!std::isfinite(value) || std::abs(value) > kFarthest)
        refuse("\"{}\" holds {}, out of range", field, value);
    return static_cast<float>(value);
}

int whole(Value j, std::string_view field, int least, int most) {
    // NAN stands in for anything that is not a number. It fails every comparison, so the negated
    // test below refuses it with the same message as 2.5 or a value out of range. Written the
    // other way round, as `value < least || value > most`, the range test would let it through.
    // The cast to int comes last because it is defined only for values that fit.
    const double value = j.isNumber() ? j.number() : NAN;
    if (!(value >= least && value <= most && value == std::floor(value))) {
        refuse("\"{}\" holds {}, where a whole number from {} to {} belongs", field, j.shown(), least, most);
    }
    return static_cast<int>(value);
}

bool flag(Value j, std::string_view field) {
    if (!j.isBoolean()) refuse("\"{}\" must be true or false, not {}", field, j.shown());
    return j.boolean();
}

std::string_view text(Value j, std::string_view field) {
    if (!j.isText()) refuse("\"{}\" must be a text, not {}", field, j.shown());
    return j.text();
}

Value table(Value j, std::string_view field) {
    if (!j.isTable()) refuse("\"{}\" must be a table, not {}", field, j.shown());
    return j;
}

Vec2 vec(Value j, std::string_view field) {
    list(j, field, 2);
    return {number(j[0], field), number(j[1], field)};
}

Rect rect(Value j, std::string_view field) {
    list(j, field, 4);
    return {number(j[0], field), number(j[1], field), number(j[2], field), number(j[3], field)};
}

// Six numbers in one flat list: two pairs, then two single values. The length is checked before
// any of them is indexed.
Pose pose(Value j, std::string_view field) {
    list(j, field, 6);
    return {{number(j[0], field), number(j[1], field)},
            {number(j[2], field), number(j[3], field)},
            number(j[4], field),
            number(j[5], field)};
}

// Both ends count, so [5, 5] is one frame. The limit is INT_MAX and not the clip's own `frames`,
// because `on` may follow the timeline of a clip further out, whose length is not known here.
FrameRange range(Value j, std::string_view field) {
    list(j, field, 2);
    const FrameRange range{whole(j[0], field, 1, INT_MAX), whole(j[1], field, 1, INT_MAX)};
    if (range.last < range.first)
        refuse("\"{}\" runs backwards, from {} to {}", field, range.first, range.last);
    return range;
}

// Works on a symbol that is only partly read: with a name and a source it gives "the clip door
// (room:12)", and with neither it gives `what` alone.
std::string describe(const Symbol& symbol, const std::string& what) {
    std::string who = symbol.name.empty() ? what : "the clip " + symbol.name;
    return symbol.source().empty() ? who : fmt::format("{} ({})", who, symbol.source());
}

// Each key is a list of frame, pose and curve. Frames must rise strictly, so 10 after 10 is
// refused: Symbol::keyedPose() takes the first key past a frame as the next one and the key before
// it as the previous, which holds only in that order. ExpoOut is the highest curve number
// accepted, so a curve placed after it in Ease needs a new limit here.
std::vector<Key> keys(Value j, std::string_view field) {
    std::vector<Key> keys;
    for (const Value key : list(j, field)) {
        list(key, field, 3);
        keys.push_back({whole(key[0], field, 1, kMostFrames), pose(key[1], field),
                        static_cast<Ease>(whole(key[2], field, 0, static_cast<int>(Ease::ExpoOut)))});
        if (keys.size() > 1 && keys.back().frame <= keys[keys.size() - 2].frame)
            refuse("\"{}\" must be in the order of their frames", field);
    }
    return keys;
}

}  // namespace

SymbolPtr SymbolReader::clip(Value j, const std::string& what) {
    // Counted before anything is read or allocated for the clip. The count is not reset here, so
    // it adds up over the whole recursion.
    if (++clips_ > kMostClips)
        throw std::runtime_error(fmt::format("it holds more than {} clips", kMostClips));
    auto symbol = std::make_shared<Symbol>();
    std::optional<Value> children;
    try {
        if (!j.isTable()) refuse("it must be a table, not {}", j.shown());
        readFields(j, *symbol);
        // Only the shape of the list is checked here. The children are read after the try block,
        // when this clip's name and source are known and can be used to describe them.
        if (const auto found = j.find("children")) children = list(*found, "children");
    } catch (const BadField& error) {
        throw std::runtime_error(fmt::format("{}: {}", describe(*symbol, what), error.what()));
    }
    if (children) {
        // Unnamed clips are told by the nearest one that has a name, or by their place in the staging.
        const bool unnamedInside = symbol->name.empty() && what.starts_with("a clip inside");
        // Below a clip named door, an unnamed child is "a clip inside the clip door". Its own
        // unnamed children get the same words again, so the text does not grow with the depth.
        const std::string inside = unnamedInside ? what : "a clip inside " + describe(*symbol, what);
        symbol->children.reserve(children->size());
        for (const Value child : *children) symbol->children.push_back(clip(child, inside));
    }
    return symbol;
}

AssetPtr SymbolReader::entry(std::string_view name) const {
    const auto found = archive_.find(name);
    if (found == archive_.end()) throw std::runtime_error(fmt::format("the entry {} is missing", name));
    return found->second;
}

namespace {

// In the order they are read, since some are checked against others: labels and stops against frames.
enum Field {
    kName,
    kSource,
    kRole,
    kCopyOf,
    kBackdrop,
    kPose,
    kOn,
    kPivot,
    kFrames,
    kKeys,
    kLabels,
    kStops,
    kPlays,
    kWraps,
    kHidden,
    kButton,
    kGhost,
    kCover,
    kArea,
    kMask,
    kSide,
    kPicture,
    kText,
    kFields
};
// Paired with Field by position alone, so both lists must change together. A surplus name does not
// compile, but a missing one does, and leaves an empty name at the end.
constexpr std::array<std::string_view, kFields> kFieldNames{
    "name",   "source", "role",   "copyOf", "backdrop", "pose",    "on",     "pivot",
    "frames", "keys",   "labels", "stops",  "plays",    "wraps",   "hidden", "button",
    "ghost",  "cover",  "area",   "mask",   "side",     "picture", "text"};

}  // namespace

void SymbolReader::readFields(Value j, Symbol& symbol) {
    // One pass over the clip's table finds every field it has; the last of a name counts.
    std::array<std::optional<Value>, kFields> given;
    j.eachPair([&](std::string_view name, Value value) {
        // Names that are not in the list are passed over without an error. "children" is one of
        // them, as clip() reads it itself.
        const auto field = std::ranges::find(kFieldNames, name);
        if (field != kFieldNames.end()) given[static_cast<size_t>(field - kFieldNames.begin())] = value;
    });
    // A field that is absent keeps the default it has in Symbol. The calls to extras.edit() stay
    // inside the readers for the same reason: edit() allocates, so a clip with none of those
    // fields goes without Extras.
    const auto field = [&](Field which, auto read) {
        if (given[which]) read(*given[which], kFieldNames[which]);
    };
    // Name and source come first, so that a refusal of any later field can already say which clip
    // it is about.
    field(kName, [&](Value v, auto key) { symbol.name = text(v, key); });
    field(kSource, [&](Value v, auto key) { symbol.extras.edit().source = text(v, key); });
    field(kRole, [&](Value v, auto key) { symbol.extras.edit().role = text(v, key); });
    field(kCopyOf, [&](Value v, auto key) { symbol.extras.edit().copyOf = text(v, key); });
    field(kBackdrop, [&](Value v, auto key) { symbol.backdrop = flag(v, key); });
    field(kPose, [&](Value v, auto key) { symbol.pose = pose(v, key); });
    field(kOn, [&](Value v, auto key) { symbol.on = range(v, key); });
    field(kPivot, [&](Value v, auto key) { symbol.extras.edit().pivot = vec(v, key); });
    field(kFrames, [&](Value v, auto key) { symbol.frames = whole(v, key, 1, kMostFrames); });
    field(kKeys, [&](Value v, auto key) { symbol.extras.edit().keys = keys(v, key); });
    // Needs `frames` to be read already. With 20 frames a label on 25 is refused; with no "frames"
    // given the count is 1, and frame 1 is the only one a label or a stop can name.
    field(kLabels, [&](Value v, auto key) {
        table(v, key).eachPair([&](std::string_view label, Value frame) {
            symbol.extras.edit().labels[std::string(label)] = whole(frame, key, 1, symbol.frames);
        });
    });
    field(kStops, [&](Value v, auto key) {
        for (const Value frame : list(v, key))
            symbol.extras.edit().stops.push_back(whole(frame, key, 1, symbol.frames));
    });
    field(kPlays, [&](Value v, auto key) { symbol.plays = flag(v, key); });
    field(kWraps, [&](Value v, auto key) { symbol.wraps = flag(v, key); });
    field(kHidden, [&](Value v, auto key) { symbol.hidden = flag(v, key); });
    field(kButton, [&](Value v, auto key) { symbol.button = flag(v, key); });
    field(kGhost, [&](Value v, auto key) { symbol.ghost = flag(v, key); });
    field(kCover, [&](Value v, auto key) { symbol.extras.edit().cover = range(v, key); });
    field(kArea, [&](Value v, auto key) { symbol.extras.edit().area = rect(v, key); });
    field(kMask, [&](Value v, auto key) { symbol.extras.edit().mask = rect(v, key); });
    // There is no word for Side::Both: a clip that shows from both sides leaves the field out.
    field(kSide, [&](Value v, auto key) {
        const std::string_view side = text(v, key);
        if (side != "front" && side != "back") refuse("\"{}\" must be front or back, not {}", key, side);
        symbol.side = side == "back" ? Side::Back : Side::Front;
    });
    field(kPicture, [&](Value v, auto key) {
        list(v, key, 3);
        symbol.picture = Picture{picture(text(v[0], key)), rect(v[1], key), rect(v[2], key)};
    });
    field(kText, [&](Value v, auto key) {
        // The font is the archive's entry called "font" for every text, so a staging with a text
        // field cannot be read without that entry.
        TextStyle style{.font = entry("font")};
        const auto part = [&](const char* name, auto read) {
            const auto found = table(v, key).find(name);
            if (!found) refuse("\"{}\" has no \"{}\"", key, name);
            read(*found, fmt::format("{}.{}", key, name));
        };
        part("size", [&](Value size, const std::string& name) { style.size = number(size, name); });
        // Colours are plain whole numbers: 16711680 is 0xff0000.
        part("color", [&](Value c, const std::string& name) { style.color = whole(c, name, 0, 0xffffff); });
        part("initial", [&](Value t, const std::string& name) { style.initial = text(t, name); });
        // The outline alone may be missing. It is looked up after the parts above, whose call to
        // table() has by then made sure that `v` is a table.
        if (const auto outline = v.find("outline"))
            style.outline = whole(*outline, "text.outline", 0, 0xffffff);
        symbol.extras.edit().text = std::optional(std::move(style));
    });
}

// A picture's size is known from its header, long before it is decoded. A room shows most of its pictures
// in several places, and each is checked once.
AssetPtr SymbolReader::picture(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    const AssetPtr image = entry(name);
    try {
        checkPicture(*image);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("the picture {} cannot be decoded: {}", name, error.what()));
    }
    // Reached only after the check has passed, so a picture that failed is never handed out from
    // here. The key is the asset's own name, which has to equal the name asked for if the next
    // lookup is to find it.
    pictures_.emplace(image->name, image);
    return image;
}

}  // namespace stage
