#pragma once

#include "room/item.h"
#include "room/scene.h"

namespace room {

struct Collected {
    Path part;
    When shownBy;                ///< As a rule the item's taken flag, which outlasts the item.
    std::optional<Flag> marked;  ///< If it has one, a tap sends the part to frame 2 and sets this.
};

/// Parts `prefix1`, `prefix2`, ... for these items. Their `marked` flags count up from `hit<firstMarked>`.
std::vector<Collected> collected(Path prefix, const std::vector<int>& items, int firstMarked = 0);

/// A close-up, opened by `Viewing` the items of a set, that shows a part for each one ever taken.
/// Only an entry tests whether the set is whole: taking the last item does nothing by itself.
struct CollectionDisplay {
    std::vector<Collected> parts;
    Path container;                 ///< What holds the parts; a whole set sends it to frame 2.
    std::optional<Flag> completed;  ///< Set by an entry with the whole set.
    std::optional<Item> combined;   ///< Offered for a whole set. Say which inventory items it `replaces`.
    bool partsStay = false;         ///< Beside the combined item, which otherwise takes their place.

    When isWhole() const;
    /// Every part that can be marked has been.
    When isMarked() const;
    void addTo(Scene& scene) const;
};

}  // namespace room
