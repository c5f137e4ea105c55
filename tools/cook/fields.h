#pragma once

#include <optional>

#include "tools/cook/node.h"

namespace cook {

/// One line of staging with its formulas worked out. Each field is taken by whoever understands it, so
/// that what is left over belongs to the picture, or is a mistake.
class Fields {
public:
    explicit Fields(json map);

    const std::string& where() const { return where_; }
    bool has(const char* key) const { return rest_.contains(key); }
    /// Null if it is not there; it stays for whoever takes it.
    json peek(const char* key) const { return has(key) ? rest_[key] : json(); }
    /// Null if it is not there.
    json take(const char* key);
    template <class T>
    T take(const char* key, T fallback) {
        return has(key) ? take(key).get<T>() : fallback;
    }
    std::optional<stage::Vec2> takePoint(const char* key);
    json takeRest() { return std::exchange(rest_, json::object()); }
    void expectNoMore() const;

private:
    std::string where_;
    json rest_;
};

/// [x, y], or one number for both.
stage::Vec2 point(const json& value);
/// [x, y, w, h], or [w, h] around the origin.
stage::Rect rectangle(const json& value);
/// [first, last], one frame, or true for all. The result is always a pair.
json frameRange(const json& value);
/// Frames with their poses, as a sorted list for stage::Symbol.
json keyList(const json& keys, int frames);

}  // namespace cook
