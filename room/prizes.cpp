/*
 * Builds common item arrangements out of smaller rules: holders opened by a tap, a tool, a key or
 * a code, and close-ups with a single item. Each helper adds rules to a scene or level, or returns
 * effects for the caller to place, and progress is kept in flags.
 */
#include "room/prizes.h"

#include "room/puzzles/asleep.h"
#include "room/puzzles/clues.h"

namespace room {

void looseItem(Level& level, Path scene, const Hotspot& openedBy, const Item& thing) {
    level.closeUp(std::move(scene), openedBy.spentBy(thing.takenFlag())).add(thing);
}

void looseItem(Level& level, Path wall, int number, const Item& thing) {
    looseItem(level, Path("img", wall.where) + number, from(wall, number), thing);
}

void openedByTap(Scene& scene, const ItemHolder& holder, Flag opened) {
    scene.add(OneShot{holder.clip, opened}).add(holder);
}

void openedWith(int tool, Scene& scene, const ItemHolder& holder, Flag opened, When spent) {
    scene.add(holder).add(Drop{tool, holder.clip, !opened, {play(holder.clip)}, opened, std::move(spent)});
}

// The chain is drop, turning clip, door to frame 2, flag. Restoring repeats just the door's step,
// without the turning.
void Keyhole::addTo(Scene& scene) const {
    scene.add(Drop{.item = key, .on = door, .effects = {play(turning).once()}})
        .add(RevealAnimation{turning, timing, {send(door, 2)}})
        .add(FlagSetter{door, twoFrames(), turned})
        .restore(turned, {send(door, 2)});
}

void openedByCode(Scene& scene, WheelLock lock, Items prizes) {
    // The lock is a copy, so the caller's own setting is untouched.
    lock.restoresPieces = false;
    scene.add(Asleep{"rime", lock.needs}).add(lock).add(ItemHolder{lock.door, locked(15), std::move(prizes)});
}

// Prizes {2, 5} give three effects: open the door, show `itm2`, show `itm5`.
Effects uncover(const std::vector<int>& prizes, Path door) {
    Effects effects{send(door, 2)};
    for (const int prize : prizes) effects.push_back(show(Path("itm", door.where) + prize));
    return effects;
}

void CoveredPrizes::addTo(Scene& wall) const {
    for (const int prize : prizes) wall.rebuild(!taken(prize), {show(Path("itm", where) + prize)});
}

}  // namespace room
