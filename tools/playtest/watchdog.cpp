/*
 * Checks a room after each frame of the hand and answers questions about its state for the solver
 * and the wanderer. The Watchdog hooks itself into afterFrame, so a broken rule surfaces as a
 * Failure thrown out of whatever the hand was doing. Faults, lost input, negative counts and the
 * tray are checked in that order, and then clip sizes if the room takes input and the pointer is
 * up.
 */
#include "tools/playtest/watchdog.h"

#include <fmt/format.h>

#include "room/room_clip.h"
#include "tools/playtest/failure.h"

namespace playtest {

using namespace stage;

namespace {

// Neighbours may lie over part of a clip, as long as a square this size of it still takes a press.
constexpr float kLeastSide = 40;

}  // namespace

bool animating(Clip& root) {
    bool found = root.stage().scheduler().tweening();
    forEachClip(
        root, [&](Clip& clip) { found |= clip.playing() && !(clip.symbol().plays && clip.symbol().wraps); });
    return found;
}

// The sound status and the walls' hit flags are zeroed in a copy, so they do not count as
// progress. Zeros are left out, so a flag set back to 0 reads like one that was never set. A flag
// named door with the value 2 adds doorC.
std::string progressOf(room::RoomClip& room) {
    room::Flags lasting = room.flags();
    lasting.set(room::RoomSound::soundStatus, 0);
    for (int wall = room.level().wallCount(); wall >= 1; --wall) lasting.set(room::hit(wall), 0);
    std::string progress;
    for (const auto& [name, value] : lasting.all()) {
        if (value != 0) progress += name + static_cast<char>('A' + value);
    }
    return progress;
}

Clip* openOverlay(room::RoomClip& room) {
    Clip* front = nullptr;
    for (const room::Overlay& overlay : room.level().anywhere().overlays) {
        // The first open overlay is kept as a fallback, and a later one replaces it only if it can
        // be hit. With A, B and C open and C covered, a reachable B wins.
        if (Clip* clip = overlay.openIn({room}); clip && (!front || aimAt(*clip, Search::Quick)))
            front = clip;
    }
    return front;
}

std::vector<Clip*> overlayCloseButtons(room::RoomClip& room) {
    std::vector<Clip*> buttons;
    for (const room::Overlay& overlay : room.level().anywhere().overlays) {
        for (const room::Path& path : overlay.closeButtons) {
            if (Clip* button = room.clip().find(path.text)) buttons.push_back(button);
        }
    }
    return buttons;
}

// The hook holds a pointer to this object, so the hand must outlive it, and a second watchdog on
// the same hand would replace the first.
Watchdog::Watchdog(HeadlessGame& game, Hand& hand) : game_(game), hand_(hand) {
    hand_.afterFrame = [this] { check(); };
}

void Watchdog::check() {
    room::RoomClip* room = game_.room();
    if (!room) return;
    if (!room->faults().empty())
        throw Failure("wanted rules that fit the staging, found " + room->faults().front());
    framesLocked_ = room->takesInput() ? 0 : framesLocked_ + 1;
    if (framesLocked_ >= Hand::kPatience)
        throw Failure("wanted the room's input back, found it off for good");
    for (const room::ItemCounter& counter : room->level().layout.counters) {
        if (room->flags()[counter.count] < 0)
            throw Failure("wanted a count of 0 or more, found less in " + counter.count.name());
    }
    checkTray(*room);
    if (room->takesInput() && !game_.stage().pointer().down()) checkSizes(*room);
}

void Watchdog::checkTray(room::RoomClip& room) {
    std::vector<std::pair<const Clip*, Rect>> held;
    for (const auto& [number, entry] : room.inventory().entries()) {
        if (entry.clip == game_.stage().pointer().dragged()) continue;
        // Hidden items must be at home too, while the overlap test below is for visible ones.
        if (entry.clip->position() != entry.home)
            throw Failure(fmt::format("wanted side{} in its slot, found it astray", number));
        if (!entry.clip->visible()) continue;
        const Rect bounds = entry.clip->bounds();
        for (const auto& [other, taken] : held) {
            if (bounds.overlaps(taken))
                throw Failure(fmt::format("wanted a slot each, found side{} over {}", number, other->name()));
        }
        held.emplace_back(entry.clip, bounds);
    }
}

// A clip is measured when it can first be reached, once whatever uncovers it has come to rest.
void Watchdog::checkSizes(room::RoomClip& room) {
    if (animating(room.clip()) || room.clip()["pausemc"].visible()) return;
    const Clip* overlay = openOverlay(room);
    const std::string state =
        (overlay ? overlay->name() : room.sceneLabel()) + std::to_string(room.flags().all().size());
    // Updated only once things are at rest, so a state entered during an animation is still
    // measured afterwards.
    if (std::exchange(measuredIn_, state) == state) return;
    for (Clip* clip : listeners(room.clip())) {
        if (measured_.contains(&clip->symbol()) || room::passesTapsOn(*clip) || !aimAt(*clip, Search::Quick))
            continue;
        // Marked by symbol, and only after aimAt() has found a point, so a clip that is covered
        // now can get its turn in a later state.
        measured_.insert(&clip->symbol());
        const float clear = clearSquare(*clip, kLeastSide);
        if (clear >= kLeastSide) continue;
        const Rect bounds = clip->bounds();
        const Clip* over = overlying(*clip);
        throw Failure(fmt::format(
            "wanted 40 by 40 to hit, found {} {:.0f} by {:.0f} with {:.0f} by {:.0f} clear{} ({})",
            clip->path(&room.clip()), bounds.w, bounds.h, clear, clear,
            over ? fmt::format(" under {} ({})", over->path(&room.clip()), over->symbol().source()) : "",
            clip->symbol().source()));
    }
}

}  // namespace playtest
