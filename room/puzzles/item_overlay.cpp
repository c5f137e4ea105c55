/*
 * Registers an overlay's rules on the scene that holds the rules for everywhere: a tap on the item
 * opens it, its close buttons shut it, and an optional drop moves it to a second state. Each
 * overlay is also listed there, which is how one that opens finds the others to shut.
 */
#include "room/puzzles/item_overlay.h"

#include "room/clips/families.h"
#include "room/puzzles/clues.h"
#include "room/room_clip.h"

namespace room {
namespace {

constexpr int kShut = 1, kOpen = 2;

Effect shutAllBut(const Path& kept) {
    return Effect::onRoom([kept](const Context& context) {
        // The list is read at the tap, so overlays added after this one are shut too.
        for (const Overlay& other : context.room.level().anywhere().overlays) {
            if (other.clip.text != kept.text && other.openIn(context)) run(other.shut, {context.room});
        }
    });
}

}  // namespace

void ItemOverlay::addTo(Scene& anywhere) const {
    Overlay overlay{clip, {clip / close}, {send(clip, kShut), when(spentOnClose, {spend(item, clip.where)})}};
    anywhere.onFrame(clip, kOpen, {stop(), anywhere.adopt(inside)});

    Effect open = send(clip, kOpen);
    if (second) {
        // Once `reached` is set, opening goes straight to the second frame, past the first
        // contents.
        open = when(second->reached, {send(clip, second->frame)}, {open});
        overlay.closeButtons.push_back(clip / second->close);
        anywhere.add(Drop{.item = second->item,
                          .on = clip / second->on,
                          .needs = !second->reached,
                          .effects = {play(clip, kOpen), set(second->reached)}});
        anywhere.add(ItemHolder{clip, plain(second->frame), second->items});
    }

    anywhere.onTap(side(item, clip.where), shutsOthers ? Effects{shutAllBut(clip), open} : Effects{open});
    // Runs after the second close button has joined the list and before the overlay is moved away.
    for (const Path& button : overlay.closeButtons) anywhere.onTap(button, overlay.shut);
    anywhere.overlays.push_back(std::move(overlay));
}

void Container::addTo(Scene& scene) const {
    scene.add(OneShot{clip, opened}).add(ItemHolder{clip, twoFrames(), items});
}

}  // namespace room
