#include "stage/foresight.h"

#include <set>

namespace stage {
namespace {

struct Gatherer {
    std::string_view wall;
    std::vector<AssetPtr> pictures;
    std::set<const Asset*> seen;

    // `frame` is that of the nearest timeline around, or empty where any of its frames may show.
    void visit(const Symbol& symbol, std::optional<int> frame) {
        if (symbol.hidden && symbol.backdrop && symbol.copyOf != wall) return;
        if (frame && !symbol.on.contains(*frame)) return;
        if (symbol.picture && symbol.picture->image && seen.insert(symbol.picture->image.get()).second)
            pictures.push_back(symbol.picture->image);
        const std::optional<int> inner = symbol.frames > 1 ? std::nullopt : frame;
        for (const auto& child : symbol.children) visit(*child, inner);
    }
};

}  // namespace

std::vector<AssetPtr> picturesOn(const Symbol& timeline, int frame, std::string_view wall) {
    Gatherer gatherer{wall};
    for (const auto& child : timeline.children) gatherer.visit(*child, frame);
    return std::move(gatherer.pictures);
}

}  // namespace stage
