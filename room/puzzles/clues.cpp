#include "room/puzzles/clues.h"

namespace room {

void OneShot::addTo(Scene& scene) const {
    // A thing that is shoved aside is done with, and must not keep what it uncovered from a finger.
    const Effects move = effects.empty() ? Effects{play(clip), letTapsThrough(clip)} : effects;
    scene.onTap(clip, {when(!done && needs, move + Effects{set(done)})}).restore(done, move);
}

void ClueScene::addTo(Scene& scene) const {
    scene.first({set(seen)});
}

}  // namespace room
