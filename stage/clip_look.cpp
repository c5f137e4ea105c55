/*
 * Holds a clip's look and works out where it stands, both for the rules and for the eye. Most
 * setters store a value and invalidate the stage. The brief effects store a start time and ask the
 * stage for a flourish; drawnPlacement() then turns the time passed into an easing, so nothing has
 * to be reset when one ends. toStage() and boundsUnder() use placement() instead, which keeps the
 * geometry still while the picture moves.
 */
#include "stage/clip.h"
#include "stage/stage.h"

namespace stage {
namespace {

constexpr double kPopMs = 220;
constexpr float kPopGrowth = 0.16f;
constexpr double kArrivalMs = 560;
constexpr double kShakeMs = 300;  // Within a flourish, so that the window keeps drawing it.
constexpr float kShakeReach = 7;  // In the clip's own units.

}  // namespace

bool Clip::shown() const {
    return alive_ && visible_ && (!parent_ || parent_->shown());
}

void Clip::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    stage_.invalidate();
}

void Clip::setPose(const Pose& pose) {
    pose_ = pose;
    stage_.invalidate();
}

void Clip::setPosition(Vec2 position) {
    setPose({position, pose_.scale, pose_.rotation, pose_.opacity});
}

void Clip::setScale(Vec2 scale) {
    setPose({pose_.position, scale, pose_.rotation, pose_.opacity});
}

void Clip::setRotation(float degrees) {
    setPose({pose_.position, pose_.scale, degrees, pose_.opacity});
}

void Clip::setOpacity(float opacity) {
    setPose({pose_.position, pose_.scale, pose_.rotation, opacity});
}

void Clip::setGlow(std::optional<Color> color) {
    glow_ = color;
    stage_.invalidate();
}

void Clip::setText(std::string text) {
    text_ = std::move(text);
    stage_.invalidate();
}

void Clip::pop() {
    if (newborn_) return;
    poppedAt_ = stage_.now();
    stage_.startFlourish();
}

void Clip::arriveFrom(Vec2 stagePoint) {
    const Transform toStand = parent_ ? parent_->toStage().inverse() : Transform{};
    // Both points go through the same inverse, so the difference is a pure offset in the parent's
    // units. Under a parent scaled by 2, a start 100 stage units to the right gives an offset of
    // 50.
    arrivalOffset_ = toStand(stagePoint) - toStand(toStage()(Vec2{}));
    arrivedAt_ = stage_.now();
    stage_.startFlourish(kArrivalMs);
}

void Clip::shake() {
    if (newborn_) return;
    shakenAt_ = stage_.now();
    stage_.startFlourish();
}

Clip::Placement Clip::placementAt(float frame) const {
    if (symbol_->keys().empty()) return {pose_.transform(), pose_.opacity};
    const Pose keyed = symbol_->keyedPose(frame);
    const Vec2 pivot = symbol_->pivot();
    // Read from the right: the pivot moves to the origin, the keys turn and scale about it, it
    // moves back, and the clip's own pose comes last. Without the two translations a keyed
    // rotation would swing the clip around its origin.
    return {pose_.transform() * Transform::translation(pivot) * keyed.transform() *
                Transform::translation(pivot * -1),
            pose_.opacity * keyed.opacity};
}

float Clip::drawnFrame() const {
    float frame = static_cast<float>(outerFrame());
    if (const Clip* outer = outerTimeline(); outer && !outer->playing_) {
        // Right after a step from 4 to 5 this gives 4, halfway through the flourish 4.5, and from
        // its end on 5. A playing timeline isn't eased, since it is already moving frame by frame.
        frame -= static_cast<float>(std::max(0.0, 1 - (stage_.now() - outer->steppedAt_) / kFlourishMs));
    }
    return frame;
}

bool Clip::facesViewer(bool drawn) const {
    if (symbol_->side == Side::Both || !parent_) return true;
    const float frame = drawn ? parent_->drawnFrame() : static_cast<float>(parent_->outerFrame());
    const Pose keyed = parent_->symbol_->keyedPose(frame);
    // A negative product means that one axis is mirrored, which shows the back: keys of (-1, 1)
    // hide a Front side. Mirroring both axes is only a half turn and still shows the front.
    return (keyed.scale.x * keyed.scale.y < 0) == (symbol_->side == Side::Back);
}

Clip::Placement Clip::drawnPlacement() const {
    Placement placed = placementAt(drawnFrame());
    if (const double t = (stage_.now() - poppedAt_) / kPopMs; t < 1) {
        // Half a sine wave: the scale goes from 1 to 1.16 at 110 ms and back to 1, so the effect
        // ends without a jump.
        const float scale = 1 + kPopGrowth * static_cast<float>(std::sin(t * std::numbers::pi));
        // Moving by centre * (1 - scale) holds the centre still: a centre at 50 under scale 1.1
        // lands on -5 + 55 = 50.
        const Vec2 centre = boundsUnder({}).centre();
        placed.toParent = placed.toParent * Pose{centre * (1 - scale), {scale, scale}}.transform();
    }
    if (const double t = (stage_.now() - arrivedAt_) / kArrivalMs; t < 1) {
        // The share of the way still to go, slow at both ends: 1 at the start, 0.5 after 280 ms, 0
        // after 560 ms. The offset is in the parent's units, so it is applied outside the
        // placement.
        const auto left = static_cast<float>(1 - t * t * (3 - 2 * t));
        placed.toParent = Transform::translation(arrivalOffset_ * left) * placed.toParent;
    }
    if (const double t = (stage_.now() - shakenAt_) / kShakeMs; t < 1) {
        // Three swings that die away.
        const auto swing = static_cast<float>(std::sin(t * 6 * std::numbers::pi) * (1 - t));
        placed.toParent = placed.toParent * Transform::translation({kShakeReach * swing, 0});
    }
    return placed;
}

Transform Clip::toStage() const {
    return parent_ ? parent_->toStage() * placement().toParent : placement().toParent;
}

Rect Clip::boundsUnder(const Transform& toStage) const {
    // A symbol's area stands in for its picture and all its children.
    if (symbol_->area()) return toStage(*symbol_->area());
    Rect bounds = symbol_->picture ? toStage(symbol_->picture->solid) : Rect{};
    for (const auto& child : children_) {
        if (!child->symbol_->ghost)
            bounds = bounds.united(child->boundsUnder(toStage * child->placement().toParent));
    }
    return bounds;
}

}  // namespace stage
