#include "room/puzzles/clues.h"

namespace room {

void OneShot::addTo(Scene& scene) const {
    const Effects move = effects.empty() ? Effects{play(clip)} : effects;
    scene.onTap(clip, {when(!done && needs, move + Effects{set(done)})}).restore(done, move);
}

void ClueScene::addTo(Scene& scene) const {
    scene.first({set(seen)});
}

}  // namespace room
