/*
 * Builds the recurring kinds of close-up from a `Spot`, whose number names both its hotspot and
 * its image. `locker` and `showcase` write their own effects into the lock or set they are given,
 * then build on `container`. The prizes that `container` adds must be the same ones that `uncover`
 * gets.
 */
#include "levels/level5/spots.h"

namespace levels::old_town {

using namespace room;

Item thing(int number) {
    if (number < 5) return item(number);
    // Items 5 and 14 both fill side 5, and 15 fills side 6, so the sides run on without a gap.
    return number <= 14 ? item(number).fills(5).countedOn(countNum1) : item(number).fills(number - 9);
}

Hotspot Spot::hotspot() const {
    return from(wall, Path("click") + number);
}

Scene& Spot::closeUp(Level& level, const Hotspot& openedBy) const {
    return level.closeUp(Path("img") + number, openedBy);
}

void lying(Level& level, Spot spot, int item) {
    spot.closeUp(level, spot.hotspot().spentBy(taken(item))).add(thing(item));
}

void hidden(Level& level, std::initializer_list<Hiding> places) {
    for (const Hiding& place : places) {
        place.spot.closeUp(level, place.spot.hotspot().showing(place.endOnWall, place.moved))
            .add(OneShot{place.clip, place.moved})
            .add(ItemHolder{place.clip, plain(place.end), {thing(place.item)}});
    }
}

Scene& container(Level& level, Spot spot, When won, const std::vector<int>& prizes) {
    Scene& scene = spot.closeUp(level, spot.hotspot().showing(2, won));
    for (const int prize : prizes) {
        scene.add(thing(prize));
        level.scene(spot.wall).rebuild(!taken(prize), {show(Path("itm") + prize)});
    }
    return scene;
}

void locker(Level& level, Spot spot, WheelLock lock, const std::vector<int>& prizes) {
    // This replaces any effects that the caller put in the lock.
    lock.effects = uncover(prizes);
    container(level, spot, lock.solved, prizes).add(Asleep{"rime", lock.needs}).add(lock);
}

void showcase(Level& level, Spot spot, DropSet parts, int prize) {
    parts.parts = DropSet::Parts::ShowFrame2;
    parts.full = uncover({prize});
    container(level, spot, parts.isFull(), {prize}).add(parts);
}

void board(Level& level, Spot spot, WheelLock lock) {
    lock.effects = {play("blind")};
    spot.closeUp(level).add(lock);
}

}  // namespace levels::old_town
