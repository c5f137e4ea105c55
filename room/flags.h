#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace room {

/// The name of one number of a room's state: a puzzle flag, a taken flag or a count.
struct Flag {
    std::string_view stem;
    int number = 0;  ///< 0 for none.
    std::string_view suffix;

    std::string name() const;
};

/// A puzzle flag. The first few, one for each wall, say where the close button leads.
constexpr Flag hit(int number) {
    return {"hit", number};
}
/// Whether item `itm<number>` has been taken.
constexpr Flag taken(int number) {
    return {"itmtaken", number};
}
/// Whether a named item has been taken.
constexpr Flag taken(std::string_view item) {
    return {item, 0, "taken"};
}

/// A room's whole state, but for what is in the tray. Everything starts at 0.
class Flags {
public:
    Flags() = default;
    /// A copy takes the values only: what watches the room's flags does not watch a copy of them.
    Flags(const Flags& other) : values_(other.values_) {}
    Flags& operator=(const Flags& other) {
        values_ = other.values_;
        return *this;
    }

    int operator[](Flag flag) const { return named(flag.name()); }
    int named(const std::string& name) const;
    void set(Flag flag, int value = 1);
    /// Runs after every change of a value.
    void onChange(std::function<void()> hook) { onChange_ = std::move(hook); }
    /// Every number that has been set.
    const std::map<std::string, int>& all() const { return values_; }

private:
    std::map<std::string, int> values_;
    std::function<void()> onChange_;
};

/// A test on the flags: a flag, a list in braces for "all of these", or any of !, && and || on them.
class When {
public:
    /// Always.
    When() = default;
    When(Flag flag);
    When(std::initializer_list<When> all);
    explicit When(std::function<bool(const Flags&)> test) : test_(std::move(test)) {}

    bool operator()(const Flags& flags) const { return !test_ || test_(flags); }

private:
    std::function<bool(const Flags&)> test_;
};

When operator!(When a);
When operator&&(When a, When b);
When operator||(When a, When b);
When never();
When equals(Flag flag, int value);
/// All of `hit<first>` to `hit<last>`.
When hits(int first, int last);
/// All of `itmtaken<first>` to `itmtaken<last>`.
When allTaken(int first, int last);

}  // namespace room
