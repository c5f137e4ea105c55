/*
 * Opens a door when its numbered buttons are pressed in ascending order, either at once or after a
 * further tap on a confirm button. The number expected next is kept as state on the door clip, and
 * the presses, the lights and the suggested next tap all go by it. Flags record the parts that
 * must last.
 */
#include "room/puzzles/press_in_order_lock.h"

#include "room/room_clip.h"

namespace room {
namespace {

// A press that counts stays lit, so the player sees how far the order has gone.
constexpr stage::Color kCounted = 0xffd25a;

struct Count {
    int cont = 1;  ///< The number of the button expected next.
};

// A button with a second frame shows it while its press counts; any button glows meanwhile.
void light(stage::Clip& button, bool lit) {
    button.setGlow(lit ? std::optional<stage::Color>(kCounted) : std::nullopt);
    if (button.frames() >= 2) button.stopAt(lit ? 2 : 1);
}

int& expectedBy(const Path& door, const Context& context) {
    return context.room.clip()[door.text].state<Count>().cont;
}

}  // namespace

void PressInOrderLock::addTo(Scene& scene) const {
    // The confirm button takes the number after the last: with 4 buttons it is `N5`.
    const Path prefix = door / "N", confirm = prefix + (buttons + 1);
    const Effects opening = Effects{play(door)} + effects + Effects{set(solved)};
    const Effects inOrder = ordered ? Effects{show(confirm), set(*ordered)} : opening;

    std::vector<Path> pieces;
    for (int number = 1; number <= buttons; ++number) {
        // The lock is copied into the handler, which is still called after `addTo` has returned.
        const auto press = [lock = *this, number, prefix, inOrder](const Context& context) {
            int& cont = expectedBy(lock.door, context);
            // `needs` is tested at each press; while it fails, even the right button counts as
            // wrong.
            const bool counts = number == cont && lock.needs(context.flags());
            if (counts) {
                light(*context.self, true);
            } else {
                // Puts out the buttons counted so far, 1 to `cont` - 1.
                for (int each = 1; each < cont; ++each)
                    if (stage::Clip* lit = context.room.clip().find((prefix + each).text)) light(*lit, false);
                context.self->pop();
            }
            // A wrong press does not begin a new order: after 1, 2, 1 the count is back at 1, and
            // button 1 has to be pressed again.
            cont = counts ? cont + 1 : 1;
            // With 4 buttons, the fourth right press makes this 5 and ends the order.
            if (cont <= lock.buttons) return;
            // Without its handlers a finished order cannot be reset by another press.
            for (int each = 1; each <= lock.buttons; ++each)
                context.room.clip()[(prefix + each).text].off(stage::Event::Tap);
            run(inOrder, {context.room});
        };
        pieces.push_back(prefix + number);
        // The tap is attached as the button is made, except in copies and once solved.
        scene.onMade(pieces.back(), [press, solved = solved](const Context& context) {
            if (!context.copy && !context.flags()[solved])
                context.self->on(stage::Event::Tap, [=] { press(context); });
        });
    }
    if (ordered) scene.first({hide(confirm)}).onTap(confirm, {when(*ordered && !solved, opening)});

    const auto nextTap = [door = door, prefix](const Context& context) {
        // The door is looked for first, because the count is read from its state.
        return context.tryFind(door) ? context.tryFind(prefix + expectedBy(door, context)) : nullptr;
    };
    scene.restore(solved, opening).mention(mentionsOf(inOrder)).solvedBy({!solved && needs, pieces, nextTap});
}

}  // namespace room
