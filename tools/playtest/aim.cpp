/*
 * Finds out by sampling points how a clip can be pressed, since the hit test answers for one point
 * at a time. The searches take their region from searchArea and lay a grid over it, coarse or fine
 * according to how much the caller will spend. A point's verdict comes from reach, which tells a
 * press on the clip itself from one that something inside it would handle. Gathering the listeners
 * makes no hit tests at all, only a walk down the clip tree.
 */
#include "tools/playtest/aim.h"

#include <map>

#include "stage/hit_test.h"
#include "stage/stage.h"

namespace playtest {

using namespace stage;

namespace {

// A quick search costs at most 7 × 7 = 49 hit tests, besides the one in the middle.
constexpr int kQuickSteps = 7;
constexpr float kThoroughSpacing = 2;

enum class Reach { Misses, ThroughInner, Directly };

// The clip that is hit need not be the one that handles the press, so the walk climbs to the
// nearest one with handlers. If it stops before `clip`, an inner clip would take the press. The
// isInside test has to come first: it is what makes the climb meet `clip` before it runs out of
// parents.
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
    // Only points on the stage are tried; a clip wholly outside it leaves no area, and aimAt then
    // finds nothing.
    return area.intersection(kStageRect);
}

// Visits the centres of a grid's cells until `visit` returns true.
bool sweep(const Rect& area, int columns, int rows, auto&& visit) {
    // Centres keep the points off the edges: 7 columns over a width of 70 from x = 0 are tried at
    // 5, 15 and so on up to 65.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (visit(
                    Vec2{area.x + area.w * (column + 0.5f) / columns, area.y + area.h * (row + 0.5f) / rows}))
                return true;
        }
    }
    return false;
}

// An invisible clip hides its whole subtree from the walk, but one whose input is off is merely
// left out itself: its children are still looked at.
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
        // The first point that reaches only an inner clip is kept as a fallback. A direct hit
        // replaces it and, by returning true, ends the sweep.
        if (result == Reach::Directly || (result == Reach::ThroughInner && !best)) best = point;
        return result == Reach::Directly;
    };
    // Cheapest first: the middle, then the coarse grid. A thorough search goes on even when it has
    // a fallback, because a direct point may still turn up.
    if (consider(area.centre()) || sweep(area, kQuickSteps, kQuickSteps, consider) || search == Search::Quick)
        return best;
    const auto steps = [](float length) { return static_cast<int>(std::ceil(length / kThoroughSpacing)); };
    sweep(area, steps(area.w), steps(area.h), consider);
    return best;
}

// The result is `enough` or a smaller multiple of 4: asked for 42, it wants 11 cells in a row, and
// a square of 10 gives 40.
float clearSquare(Clip& clip, float enough) {
    constexpr float kCell = 4;
    const Rect area = searchArea(clip);
    // A hair of slack, so that a clip of just 40 units has its ten cells.
    const int columns = static_cast<int>(area.w / kCell + 0.01f),
              rows = static_cast<int>(area.h / kCell + 0.01f);
    const int wanted = static_cast<int>(std::ceil(enough / kCell));
    if (columns <= 0 || rows <= 0) return 0;

    // Each cell is tried at its centre, once, and only when asked about.
    const Vec2 origin{area.x + (area.w - columns * kCell) / 2, area.y + (area.h - rows * kCell) / 2};
    // -1 stands for a cell not yet tried, 0 for a miss and 1 for a hit.
    std::vector<signed char> reached(static_cast<std::size_t>(columns * rows), -1);
    const auto reaches = [&](int column, int row) {
        signed char& known = reached[static_cast<std::size_t>(row * columns + column)];
        if (known < 0) {
            const Vec2 point = origin + Vec2{(column + 0.5f) * kCell, (row + 0.5f) * kCell};
            known = reach(clip, point) != Reach::Misses;
        }
        return known == 1;
    };

    // Most clips are clear in the middle, so that square is tried first.
    if (wanted <= std::min(columns, rows)) {
        const int left = (columns - wanted) / 2, top = (rows - wanted) / 2;
        bool clear = true;
        for (int row = top; clear && row < top + wanted; ++row) {
            for (int column = left; clear && column < left + wanted; ++column) clear = reaches(column, row);
        }
        if (clear) return enough;
    }
    // The largest square of reached cells ending at each cell of the row, from the row above.
    std::vector<int> above(static_cast<std::size_t>(columns + 1)), here(above.size());
    int largest = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<std::size_t>(column + 1);
            // A square ending here can be one larger than the smallest of those ending above,
            // above left and to the left: with 2, 3 and 2 it is 3. A missed cell gives 0. Indices
            // are shifted by one so that index 0 stays 0 and serves as the edge of the grid.
            here[at] = reaches(column, row) ? 1 + std::min({above[at], above[at - 1], here[at - 1]}) : 0;
            largest = std::max(largest, here[at]);
            if (largest >= wanted) return enough;
        }
        std::swap(above, here);
    }
    return largest * kCell;
}

Clip* overlying(Clip& clip) {
    std::map<Clip*, int> misses;
    // Returning false keeps the sweep going over all 49 points. Presses that hit nothing are not
    // counted, so the answer is null when no other clip was hit.
    sweep(searchArea(clip), kQuickSteps, kQuickSteps, [&](Vec2 point) {
        if (Clip* hit = hitTest(clip.stage().root(), point); hit && !hit->isInside(clip)) ++misses[hit];
        return false;
    });
    const auto most = std::ranges::max_element(misses, {}, &std::pair<Clip* const, int>::second);
    return most == misses.end() ? nullptr : most->first;
}

std::vector<Clip*> listeners(Clip& root) {
    std::vector<Clip*> found;
    if (root.shown()) gatherListeners(root, found);
    return found;
}

}  // namespace playtest
