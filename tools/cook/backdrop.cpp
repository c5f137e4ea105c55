#include "tools/cook/backdrop.h"

#include <fmt/format.h>

#include <numbers>

namespace cook {

using namespace stage;

namespace {

constexpr const char* kGround = R"(<rect x="-9" y="-9" width="818" height="498" fill="#2a1d18"/>)";
constexpr float kMargin = 8;         // How far past what is seen a part may reach and still count as seen.
constexpr float kPixelsPerUnit = 2;  // The oven's.

// A named clip, a timeline, a motion, a text or what shows only at times: something a rule can change.
bool reachable(const Node& node) {
    return !node.name().empty() || node.frames() > 1 || node.traits.contains("keys") ||
           node.traits.contains("hidden") || node.traits.contains("on") || node.traits.contains("text");
}

// Whether anything of it can be seen: a clip that only marks where taps land cannot.
bool draws(const Node& node) {
    return node.isDrawing() || node.traits.contains("text") || std::ranges::any_of(node.children, draws);
}

bool fixed(const Node& node) {
    return !reachable(node) && std::ranges::all_of(node.children, fixed);
}

float backdropSharpness(float blur) {
    return std::clamp(1.2f / std::max(blur, 0.1f), 0.25f, 1.f);
}

// Roughly where it lies, in its parent's coordinates, wherever its keys take it: a drum that rolls into
// sight later must stand in the backdrop too.
Rect reach(const Node& node) {
    if (node.isDrawing()) return node.extent;
    Rect inside;
    for (const Node& child : node.children) inside = inside.united(reach(child));
    Rect all = node.firstTransform()(inside);
    for (size_t key = 1; key < node.traits.value("keys", json::array()).size(); ++key)
        all = all.united(node.keyTransform(key)(inside));
    return all;
}

Pose poseOf(const Transform& t) {
    const float width = std::hypot(t.a, t.b);
    return {{t.tx, t.ty},
            {width, t.determinant() / width},
            std::atan2(t.b, t.a) * 180 / std::numbers::pi_v<float>};
}

std::string blurred(const std::string& svg, Rect region, float deviation) {
    if (deviation <= 0) return svg;
    return fmt::format(
        R"svg(<filter id="soft{0}" filterUnits="userSpaceOnUse" x="{1:g}" y="{2:g}" width="{3:g}" height="{4:g}" )svg"
        R"svg(color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{5:g}"/></filter>)svg"
        R"svg(<g filter="url(#soft{0})">{6}</g>)svg",
        contentHash(fmt::format("{} {} {} {} {}", region.x, region.y, region.w, region.h, deviation)),
        region.x, region.y, region.w, region.h, deviation, svg);
}

// What the live parts of one backdrop share.
struct Context {
    std::string closeUp;  ///< Whose copy stays out.
    float deviation;      ///< The blur, in the wall's units.
    Rect seen;            ///< In the wall's units.
};

// Whether a part stays out of the backdrop: the close-up's own copy, walls that stand in for others, and
// the marks that guide the player on the wall, which would be buttons blown up to no purpose behind it.
bool leftOut(const Node& node, const std::string& closeUp) {
    return (node.traits.contains("copyOf") && node.traits["copyOf"] == closeUp) ||
           node.traits.value("guide", false) ||
           (node.traits.value("backdrop", false) && node.traits.value("hidden", false));
}

// A part that rules reach, with every drawing in it blurred by `deviation` wall units. `scale` is how
// much larger its parent's units are on the wall; `toWall` takes them there while the part stands
// still, and then what lies out of sight stays out.
Node softened(Node node, const Context& context, float scale, std::optional<Transform> toWall) {
    if (node.isDrawing()) {
        node.extent = node.extent.grown(3 * context.deviation / scale + 2);
        node.svg = blurred(node.svg, node.extent, context.deviation / scale);
        return node;
    }
    scale *= node.firstTransform().largestScale();
    const bool moves = node.traits.contains("keys") || node.frames() > 1;
    if (toWall) toWall = moves ? std::nullopt : std::optional(*toWall * node.firstTransform());
    std::erase_if(node.children, [&](const Node& child) {
        return leftOut(child, context.closeUp) || !draws(child) ||
               (toWall && !(*toWall)(reach(child)).grown(kMargin).overlaps(context.seen));
    });
    for (Node& child : node.children) child = softened(std::move(child), context, scale, toWall);
    return node;
}

class Layers {
public:
    explicit Layers(const View& view, Rect seen) : view_(view), seen_(seen) {}

    // `toWall` takes the node's parent's coordinates to the wall's; `around` are the groups it lies in.
    void add(const Node& node, const Transform& toWall, std::vector<const Node*>& around) {
        if (leftOut(node, view_.leftOut) || !draws(node)) return;
        if (!toWall(reach(node)).grown(kMargin).overlaps(seen_)) return;
        if (node.isDrawing()) return addStill(placed(node.svg, toWall), toWall(node.extent));
        // A see-through group is drawn whole, so that its parts do not show through each other.
        const bool seeThrough = node.firstOpacity() < 1;
        if (reachable(node) || (seeThrough && !fixed(node))) return addLive(node, toWall, around);
        if (!node.showsAtFirst()) return;
        if (seeThrough) return addStill(placed(firstLook(node), toWall), toWall(reach(node)));
        around.push_back(&node);
        for (const Node& child : node.children) add(child, toWall * node.firstTransform(), around);
        around.pop_back();
    }

    std::vector<Node> finish() {
        closeStill();
        layers_.insert(layers_.begin(), slab(kGround, lowest_));
        return std::move(layers_);
    }

private:
    // A fixed part joins the lowest slab unless it overlaps something drawn above that, in front of
    // which it must stay.
    void addStill(const std::string& svg, Rect where) {
        if (std::ranges::none_of(above_, [&](const Rect& other) { return other.overlaps(where); })) {
            lowest_ += svg;
            return;
        }
        live_ = nullptr;
        spine_.clear();
        still_ += svg;
        above_.push_back(where);
    }

    Node slab(const std::string& ground, const std::string& svg) const {
        const Rect region = kStageRect.grown(3 * view_.blur + 4);
        return {.svg = ground + blurred(placed(svg, view_.toWall.inverse()), region, view_.blur),
                .extent = kStageRect};
    }

    void closeStill() {
        if (still_.empty()) return;
        layers_.push_back(slab("", still_));
        still_.clear();
    }

    // Puts the part under copies of the groups around it, sharing those it shares with the part before.
    void addLive(const Node& node, const Transform& toWall, const std::vector<const Node*>& around) {
        if (!live_) {
            closeStill();
            layers_.push_back({.pose = poseOf(view_.toWall.inverse()), .sharpness = liveSharpness()});
            live_ = &layers_.back();
        }
        size_t shared = 0;
        while (shared < spine_.size() && shared < around.size() && spine_[shared].first == around[shared])
            ++shared;
        spine_.resize(shared);
        Node* parent = shared ? spine_.back().second : live_;
        for (size_t depth = shared; depth < around.size(); ++depth) {
            const Node& group = *around[depth];
            Node shell{.where = group.where, .pose = group.pose};
            for (const char* kept : {"copyOf", "backdrop", "mask"}) {
                if (group.traits.contains(kept)) shell.traits[kept] = group.traits[kept];
            }
            parent->children.push_back(std::move(shell));
            parent = &parent->children.back();
            spine_.emplace_back(&group, parent);
        }
        parent->children.push_back(
            softened(node, {view_.leftOut, liveBlur(), seen_}, toWall.largestScale(), toWall));
        above_.push_back(toWall(reach(node)).grown(kMargin));
    }

    // Live parts are baked at a few steps of resolution and blur in the wall's units, so that close-ups
    // of one wall at like sizes share their pictures.
    float wallScale() const { return view_.toWall.largestScale(); }
    float liveBlur() const { return std::max(0.5f, std::round(2 * view_.blur * wallScale()) / 2); }
    float liveSharpness() const {
        const float pixelsPerWallUnit = std::exp2(std::round(std::log2(0.4f / wallScale())));
        return pixelsPerWallUnit * wallScale() / (kPixelsPerUnit * backdropSharpness(view_.blur));
    }

    const View& view_;
    Rect seen_;
    std::vector<Node> layers_;
    std::string lowest_, still_;
    std::vector<Rect> above_;  ///< Where what lies above the lowest slab is, in the wall's units.
    Node* live_ = nullptr;     ///< The live layer being filled, if the last part was live.
    /// The groups last copied into it, outermost first, with their copies.
    std::vector<std::pair<const Node*, Node*>> spine_;
};

// Keeps what is seen within the wall: a close-up near its edge sees a little more of the middle instead.
Transform inward(const Transform& toWall, Rect seen) {
    Vec2 shift;
    for (auto [from, size, wall, by] : {std::tuple{seen.x, seen.w, kStageRect.w, &shift.x},
                                        std::tuple{seen.y, seen.h, kStageRect.h, &shift.y}}) {
        *by = size >= wall ? (wall - size) / 2 - from : std::clamp(0.f, -from, wall - size - from);
    }
    return Transform::translation(shift) * toWall;
}

// Items, and small named clips that never change, which are mostly placed parts. Drop targets stay.
bool comesAndGoes(const Node& node) {
    constexpr float kLargestItem = 200;
    if (node.name().starts_with("itm")) return true;
    const auto isSmallDrawing = [](const Node& child) {
        return child.isDrawing() && std::max(child.extent.w, child.extent.h) < kLargestItem;
    };
    return !node.name().empty() && node.frames() == 1 && !node.traits.contains("cover") &&
           !node.traits.contains("area") && std::ranges::all_of(node.children, isSmallDrawing);
}

}  // namespace

std::string firstLook(const Node& node) {
    if (node.isDrawing()) return node.svg;
    if (!node.showsAtFirst() || comesAndGoes(node)) return {};
    std::string svg;
    for (const Node& child : node.children) svg += firstLook(child);
    return placed(svg, node.firstTransform(), node.firstOpacity());
}

Node backdrop(const Node& wall, View view) {
    const Rect region = kStageRect.grown(3 * view.blur + 4);
    view.toWall = inward(view.toWall, view.toWall(region));
    const Rect seen = view.toWall(region);
    Layers layers(view, seen);
    std::vector<const Node*> around;
    for (const Node& part : wall.children) layers.add(part, wall.firstTransform(), around);
    return {.traits = {{"copyOf", view.wall}, {"backdrop", true}},
            .children = layers.finish(),
            .sharpness = backdropSharpness(view.blur)};
}

}  // namespace cook
