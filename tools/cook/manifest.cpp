/*
 * Turns node trees into JSON symbols and bakes their drawings into pictures. bakeSymbols() checks
 * the names and merges neighbouring drawings in each tree, and an Oven collects the bake jobs of
 * all trees. It then runs them in parallel and writes each symbol with the names and rectangles of
 * its pictures. Nodes are remembered by address between these steps, so a tree must not be changed
 * or moved once it is collected.
 */
#include "tools/cook/manifest.h"

#include <fmt/format.h>

#include "stage/symbol.h"

namespace cook {

using namespace stage;

namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kFingertip = 44;  // The least that a tappable thing measures, in stage units.

// Drawings far apart are better two small pictures than one large and mostly clear.
bool worthJoining(const Rect& a, const Rect& b) {
    // Two 10 by 10 drawings side by side cover 200, under the limit of 300, and are joined; with a
    // gap of 20 between them they would cover 400 and stay apart.
    const Rect both = a.united(b);
    return both.w * both.h <= 1.5f * (a.w * a.h + b.w * b.h);
}

// Only direct neighbours are joined, so nothing changes its place in the painting order.
void joinDrawings(Node& node) {
    std::vector<Node> kept;
    for (Node& child : node.children) {
        joinDrawings(child);
        if (child.isDrawing() && !kept.empty() && kept.back().isDrawing() &&
            worthJoining(kept.back().extent, child.extent)) {
            kept.back().svg += child.svg;
            kept.back().extent = kept.back().extent.united(child.extent);
            kept.back().where = child.where;
        } else {
            kept.push_back(std::move(child));
        }
    }
    node.children = std::move(kept);
}

using Names = std::multimap<std::string, FrameRange>;

// Two children of one clip may share a name only if they are never there together.
void checkNames(const Node& node, FrameRange on, Names& seen) {
    for (const Node& child : node.children) {
        const FrameRange range =
            child.traits.contains("on") ? FrameRange{child.traits["on"][0], child.traits["on"][1]} : on;
        Names inner;
        if (child.traits.value("backdrop", false)) {
            checkNames(child, {}, inner);
            continue;
        }
        // A nameless group with one frame is no clip: its children's names count for the clip
        // around it, in the frames where the group is there.
        if (child.name().empty() && child.frames() == 1) {
            checkNames(child, range, seen);
            continue;
        }
        // Names inside a clip are checked apart, and may be used again outside it.
        checkNames(child, {}, inner);
        if (child.name().empty()) continue;
        for (auto [other, end] = seen.equal_range(child.name()); other != end; ++other) {
            if (other->second.overlaps(range))
                throw Mistake(child.where, fmt::format("the name \"{}\" is used twice", child.name()));
        }
        seen.emplace(child.name(), range);
    }
}

// Starts from 1, so keys that shrink a node do not cost sharpness, and stops at 3, which bounds
// the size of the pictures.
float largestKeyScale(const Node& node) {
    float largest = 1;
    for (const json& key : node.traits.value("keys", json::array())) {
        largest = std::max(largest, poseFromJson(key[1]).transform().largestScale());
    }
    return std::min(largest, 3.f);
}

bool holdsNames(const Node& node) {
    return std::ranges::any_of(node.children,
                               [](const Node& child) { return !child.name().empty() || holdsNames(child); });
}

class Oven {
public:
    /// `pinned`: where the node's origin lies on the stage, if it never moves; what is off the stage is
    /// then not needed.
    void collect(const Node& node, float scale, std::optional<Vec2> pinned) {
        if (node.isDrawing()) {
            // A 100 by 40 drawing is grown by 20 + 10 = 30, for paint that reaches beyond its
            // extent.
            Rect region = node.extent.grown(20 + 0.25f * std::min(node.extent.w, node.extent.h));
            if (pinned)
                region = region.intersection(
                    {kStageRect.x - pinned->x, kStageRect.y - pinned->y, kStageRect.w, kStageRect.h});
            if (region.empty()) throw Mistake(node.where, "this picture lies off the stage");
            Bake job{node.where, node.svg, region, kPixelsPerUnit * scale};
            // Drawings with the same text, region and resolution share one job.
            const auto [known, isNew] = byText_.emplace(
                contentHash(job.svg) + toJson(region).dump() + std::to_string(job.pixelsPerUnit),
                jobs_.size());
            if (isNew) jobs_.push_back(std::move(job));
            byNode_[&node] = known->second;
            return;
        }
        scale *= node.pose.transform().largestScale() * largestKeyScale(node) * node.sharpness;
        // A shift alone keeps the pixel grid, so what is cut off is all that changes.
        const bool shiftedOnly =
            toJson(Pose{node.pose.position, {1, 1}, 0, node.pose.opacity}) == toJson(node.pose);
        // A named or keyed node, or one that is scaled or turned, ends the pinning for all it
        // holds, and those pictures are baked whole.
        if (pinned && shiftedOnly && node.name().empty() && !node.traits.contains("keys"))
            pinned = *pinned + node.pose.position;
        else
            pinned.reset();
        for (const Node& child : node.children) collect(child, scale, pinned);
    }

    void bakeAll(const fs::path& cache, Entries& entries) {
        // Sized before the workers start, so each writes to its own element and nothing is
        // reallocated.
        baked_.resize(jobs_.size());
        inParallel(jobs_.size(), [&](size_t i) { baked_[i] = bake(jobs_[i], cache); });
        for (const Baked& baked : baked_) {
            names_.push_back(contentHash(baked.image));
            if (!baked.image.empty()) entries[names_.back()] = baked.image;
        }
    }

    /// `smallest`: the least size of its pictures to a finger, in stage units.
    json symbol(const Node& node, float scale, float smallest, bool behind = false) const {
        if (node.isDrawing()) {
            const size_t index = byNode_.at(&node);
            const Baked& baked = baked_[index];
            // An empty image was given no entry, so no symbol may refer to it.
            if (baked.image.empty()) return json::object();
            // The finger size is in stage units and is divided by the scale to suit the picture:
            // 44 at scale 0.5 asks for 88.
            return {{"picture",
                     {names_[index], toJson(baked.drawn), toJson(baked.solid.atLeast(smallest / scale))}}};
        }
        json out = node.traits;
        out.erase("guide");  // The cook's own: the game has no use for it.
        const Vec2 stretch = node.pose.scale;
        scale *= std::min(std::abs(stretch.x), std::abs(stretch.y));
        // A turned picture keeps only a smaller upright square for a finger.
        const float turn = node.pose.rotation * std::numbers::pi_v<float> / 180;
        // At 45 degrees the divisor is about 1.41, and the size asked of the picture grows by that
        // factor.
        scale /= std::abs(std::cos(turn)) + std::abs(std::sin(turn));
        if (toJson(node.pose) != toJson(Pose{})) out["pose"] = toJson(node.pose);
        // What stands behind a close-up is never told of by its staging line.
        behind = behind || node.traits.value("backdrop", false);
        if (!node.name().empty()) {
            if (!behind) out["source"] = node.where;
            // With named parts inside, those take the finger instead, and the outer clip's own
            // pictures are not enlarged.
            smallest = holdsNames(node) ? 0 : kFingertip;
        }
        // A hotspot begins with a wall copy. Its area is what shows at first, enlarged to a
        // fingertip where it is smaller.
        const bool isHotspot = !node.children.empty() && node.children.front().traits.contains("copyOf");
        if (isHotspot && !node.name().empty() && !out.contains("area")) {
            out["area"] = toJson(firstBounds(node).atLeast(kFingertip / scale));
        }
        for (const Node& child : node.children) {
            json inner = symbol(child, scale, smallest, behind);
            // A drawing that comes first becomes the node's own picture; the rest go into the
            // children in order.
            if (child.isDrawing() && &child == &node.children.front()) {
                out.update(inner);
            } else {
                out["children"].push_back(std::move(inner));
            }
        }
        return out;
    }

private:
    Rect firstBounds(const Node& node) const {
        if (node.isDrawing()) return baked_[byNode_.at(&node)].solid;
        Rect bounds;
        for (const Node& child : node.children) {
            if (child.showsAtFirst() && !child.traits.contains("ghost")) {
                bounds = bounds.united(child.firstTransform()(firstBounds(child)));
            }
        }
        return bounds;
    }

    std::vector<Bake> jobs_;
    std::vector<Baked> baked_;
    std::vector<std::string> names_;
    std::map<std::string, size_t> byText_;
    std::map<const Node*, size_t> byNode_;
};

}  // namespace

std::vector<json> bakeSymbols(std::vector<Node> trees, const fs::path& cache, Entries& entries) {
    Oven oven;
    for (Node& tree : trees) {
        Names names;
        checkNames(tree, {}, names);
        joinDrawings(tree);
        // Only the first tree is taken to lie at the stage's origin, so only its pictures can be
        // cut to the stage.
        oven.collect(tree, 1, &tree == &trees.front() ? std::optional<Vec2>(Vec2{}) : std::nullopt);
    }
    oven.bakeAll(cache, entries);
    std::vector<json> symbols;
    for (const Node& tree : trees) symbols.push_back(oven.symbol(tree, 1, 0));
    return symbols;
}

}  // namespace cook
