#include "stage/foresight.h"

#include <set>

namespace stage {
namespace {

struct Gatherer {
    std::string_view wall;
    std::vector<AssetPtr> pictures;
    std::vector<AssetPtr> maybe;  ///< Those that show only by a clip's state or a rule.
    std::set<const Asset*> seen;

    // `frame` is that of the nearest timeline around, or empty where any of its frames may show.
    void visit(const Symbol& symbol, std::optional<int> frame, bool surely) {
        if (symbol.hidden && symbol.backdrop && symbol.copyOf != wall) return;
        if (frame && !symbol.on.contains(*frame)) return;
        surely = surely && frame && (!symbol.hidden || symbol.backdrop);
        if (symbol.picture && symbol.picture->image && seen.insert(symbol.picture->image.get()).second)
            (surely ? pictures : maybe).push_back(symbol.picture->image);
        const std::optional<int> inner = symbol.frames > 1 ? std::nullopt : frame;
        for (const auto& child : symbol.children) visit(*child, inner, surely);
    }
};

}  // namespace

std::vector<AssetPtr> picturesOn(const Symbol& timeline, int frame, std::string_view wall) {
    Gatherer gatherer{wall};
    for (const auto& child : timeline.children) gatherer.visit(*child, frame, true);
    // What shows for sure goes first: a budget that cannot hold them all cuts off what may never show.
    gatherer.pictures.insert(gatherer.pictures.end(), gatherer.maybe.begin(), gatherer.maybe.end());
    return std::move(gatherer.pictures);
}

}  // namespace stage
