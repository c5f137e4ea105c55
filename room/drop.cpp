/*
 * Turns a drop into one rule for its scene, with the steps that record and spend it added.
 */
#include "room/drop.h"

#include "room/room_clip.h"
#include "room/scene.h"

namespace room {

Effect spendDropped() {
    return Effect::onRoom([](const Context& context) {
        context.self->hide();
        context.room.inventory().placeBadges();
    });
}

void Drop::addTo(Scene& scene) const {
    Effects steps = effects;
    if (done) {
        steps.push_back(set(*done));
        scene.restore(*done, effects);
    }
    // Comes after set(*done), so that `spent` can test that flag too.
    steps.push_back(when(spent, {spendDropped()}));
    scene.onDrop({on, item, needs, steps, chain});
}

}  // namespace room
