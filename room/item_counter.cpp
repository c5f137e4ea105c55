/*
 * Turns a change of a count into an effect that updates both the flag and its text.
 */
#include "room/item_counter.h"

#include "room/room_clip.h"

namespace room {

Effect ItemCounter::countBy(int change) const {
    const auto write = [*this, change](const Context& context) {
        const int value = context.flags()[count] + change;
        // The count changes even if the text is not found; counting down from 1 stores 0 and hides
        // the text.
        context.room.flags().set(count, value);
        if (stage::Clip* field = context.find(text)) {
            field->setText(std::to_string(value));
            field->setVisible(value != 0);
        }
    };
    return Effect::onRoom(write, {{text}});
}

Effect ItemCounter::clear() const {
    return Effect::onRoom(hide(text), {{text}});
}

}  // namespace room
