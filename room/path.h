#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "room/flags.h"

namespace room {

using Here = std::source_location;

/// A clip's instance name, dotted for nested clips, or a scene's label. It remembers the line that wrote
/// it, so that a name the staging does not have is reported there.
struct Path {
    std::string text;
    Here where;

    Path() = default;
    Path(const char* name, Here here = Here::current()) : text(name), where(here) {}
    Path(std::string name, Here here = Here::current()) : text(std::move(name)), where(here) {}

    bool empty() const { return text.empty(); }
    std::string lastName() const { return text.substr(text.rfind('.') + 1); }
    /// "aol" and 3 give "aol3".
    Path operator+(int number) const { return {text + std::to_string(number), where}; }
    /// `inner` within this clip; just `inner` if this is empty.
    Path operator/(const Path& inner) const {
        return empty() ? inner : Path(text + '.' + inner.text, inner.where);
    }
    std::string place() const { return where.file_name() + (':' + std::to_string(where.line())); }
};

/// The inventory item `side<number>`.
inline Path side(int number, Here here = Here::current()) {
    return Path("side", here) + number;
}

/// What a rule takes for granted about the staging, or a flag that it sets.
struct Mention {
    enum class Kind { Clip, Wheel, Scene, Flag };

    Path path;  ///< Empty for the clip that the rule is on.
    int frame = 1;
    Kind kind = Kind::Clip;
    When holds;  ///< As in one branch of a rule: it counts only while this holds.
};

}  // namespace room
