/*
 * Finds the clip for a press by walking the tree front to back, mapping the point into each clip's
 * own space and carrying along the nearest clip that would take the hit.
 */
#include "stage/hit_test.h"

namespace stage {
namespace {

// `owner` is the clip that a hit on a plain picture here would go to, if any.
Clip* pick(Clip& clip, Vec2 inParent, Clip* owner, bool inputReaches) {
    const Symbol& symbol = clip.symbol();
    if (!clip.visible() || symbol.ghost || symbol.backdrop || !clip.facesViewer()) return nullptr;
    const auto [toParent, opacity] = clip.placement();
    // A determinant of 0 has no inverse, so this check must come before the mapping below.
    if (opacity <= 0 || toParent.determinant() == 0) return nullptr;
    const Vec2 point = toParent.inverse()(inParent);
    if (symbol.mask() && !symbol.mask()->contains(point)) return nullptr;

    // An inner taker replaces the outer one. Where input is cut off, the outer one stays.
    if (inputReaches && clip.ownInput() && (clip.covers() || clip.hasHandlers())) owner = &clip;
    inputReaches = inputReaches && clip.childInput();
    if (!owner && !inputReaches) return nullptr;

    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        // An area replaces the pictures inside as the target for the outer owner; children with
        // takers of their own can still be hit.
        if (Clip* hit = pick(**child, point, symbol.area() ? nullptr : owner, inputReaches)) return hit;
    }
    if (symbol.area()) return symbol.area()->contains(point) ? owner : nullptr;
    return symbol.picture && symbol.picture->solid.contains(point) ? owner : nullptr;
}

}  // namespace

Clip* hitTest(Clip& root, Vec2 point) {
    return pick(root, point, nullptr, true);
}

}  // namespace stage
