#pragma once

#include <optional>

#include "room/effect.h"

namespace room {

class Scene;

/// Numbers of inventory items: one, or a list of which any will do.
struct Sides : std::vector<int> {
    Sides(int number) : vector{number} {}
    Sides(std::initializer_list<int> numbers) : vector(numbers) {}
    Sides(std::vector<int> numbers) : vector(std::move(numbers)) {}
};

/// What a release tests, and what then runs with the released item as `itself`.
struct DropRule {
    Path target;
    Sides items;
    When needs;
    Effects effects;
    /// Of the rules of one chain only the first whose item and target fit is tried, even if it then refuses.
    std::string chain;
};

/// One item on one target.
struct Drop {
    Sides item;
    Path on;
    When needs;
    Effects effects;
    /// Set after the effects, which it also restores on later entries.
    std::optional<Flag> done;
    /// Tested last. `never()` keeps the item; the flags of all its uses spend it with whichever comes last.
    When spent;
    std::string chain;

    void addTo(Scene& scene) const;
};

/// Takes the released item out of the tray.
Effect spendDropped();

}  // namespace room
