#pragma once

#include <optional>

#include "room/effect.h"

namespace room {

class Scene;

/// A clip whose tap leads to another scene.
class Hotspot {
public:
    Hotspot(Path clip, Path scene) : clip_(std::move(clip)), to_(std::move(scene)) {}

    /// Until then a tap does nothing.
    Hotspot needs(When test) const;
    /// From then on it leads there instead: a two-way hotspot, or a gate.
    Hotspot divertedBy(When test, Path scene) const;
    Hotspot shownBy(When test) const { return spentBy(!test); }
    /// Hidden from then on, as when the only item behind it is taken.
    Hotspot spentBy(When test) const;
    /// From then on it shows that frame. A later call goes before an earlier one.
    Hotspot showing(int frame, When test) const;
    Hotspot withClick() const;

    void addTo(Scene& scene) const;

private:
    friend class Level;
    friend Hotspot from(Path scene, Path clip);

    Path clip_, to_;
    Path host_;  ///< Only from().
    When needs_;
    When diverted_ = never();
    std::optional<Path> diversion_;
    Effects rows_;
    bool clicks_ = false;
};

/// For Level::closeUp(): the hotspot on that scene which opens it.
Hotspot from(Path scene, Path clip);
/// The hotspot `click<number>` on that scene.
Hotspot from(Path scene, int number);

}  // namespace room
