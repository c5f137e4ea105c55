#include "tools/playtest/aim.h"

#include "stage/hit_test.h"
#include "stage/stage.h"

namespace playtest {

using namespace stage;

namespace {

constexpr int kQuickSteps = 7;
constexpr float kThoroughSpacing = 2;

enum class Reach { Misses, ThroughInner, Directly };

Reach reach(Clip& clip, Vec2 point) {
    const Clip* hit = hitTest(clip.stage().root(), point);
    if (!hit || !hit->isInside(clip)) return Reach::Misses;
    while (hit != &clip && !hit->hasHandlers()) hit = hit->parent();
    return hit == &clip ? Reach::Directly : Reach::ThroughInner;
}

// An `area` is a clip's bounds, yet things inside it may take taps beyond it.
Rect searchArea(Clip& clip) {
    Rect area = clip.bounds();
    forEachClip(clip, [&](Clip& inner) {
        if (inner.hasHandlers() || inner.covers()) area = area.united(inner.bounds());
    });
    return area.intersection(kStageRect);
}

// Visits the centres of a grid's cells until `visit` returns true.
bool sweep(const Rect& area, int columns, int rows, auto&& visit) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (visit(
                    Vec2{area.x + area.w * (column + 0.5f) / columns, area.y + area.h * (row + 0.5f) / rows}))
                return true;
        }
    }
    return false;
}

void gatherListeners(Clip& clip, std::vector<Clip*>& found) {
    if (!clip.visible()) return;
    if (clip.hasHandlers() && clip.inputOn()) found.push_back(&clip);
    for (const auto& child : clip.children()) gatherListeners(*child, found);
}

}  // namespace

std::optional<Vec2> aimAt(Clip& clip, Search search) {
    if (!clip.shown() || !clip.inputOn()) return std::nullopt;
    const Rect area = searchArea(clip);
    if (area.empty()) return std::nullopt;

    std::optional<Vec2> best;
    const auto consider = [&](Vec2 point) {
        const Reach result = reach(clip, point);
        if (result == Reach::Directly || (result == Reach::ThroughInner && !best)) best = point;
        return result == Reach::Directly;
    };
    if (consider(area.centre()) || sweep(area, kQuickSteps, kQuickSteps, consider) || search == Search::Quick)
        return best;
    const auto steps = [](float length) { return static_cast<int>(std::ceil(length / kThoroughSpacing)); };
    sweep(area, steps(area.w), steps(area.h), consider);
    return best;
}

float reachableArea(Clip& clip) {
    const Rect area = searchArea(clip);
    int reached = 0;
    sweep(area, kQuickSteps, kQuickSteps, [&](Vec2 point) {
        reached += reach(clip, point) != Reach::Misses;
        return false;
    });
    return area.empty() ? 0 : area.w * area.h * reached / (kQuickSteps * kQuickSteps);
}

std::vector<Clip*> listeners(Clip& root) {
    std::vector<Clip*> found;
    if (root.shown()) gatherListeners(root, found);
    return found;
}

}  // namespace playtest
