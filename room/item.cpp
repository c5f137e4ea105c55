/*
 * Describes things that the player can take and wires them to taps. Chained calls return changed
 * copies; offer() turns the result into an effect that hides a clip already taken or arms its tap,
 * which runs take(). The taken flag links the two: take() sets it, and the next run of the effect
 * reads it.
 */
#include "room/item.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;

Item Item::fills(int side) const {
    Item changed = *this;
    changed.side_ = side;
    return changed;
}

Item Item::partOf(int composite, const std::string& part) const {
    return fills(composite).then({show(side(composite, clip_.where) / Path(part, clip_.where))});
}

Item Item::replaces(int side, When test) const {
    return then({when(std::move(test), {spend(side, clip_.where)})});
}

Item Item::then(Effects effects) const {
    // Adds to the earlier effects, so partOf(), replaces() and countedOn() combine; needs()
    // instead keeps only its last test.
    Item changed = *this;
    changed.then_ = then_ + effects;
    return changed;
}

Item Item::countedOn(const ItemCounter& counter) const {
    Item changed = then({counter.countUp()});
    // Keeps the pointer, not the characters, so the text must outlive the item.
    changed.countedOn_ = counter.text;
    return changed;
}

Item Item::needs(When test) const {
    Item changed = *this;
    changed.needs_ = std::move(test);
    return changed;
}

Item Item::silent() const {
    Item changed = *this;
    changed.silent_ = true;
    return changed;
}

void Item::take(RoomClip& room, Clip& clip) const {
    if (!needs_(room.flags())) return;
    // Unhooked only once the test has passed, so a refused tap can be tried again later.
    clip.off(stage::Event::Tap);
    const stage::Vec2 lay = clip.bounds().centre();
    clip.hide();
    room.inventory().give(side_, lay);
    if (countedOn_) room.inventory().countsOn(side_, countedOn_);
    // Set before then_ runs, so that a test in there already sees this item as taken.
    room.flags().set(taken_);
    run(then_, {room});
    if (!silent_) room.sound().pickUp();
}

Effect Item::offer() const {
    // The shared copy keeps the item alive for the tap handler, even when the Item that made it is
    // gone.
    const auto arm = [item = std::make_shared<const Item>(*this)](const Context& context) {
        Clip* clip = context.find(item->clip_);
        if (!clip) return;
        if (context.flags()[item->taken_]) {
            clip->hide();
        } else if (!context.copy || context.room.givesFrom(*context.copy)) {
            clip->on(stage::Event::Tap, [item, &room = context.room, clip] { item->take(room, *clip); });
        }
    };
    std::vector<Mention> mentions = mentionsOf(then_);
    mentions.push_back({clip_});
    mentions.push_back({taken_.name(), 1, Mention::Kind::Flag});
    mentions.push_back({side(side_, clip_.where)});
    return Effect::onPicture(arm, mentions);
}

void Item::addTo(Scene& scene) const {
    scene.last({offer()});
}

Item item(int number, Here here) {
    return {Path("itm", here) + number, taken(number), number};
}

Item item(const char* name, int side, Here here) {
    return {{name, here}, taken(name), side};
}

Effect Items::offer() const {
    Effects offers;
    for (const Item& each : *this) offers.push_back(each.offer());
    return all(offers);
}

void Items::addTo(Scene& scene) const {
    scene.last({offer()});
}

Items items(int first, int last, Here here) {
    Items run;
    // Both ends count: 2 to 4 gives three items, and a first above last gives none.
    for (int number = first; number <= last; ++number) run.push_back(item(number, here));
    return run;
}

}  // namespace room
