#include "room/puzzles/asleep.h"

namespace room {

void Asleep::addTo(Scene& scene) const {
    // After every row, so that a step done on entry has already set what wakes it; and at once when
    // what wakes it is done while the player stands here.
    scene.watch({when(until, {hide(mark)}, {show(mark)})});
}

}  // namespace room
