#include "stage/symbol_reader.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>

#include "stage/picture_size.h"

namespace stage {

using nlohmann::json;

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

std::string shown(const json& j) {
    std::string text = j.is_array() ? fmt::format("a list of {}", j.size()) : j.type_name();
    if (j.is_primitive()) text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

const json& list(const json& j, std::string_view field, size_t size = 0) {
    if (!j.is_array() || (size && j.size() != size)) {
        refuse("\"{}\" must be a list{}, not {}", field, size ? fmt::format(" of {}", size) : "", shown(j));
    }
    return j;
}

float number(const json& j, std::string_view field) {
    if (!j.is_number()) refuse("\"{}\" must hold numbers, not {}", field, shown(j));
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::abs(value) > kFarthest)
        refuse("\"{}\" holds {}, out of range", field, value);
    return static_cast<float>(value);
}

int whole(const json& j, std::string_view field, int least, int most) {
    const double value = j.is_number() ? j.get<double>() : NAN;
    if (!(value >= least && value <= most && value == std::floor(value))) {
        refuse("\"{}\" holds {}, where a whole number from {} to {} belongs", field, shown(j), least, most);
    }
    return static_cast<int>(value);
}

bool flag(const json& j, std::string_view field) {
    if (!j.is_boolean()) refuse("\"{}\" must be true or false, not {}", field, shown(j));
    return j.get<bool>();
}

std::string text(const json& j, std::string_view field) {
    if (!j.is_string()) refuse("\"{}\" must be a text, not {}", field, shown(j));
    return j.get<std::string>();
}

const json& table(const json& j, std::string_view field) {
    if (!j.is_object()) refuse("\"{}\" must be a table, not {}", field, shown(j));
    return j;
}

Vec2 vec(const json& j, std::string_view field) {
    list(j, field, 2);
    return {number(j[0], field), number(j[1], field)};
}

Rect rect(const json& j, std::string_view field) {
    list(j, field, 4);
    return {number(j[0], field), number(j[1], field), number(j[2], field), number(j[3], field)};
}

Pose pose(const json& j, std::string_view field) {
    list(j, field, 6);
    return {{number(j[0], field), number(j[1], field)},
            {number(j[2], field), number(j[3], field)},
            number(j[4], field),
            number(j[5], field)};
}

FrameRange range(const json& j, std::string_view field) {
    list(j, field, 2);
    const FrameRange range{whole(j[0], field, 1, INT_MAX), whole(j[1], field, 1, INT_MAX)};
    if (range.last < range.first)
        refuse("\"{}\" runs backwards, from {} to {}", field, range.first, range.last);
    return range;
}

std::string describe(const Symbol& symbol, const std::string& what) {
    std::string who = symbol.name.empty() ? what : "the clip " + symbol.name;
    return symbol.source.empty() ? who : fmt::format("{} ({})", who, symbol.source);
}

std::vector<Key> keys(const json& j, std::string_view field) {
    std::vector<Key> keys;
    for (const json& key : list(j, field)) {
        list(key, field, 3);
        keys.push_back({whole(key[0], field, 1, kMostFrames), pose(key[1], field),
                        static_cast<Ease>(whole(key[2], field, 0, static_cast<int>(Ease::ExpoOut)))});
        if (keys.size() > 1 && keys.back().frame <= keys[keys.size() - 2].frame)
            refuse("\"{}\" must be in the order of their frames", field);
    }
    return keys;
}

}  // namespace

SymbolPtr SymbolReader::clip(const json& j, const std::string& what) {
    if (++clips_ > kMostClips)
        throw std::runtime_error(fmt::format("it holds more than {} clips", kMostClips));
    auto symbol = std::make_shared<Symbol>();
    const json* children = nullptr;
    try {
        if (!j.is_object()) refuse("it must be a table, not {}", shown(j));
        readFields(j, *symbol);
        if (const auto found = j.find("children"); found != j.end()) children = &list(*found, "children");
    } catch (const BadField& error) {
        throw std::runtime_error(fmt::format("{}: {}", describe(*symbol, what), error.what()));
    }
    if (children) {
        // Unnamed clips are told by the nearest one that has a name, or by their place in the staging.
        const bool unnamedInside = symbol->name.empty() && what.starts_with("a clip inside");
        const std::string inside = unnamedInside ? what : "a clip inside " + describe(*symbol, what);
        for (const json& child : *children) symbol->children.push_back(clip(child, inside));
    }
    return symbol;
}

AssetPtr SymbolReader::entry(const std::string& name) const {
    const auto found = archive_.find(name);
    if (found == archive_.end()) throw std::runtime_error(fmt::format("the entry {} is missing", name));
    return found->second;
}

void SymbolReader::readFields(const json& j, Symbol& symbol) {
    const auto field = [&](const char* key, auto read) {
        if (const auto found = j.find(key); found != j.end()) read(*found, key);
    };
    field("name", [&](const json& v, auto key) { symbol.name = text(v, key); });
    field("source", [&](const json& v, auto key) { symbol.source = text(v, key); });
    field("role", [&](const json& v, auto key) { symbol.role = text(v, key); });
    field("copyOf", [&](const json& v, auto key) { symbol.copyOf = text(v, key); });
    field("backdrop", [&](const json& v, auto key) { symbol.backdrop = flag(v, key); });
    field("pose", [&](const json& v, auto key) { symbol.pose = pose(v, key); });
    field("on", [&](const json& v, auto key) { symbol.on = range(v, key); });
    field("pivot", [&](const json& v, auto key) { symbol.pivot = vec(v, key); });
    field("frames", [&](const json& v, auto key) { symbol.frames = whole(v, key, 1, kMostFrames); });
    field("keys", [&](const json& v, auto key) { symbol.keys = keys(v, key); });
    field("labels", [&](const json& v, auto key) {
        for (const auto& [label, frame] : table(v, key).items())
            symbol.labels[label] = whole(frame, key, 1, symbol.frames);
    });
    field("stops", [&](const json& v, auto key) {
        for (const json& frame : list(v, key)) symbol.stops.push_back(whole(frame, key, 1, symbol.frames));
    });
    field("plays", [&](const json& v, auto key) { symbol.plays = flag(v, key); });
    field("wraps", [&](const json& v, auto key) { symbol.wraps = flag(v, key); });
    field("hidden", [&](const json& v, auto key) { symbol.hidden = flag(v, key); });
    field("button", [&](const json& v, auto key) { symbol.button = flag(v, key); });
    field("ghost", [&](const json& v, auto key) { symbol.ghost = flag(v, key); });
    field("cover", [&](const json& v, auto key) { symbol.cover = range(v, key); });
    field("area", [&](const json& v, auto key) { symbol.area = rect(v, key); });
    field("mask", [&](const json& v, auto key) { symbol.mask = rect(v, key); });
    field("side", [&](const json& v, auto key) {
        const std::string side = text(v, key);
        if (side != "front" && side != "back") refuse("\"{}\" must be front or back, not {}", key, side);
        symbol.side = side == "back" ? Side::Back : Side::Front;
    });
    field("picture", [&](const json& v, auto key) {
        list(v, key, 3);
        symbol.picture = Picture{picture(text(v[0], key)), rect(v[1], key), rect(v[2], key)};
    });
    field("text", [&](const json& v, auto key) {
        TextStyle style{.font = entry("font")};
        const auto part = [&](const char* name, auto read) {
            const auto found = table(v, key).find(name);
            if (found == v.end()) refuse("\"{}\" has no \"{}\"", key, name);
            read(*found, fmt::format("{}.{}", key, name));
        };
        part("size", [&](const json& size, const std::string& name) { style.size = number(size, name); });
        part("color",
             [&](const json& c, const std::string& name) { style.color = whole(c, name, 0, 0xffffff); });
        part("initial", [&](const json& t, const std::string& name) { style.initial = text(t, name); });
        if (v.contains("outline")) style.outline = whole(v["outline"], "text.outline", 0, 0xffffff);
        symbol.text = std::move(style);
    });
}

// A picture's size is known from its header, long before it is decoded.
AssetPtr SymbolReader::picture(const std::string& name) {
    AssetPtr image = entry(name);
    if (checked_.insert(name).second) {
        try {
            checkPicture(*image);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("the picture {} cannot be decoded: {}", name, error.what()));
        }
    }
    return image;
}

}  // namespace stage
