/*
 * Flattens the clip tree into a list of sprites by a depth-first walk, parents before children.
 * Each clip gets its own copy of the inherited state, so changes reach its descendants but not its
 * siblings. The dragged clip is skipped in the main walk and visited last, which puts it in front.
 */
#include "stage/draw_list.h"

namespace stage {
namespace {

constexpr Pose kPressed{.position = {0, 1}, .scale = {0.94f, 0.94f}};
constexpr float kPressedBrightness = 0.82f;

struct Collector {
    Flourishes flourishes;
    const Clip* pressed;
    const Clip* dragged;
    DrawList list;

    // `state` carries what a sprite inherits from the clips around it.
    void visit(const Clip& clip, Sprite state) {
        if (!clip.visible() || !clip.facesViewer(flourishes == Flourishes::Shown)) return;
        const Symbol& symbol = clip.symbol();
        const auto placed = flourishes == Flourishes::Shown ? clip.drawnPlacement() : clip.placement();
        state.transform = state.transform * placed.toParent;
        state.opacity *= placed.opacity;
        if (state.opacity <= 0) return;
        // In nested buttons each level shrinks again, 0.94 * 0.94 = 0.88, but the brightness is
        // set rather than multiplied and stays 0.82.
        if (symbol.button && pressed && pressed->isInside(clip)) {
            state.transform = state.transform * kPressed.transform();
            state.brightness = kPressedBrightness;
        }
        if (clip.glow()) state.glow = clip.glow();
        // A rotated mask becomes its upright bounding box, since masks are plain rectangles in
        // stage units.
        if (symbol.mask())
            state.mask = state.transform(*symbol.mask()).intersection(state.mask.value_or(kStageRect));

        if (symbol.picture &&
            state.transform(symbol.picture->drawn).overlaps(state.mask.value_or(kStageRect))) {
            Sprite& sprite = list.emplace_back(state);
            sprite.image = symbol.picture->image;
            sprite.rect = symbol.picture->drawn;
        }
        if (symbol.text() && !clip.text().empty()) {
            Sprite& sprite = list.emplace_back(state);
            sprite.style = symbol.text();
            sprite.text = clip.text();
        }
        for (const auto& child : clip.children()) {
            if (child.get() != dragged) visit(*child, state);
        }
    }
};

}  // namespace

DrawList drawList(Stage& stage, Flourishes flourishes) {
    const Pointer& pointer = stage.pointer();
    Collector collector{flourishes, pointer.pressed(), pointer.dragged()};
    collector.visit(stage.root(), {});
    // Only the parent's transform is handed over, so opacity, glow and masks of the clips around
    // it do not touch a dragged clip.
    if (const Clip* dragged = pointer.dragged()) {
        collector.visit(*dragged, {.transform = dragged->parent()->toStage()});
    }
    return std::move(collector.list);
}

}  // namespace stage
