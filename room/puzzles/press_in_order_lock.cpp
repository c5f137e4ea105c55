#include "room/puzzles/press_in_order_lock.h"

#include "room/room_clip.h"

namespace room {
namespace {

struct Count {
    int cont = 1;  ///< The number of the button expected next.
};

int& expectedBy(const Path& door, const Context& context) {
    return context.room.clip()[door.text].state<Count>().cont;
}

}  // namespace

void PressInOrderLock::addTo(Scene& scene) const {
    const Path prefix = door / "N", confirm = prefix + (buttons + 1);
    const Effects opening = Effects{play(door)} + effects + Effects{set(solved)};
    const Effects inOrder = ordered ? Effects{show(confirm), set(*ordered)} : opening;

    std::vector<Path> pieces;
    for (int number = 1; number <= buttons; ++number) {
        const auto press = [lock = *this, number, prefix, inOrder](const Context& context) {
            int& cont = expectedBy(lock.door, context);
            cont = number == cont && lock.needs(context.flags()) ? cont + 1 : 1;
            if (cont <= lock.buttons) return;
            for (int each = 1; each <= lock.buttons; ++each)
                context.room.clip()[(prefix + each).text].off(stage::Event::Tap);
            run(inOrder, {context.room});
        };
        pieces.push_back(prefix + number);
        scene.onMade(pieces.back(), [press, solved = solved](const Context& context) {
            if (!context.copy && !context.flags()[solved])
                context.self->on(stage::Event::Tap, [=] { press(context); });
        });
    }
    if (ordered) scene.first({hide(confirm)}).onTap(confirm, {when(*ordered && !solved, opening)});

    const auto nextTap = [door = door, prefix](const Context& context) {
        return context.tryFind(door) ? context.tryFind(prefix + expectedBy(door, context)) : nullptr;
    };
    scene.restore(solved, opening).mention(mentionsOf(inOrder)).solvedBy({!solved && needs, pieces, nextTap});
}

}  // namespace room
