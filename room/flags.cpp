/*
 * Keeps a room's state as numbers under composed names, and builds tests on them. A test reads the
 * flags when it is called, so one built beforehand follows later changes; an empty test passes.
 */
#include "room/flags.h"

#include <algorithm>

namespace room {
namespace {

// Needs first <= last, since only their meeting ends the recursion: 2 to 4 joins the tests of 2, 3
// and 4.
When run(Flag (*flag)(int), int first, int last) {
    return first == last ? When(flag(first)) : flag(first) && run(flag, first + 1, last);
}

}  // namespace

std::string Flag::name() const {
    // Number 0 is left out: taken(3) gives "itmtaken3", taken("key") gives "keytaken".
    std::string name(stem);
    if (number != 0) name += std::to_string(number);
    return name.append(suffix);
}

int Flags::named(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Flags::set(Flag flag, int value) {
    int& stored = values_[flag.name()];
    // An unchanged value runs no hook, though a first set to 0 still adds the name to all().
    if (stored == value) return;
    stored = value;
    if (onChange_) onChange_();
}

When::When(Flag flag) : When(equals(flag, 1)) {}

When::When(std::initializer_list<When> all)
    : test_([tests = std::vector<When>(all)](const Flags& flags) {
          return std::ranges::all_of(tests, [&](const When& test) { return test(flags); });
      }) {}

When operator!(When a) {
    return When([a](const Flags& flags) { return !a(flags); });
}

When operator&&(When a, When b) {
    return {a, b};
}

When operator||(When a, When b) {
    return !(!a && !b);
}

When never() {
    return !When();
}

When equals(Flag flag, int value) {
    return When([name = flag.name(), value](const Flags& flags) { return flags.named(name) == value; });
}

When hits(int first, int last) {
    return run(hit, first, last);
}

When allTaken(int first, int last) {
    return run(taken, first, last);
}

}  // namespace room
