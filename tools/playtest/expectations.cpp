/*
 * Carries out the `expect` lines of a script. The words are read once and become a check, a
 * closure that looks at the game afresh at each call and returns nothing if it holds, or else what
 * it found instead. That check is repeated while frames run, so an expectation may come true late,
 * and the last answer goes into the message when patience runs out.
 */
#include <fmt/format.h>

#include <regex>

#include "room/room_clip.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/failure.h"

namespace playtest {

using namespace stage;

namespace {

using Found = std::optional<std::string>;

template <class T>
Found unlessEqual(const T& found, const T& wanted) {
    // The quotes let an empty text show in a message, as "".
    return found == wanted ? Found() : fmt::format("\"{}\"", found);
}

Found unless(bool holds, const char* found) {
    return holds ? Found() : found;
}

}  // namespace

void Driver::expect(const std::string& wanted, const Check& check) {
    Found found;
    // waitUntil returns false only right after a check that did not hold, so `found` has a value
    // when the message is made.
    if (!hand_.waitUntil([&] { return !(found = check()); }))
        throw Failure(fmt::format("wanted {}, found {}", wanted, *found));
}

Driver::Check Driver::parseCheck(Words& words) {
    // The room is asked for at every test and not kept, because it may be loaded or unloaded while
    // the check waits. ofClip looks its clip up again for the same reason.
    const auto ofRoom = [this](std::function<Found(room::RoomClip&)> check) -> Check {
        return [this, check] { return game_.room() ? check(*game_.room()) : "no room"; };
    };
    const auto ofClip = [this](std::string path, std::function<Found(Clip&)> check) -> Check {
        return [this, path, check] { return find(path) ? check(*find(path)) : "no such clip"; };
    };

    const std::string what = words.word();
    if (what == "finished") {
        return [this] {
            // levelEnded() stays true once the level is unloaded, so the label is needed as well
            // to tell that the shell is back at "level".
            return unless(game_.levelEnded() && game_.shell().label() == "level", "that it is not");
        };
    }
    if (what == "coins") return [this, coins = words.whole()] { return unlessEqual(game_.coins(), coins); };

    const std::string name = words.word();
    if (what == "screen") return [=, this] { return unlessEqual(std::string(game_.shell().label()), name); };
    if (what == "scene") return ofRoom([=](auto& room) { return unlessEqual(room.sceneLabel(), name); });
    if (what == "frame")
        return ofClip(name, [frame = words.whole()](Clip& clip) { return unlessEqual(clip.frame(), frame); });
    if (what == "text")
        return ofClip(name, [text = words.text()](Clip& clip) { return unlessEqual(clip.text(), text); });
    if (what == "shown") return ofClip(name, [](Clip& clip) { return unless(clip.shown(), "it hidden"); });
    // A clip that does not exist counts as hidden, so ofClip, which would answer "no such clip",
    // is not used.
    if (what == "hidden")
        return [=, this] { return unless(!find(name) || !find(name)->shown(), "it shown"); };
    if (what == "flag") {
        // A mistyped name must not pass for a flag that is still 0.
        static const std::regex flagName(R"(hit\d+|itmtaken\d+|\w+taken|countNum[12]?|soundStatus)");
        const bool known = std::regex_match(name, flagName);
        return ofRoom([=, value = words.whole()](auto& room) {
            // A flag that the room already holds passes under any name; one not yet there must
            // look like hit12 or keytaken.
            return known || room.flags().all().contains(name) ? unlessEqual(room.flags().named(name), value)
                                                              : "no such flag";
        });
    }
    if (what == "input" && (name == "on" || name == "off")) {
        return ofRoom(
            [=](auto& room) { return unlessEqual<std::string>(room.takesInput() ? "on" : "off", name); });
    }
    if (what == "covered") {
        return ofRoom([=, this](auto& room) -> Found {
            // With the room's input off, something other than a cover could be keeping presses
            // away. A clip that is not there counts as covered.
            if (!room.takesInput()) return "the room's input off";
            const auto gap = find(name) ? aimAt(*find(name), Search::Thorough) : std::nullopt;
            return gap ? fmt::format("that a press at {:.0f} {:.0f} reaches it", gap->x, gap->y) : Found();
        });
    }
    throw BadLine(fmt::format("wanted something to expect, found {} {}", what, name));
}

}  // namespace playtest
