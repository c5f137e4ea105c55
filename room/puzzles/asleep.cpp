#include "room/puzzles/asleep.h"

namespace room {

void Asleep::addTo(Scene& scene) const {
    // After every row, so that a step done on this visit has already set what wakes it.
    scene.last({when(until, {hide(mark)}, {show(mark)})});
}

}  // namespace room
