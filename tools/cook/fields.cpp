/*
 * Hands out the fields of one part and turns their JSON into points, rectangles, frame ranges and
 * key lists. Taking a field removes it, so expectNoMore() can report what nobody took. Errors are
 * thrown here without a source line; Builder::build() adds it.
 */
#include "tools/cook/fields.h"

#include <fmt/format.h>

#include "stage/easing.h"

namespace cook {

using namespace stage;

// A value that is no map, such as null, gives an empty set of fields.
Fields::Fields(json map) : rest_(std::move(map)) {
    if (!rest_.is_object()) rest_ = json::object();
    where_ = take<std::string>(kWhere, "");
}

json Fields::take(const char* key) {
    if (!has(key)) return nullptr;
    json value = std::move(rest_[key]);
    rest_.erase(key);
    return value;
}

std::optional<Vec2> Fields::takePoint(const char* key) {
    return has(key) ? std::optional(point(take(key))) : std::nullopt;
}

void Fields::expectNoMore() const {
    if (!rest_.empty())
        throw std::runtime_error(fmt::format("\"{}\" means nothing here", rest_.begin().key()));
}

Vec2 point(const json& value) {
    if (value.is_number()) return {value, value};
    if (!value.is_array() || value.size() != 2) throw std::runtime_error(value.dump() + " is no [x, y]");
    return {value[0], value[1]};
}

Rect rectangle(const json& value) {
    return value.size() == 4 ? rectFromJson(value) : Rect::around({}, point(value));
}

json frameRange(const json& value) {
    if (value.is_boolean()) return {1, std::numeric_limits<int>::max()};
    // One number n gives the single frame [n, n].
    const Vec2 range = point(value);
    if (range.x < 1 || range.y < range.x) throw std::runtime_error(value.dump() + " is no range of frames");
    return {static_cast<int>(range.x), static_cast<int>(range.y)};
}

// Goes through a map by frame number, because JSON keys sort as text and put "10" before "2".
// Fields that a key leaves out get the resting pose, not the value of the key before.
json keyList(const json& keys, int frames) {
    std::map<int, json> sorted;
    for (const auto& [label, value] : keys.items()) {
        if (label == kWhere) continue;
        const int frame = std::stoi(label) + keys.is_array();  // Lua hands keys 1, 2, 3 over as a list.
        if (frame < 1 || frame > frames)
            throw std::runtime_error(fmt::format("there is no frame {} of {}", frame, frames));
        Fields key(value);
        const Pose pose{key.takePoint("move").value_or(Vec2{}), key.takePoint("scale").value_or(Vec2{1, 1}),
                        key.take("rotate", 0.f), key.take("opacity", 1.f)};
        const auto curve = easeNamed(key.take<std::string>("ease", "smooth"));
        if (!curve) throw std::runtime_error("the eases are linear, in, out, smooth and back");
        key.expectNoMore();
        sorted[frame] = {frame, toJson(pose), *curve};
    }
    if (sorted.empty()) throw std::runtime_error("there are no keys");
    json list = json::array();
    for (auto& [frame, key] : sorted) list.push_back(std::move(key));
    return list;
}

}  // namespace cook
