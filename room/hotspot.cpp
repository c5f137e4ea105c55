/*
 * Describes a clip that leads to another scene, then turns the description into a tap rule and
 * rebuild rows. The refining methods return changed copies, so calls chain and the result must be
 * kept; nothing reaches a scene until addTo().
 */
#include "room/hotspot.h"

#include "room/room_clip.h"

namespace room {

Hotspot from(Path scene, Path clip) {
    // The destination stays empty here; Level::closeUp() fills it in before it adds the hotspot to
    // host_.
    Hotspot hotspot(std::move(clip), {});
    hotspot.host_ = std::move(scene);
    return hotspot;
}

Hotspot from(Path scene, int number) {
    return from(scene, Path("click", scene.where) + number);
}

Hotspot Hotspot::needs(When test) const {
    Hotspot changed = *this;
    changed.needs_ = std::move(test);
    return changed;
}

Hotspot Hotspot::divertedBy(When test, Path scene) const {
    Hotspot changed = *this;
    changed.diverted_ = std::move(test);
    changed.diversion_ = std::move(scene);
    return changed;
}

Hotspot Hotspot::spentBy(When test) const {
    Hotspot changed = *this;
    changed.rows_.push_back(when(std::move(test), {hide(clip_)}));
    return changed;
}

Hotspot Hotspot::showing(int frame, When test) const {
    Hotspot changed = *this;
    changed.rows_.push_back(when(std::move(test), {send(clip_, frame)}));
    return changed;
}

Hotspot Hotspot::withClick() const {
    Hotspot changed = *this;
    changed.clicks_ = true;
    return changed;
}

void Hotspot::addTo(Scene& scene) const {
    // Sound and jump both stand behind needs_, so a refused tap makes no click.
    Effects steps;
    if (clicks_) steps.push_back(playSound(RoomSound::kClick));
    steps.push_back(when(diverted_, {goTo(diversion_.value_or(to_))}, {goTo(to_)}));
    scene.onTap(clip_, {when(needs_, steps)}).rebuild({}, rows_);
}

}  // namespace room
