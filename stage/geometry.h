/*
 * Plain value types for 2D placement: points, rectangles, affine maps and poses. A Pose becomes a
 * Transform, transforms are chained with `*`, and the result maps points or the bounds of
 * rectangles. The y axis points down, which is why positive angles turn clockwise.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    // Negative sizes count as empty too, which intersection() relies on.
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border between two neighbours is in only one of them.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool overlaps(const Rect& o) const { return !intersection(o).empty(); }
    constexpr Rect grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    // Widens about the centre: 10 by 40 with a side of 20 becomes 20 by 40 and starts 5 further
    // left.
    constexpr Rect atLeast(float side) const {
        return around(centre(), {std::max(w, side), std::max(h, side)});
    }
    // Rectangles that lie apart give a negative size: spans 0..10 and 15..25 give left 15 and
    // width -5. Check the result with empty() before using its size.
    constexpr Rect intersection(const Rect& o) const {
        const float left = std::max(x, o.x), top = std::max(y, o.y);
        return {left, top, std::min(right(), o.right()) - left, std::min(bottom(), o.bottom()) - top};
    }
    constexpr Rect united(const Rect& o) const {
        // An empty rectangle must not count, or its corner would stretch the result.
        if (empty() || o.empty()) return empty() ? o : *this;
        const float left = std::min(x, o.x), top = std::min(y, o.y);
        return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
    }
};

/// The whole stage, in stage units.
inline constexpr Rect kStageRect{0, 0, 800, 480};

/// An affine map, laid out as SVG's matrix(a b c d tx ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Gives the upright box around the mapped rectangle, so turning a 10 by 10 square by 45
    // degrees gives about 14.1 by 14.1. An empty rectangle becomes the zero one, losing its
    // position.
    constexpr Rect operator()(const Rect& r) const {
        if (r.empty()) return {};
        const auto magnitude = [](float v) { return v < 0 ? -v : v; };
        return Rect::around((*this)(r.centre()), {magnitude(a) * r.w + magnitude(c) * r.h,
                                                  magnitude(b) * r.w + magnitude(d) * r.h});
    }
    /// `o` first, then this.
    constexpr Transform operator*(const Transform& o) const {
        const Vec2 origin = (*this)(Vec2{o.tx, o.ty});
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, origin.x,          origin.y};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // Needs a determinant other than 0; a scale of 0 on either axis has no inverse.
    constexpr Transform inverse() const {
        const float k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    float largestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees, clockwise.
    float opacity = 1;

    // Scales first, then rotates, then moves. At 90 degrees the point (1, 0) goes to (0, 1), which
    // is downwards.
    Transform transform() const {
        if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const float angle = rotation * std::numbers::pi_v<float> / 180;
        const float sin = std::sin(angle), cos = std::cos(angle);
        return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
    }
};

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// A `t` beyond 0..1, as Ease::Back produces, carries position, scale and rotation past the target,
// but opacity is clamped. Degrees are blended as plain numbers: from 350 to 10 turns back through
// 180.
inline Pose lerp(const Pose& from, const Pose& to, float t) {
    return {lerp(from.position, to.position, t), lerp(from.scale, to.scale, t),
            std::lerp(from.rotation, to.rotation, t),
            std::clamp(std::lerp(from.opacity, to.opacity, t), 0.f, 1.f)};
}

}  // namespace stage
