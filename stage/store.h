#pragma once

#include <map>
#include <string>
#include <variant>

namespace stage {

/// A small record that outlives the program.
class Store {
public:
    using Unset = std::monostate;
    /// A value that is neither a flag nor a number, as the record's own text, so that it goes back as it
    /// came even though the game does not read it.
    struct Kept {
        std::string text;
        bool operator==(const Kept&) const = default;
    };
    using Value = std::variant<Unset, bool, double, Kept>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Store() = default;
    /// Empty if there is no record, or none that can be read.
    virtual Values read() = 0;
    /// Replaces the record whole or, if that fails, not at all.
    virtual void write(const Values& values) = 0;
};

/// Lasts only as long as the object does.
class MemoryStore : public Store {
public:
    Values read() override { return values; }
    void write(const Values& written) override { values = written; }

    Values values;
};

}  // namespace stage
