/*
 * Turns each line of a playtest script into an action on the headless game and carries it out. The
 * line is first parsed as a whole into a closure, and only then is the closure run, so a line with
 * a word of the wrong kind leaves the game untouched. Most actions that name a clip let frames
 * pass until a press can reach it, and look it up anew each time, since clips come and go. BadLine
 * means that the line makes no sense, Failure that the game did not do what it asked.
 */
#include "tools/playtest/driver.h"

#include <fmt/format.h>

#include "room/room_clip.h"
#include "stage/lookup.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/wander.h"

namespace playtest {

using namespace stage;

namespace {

constexpr int kLevels = 30, kFramesOfAPageMove = 16;

// Asks in the same order as aimAt gives up: hidden, then input off, and otherwise no point was
// found. The words complete the "found ..." of a message.
std::string whyUnreachable(const Clip* clip) {
    if (!clip) return "no such clip";
    if (!clip->shown()) return "it hidden";
    return clip->inputOn() ? "that no press reaches it" : "its input off";
}

std::pair<int, int> shotSize(Words& words) {
    int width = static_cast<int>(kStageRect.w), height = static_cast<int>(kStageRect.h);
    char beyond;
    if (words.empty()) return {width, height};
    const std::string size = words.word();
    // The %c catches whatever follows the size: 800x480 fills two fields and passes, 800x480p
    // fills three and is refused. Each number may have four digits; in 12000x480 the fifth stands
    // where the x should be, and the match stops at one field.
    if (std::sscanf(size.c_str(), "%4dx%4d%c", &width, &height, &beyond) != 2 || width < 1 || height < 1) {
        throw BadLine("wanted a size such as 800x480, found " + size);
    }
    return {width, height};
}

}  // namespace

Driver::Driver(std::filesystem::path contentFolder, std::filesystem::path saveFolder)
    : game_(std::move(contentFolder), std::move(saveFolder)) {}

// Made on first use, so a script that takes no pictures never sets one up.
platform::Camera& Driver::camera() {
    if (!camera_) camera_ = std::make_unique<platform::Camera>();
    return *camera_;
}

void Driver::run(const std::string& line) {
    Words words(line);
    if (words.empty()) return;
    const std::string command = words.word();
    const auto action = parse(command, words);
    words.end();
    // These four work without a game. For the others this check comes before the accessors of
    // HeadlessGame, which would throw a bare std::bad_optional_access.
    const bool needsGame = command != "level" && command != "start" && command != "seed" && command != "day";
    if (needsGame && !game_.started())
        throw Failure("wanted a running game, found no `start` or `level` before this line");
    action();
}

std::function<void()> Driver::parse(const std::string& command, Words& words) {
    // The braces matter: they fix the order of evaluation, so x is taken before y. The arguments
    // of a function call have no fixed order.
    const auto point = [&] { return Vec2{words.real(), words.real()}; };
    // The words are taken in the captures, while the line is being parsed. The new seed restarts
    // the wanderings at once, but reaches the game only with the next `start` or `level`, as does
    // the day.
    if (command == "seed") return [this, seed = words.whole()] { wanderings_ = Random(seed_ = seed); };
    if (command == "day") return [this, day = words.whole()] { day_ = day; };
    if (command == "start") return [this] { game_.start(seed_, day_); };
    if (command == "level") return [this, number = words.whole()] { enterLevel(number); };
    if (command == "wait") return [this, frames = words.whole()] { hand_.runFrames(frames); };
    if (command == "try") return [this, path = words.word()] { tryTap(path); };
    if (command == "tap-at") return [this, at = point()] { hand_.tap(at); };
    if (command == "wander")
        return [this, actions = words.whole()] { wander(game_, hand_, wanderings_, actions); };
    if (command == "solve") return [this] { solve(game_, hand_); };
    if (command == "look") return [this] { look(); };
    if (command == "back") {
        return [this] {
            game_.application().onBackKey();
            hand_.runFrames(1);
        };
    }
    if (command == "drag-at") {
        const Vec2 from = point(), to = point();
        return [=, this] { hand_.drag(from, to); };
    }
    if (command == "tap") {
        const std::string path = words.word();
        return [this, path, times = words.empty() ? 1 : words.whole()] {
            // The grip is looked for before every tap, as the last one may have moved or covered
            // the clip.
            for (int i = 0; i < times; ++i) hand_.tap(waitForGrip(path).second);
        };
    }
    if (command == "drag") {
        const std::string path = words.word(), target = words.word();
        return [=, this] {
            // Waiting for the target runs frames in which the clip may move, so its grip is taken
            // again afterwards. That wait can run frames too, hence the last look for the target
            // just before the drag.
            waitForGrip(path);
            if (!hand_.waitUntil([&] { return find(target); }))
                throw Failure("wanted " + target + " to drag to, found no such clip");
            const auto [clip, grip] = waitForGrip(path);
            if (const Clip* goal = find(target)) return hand_.dragOnto(*clip, grip, *goal);
            throw Failure("wanted " + target + " to drag to, found it gone");
        };
    }
    if (command == "shot") {
        const std::string file = words.word();
        return [this, file, size = shotSize(words)] {
            camera().shoot(drawList(game_.stage()), file, size.first, size.second);
        };
    }
    if (command == "expect") {
        // text() uses up a copy of the words, for the message; parseCheck still finds them all in
        // the original.
        const std::string wanted = Words(words).text();
        return [this, wanted, check = parseCheck(words)] { expect(wanted, check); };
    }
    throw BadLine("wanted a command, found " + command);
}

// The shell is searched only if the room has no match, so a path that fits both means the room's
// clip. Two matches in one tree are a Failure at once, even in the middle of a wait, rather than a
// silent choice of the first.
Clip* Driver::find(const std::string& path) {
    auto found = game_.room() ? lookUp(game_.room()->clip(), path) : std::vector<Clip*>{};
    if (found.empty()) found = lookUp(game_.shell(), path);
    if (found.size() > 1) {
        throw Failure(
            fmt::format("wanted one clip {}, found {} and {}", path, found[0]->path(), found[1]->path()));
    }
    return found.empty() ? nullptr : found.front();
}

std::pair<Clip*, Vec2> Driver::waitForGrip(const std::string& path) {
    Clip* clip = nullptr;
    std::optional<Vec2> grip;
    int looks = 0;
    // Leaves its finds in `clip` and `grip`, which the message and the result below rely on. Looks
    // 0, 100, 200 and so on are thorough; the count is of looks, not of frames, as waitUntil skips
    // the test while the stage rests.
    const auto ready = [&](Search search) { return (clip = find(path)) && (grip = aimAt(*clip, search)); };
    // A thorough search on every frame of a long wait would take minutes.
    if (!hand_.waitUntil([&] { return ready(looks++ % 100 == 0 ? Search::Thorough : Search::Quick); }) &&
        !ready(Search::Thorough)) {
        throw Failure(fmt::format("wanted {} to take input, found {}", path, whyUnreachable(clip)));
    }
    return {clip, *grip};
}

// Unlike `tap`, this does not wait: a clip that is absent or out of reach now gives false, which
// `try` ignores and enterLevel takes as a sign to turn the page.
bool Driver::tryTap(const std::string& path) {
    Clip* clip = find(path);
    const auto point = clip ? aimAt(*clip, Search::Thorough) : std::nullopt;
    if (point) hand_.tap(*point);
    return point.has_value();
}

void Driver::enterLevel(int number) {
    if (number < 1 || number > kLevels)
        throw BadLine("wanted a level from 1 to 30, found " + std::to_string(number));
    game_.startWithLevelOpen(number, seed_, day_);
    hand_.tap(waitForGrip("play_btnm").second);
    hand_.runFrames(1);
    // Stops after 30 pages at the latest. If the level's clip was never tapped, the wait for a
    // room below runs out and reports it.
    for (int page = 0; page < kLevels && !tryTap("S" + std::to_string(number)); ++page) {
        hand_.tap(waitForGrip("nextlevel").second);
        hand_.runFrames(kFramesOfAPageMove);
    }
    if (!hand_.waitUntil([&] { return game_.room(); }))
        throw Failure(fmt::format("wanted level {}, found that it does not load", number));
}

// May be called before any start, when shell() would throw: main puts it into the message of
// whatever line fails.
std::string Driver::whereabouts() {
    if (!game_.started()) return "not started";
    const std::string screen =
        fmt::format("screen {}", game_.shell().label().empty() ? "splash" : game_.shell().label());
    return game_.room() ? screen + ", scene " + game_.room()->sceneLabel() : screen;
}

void Driver::look() {
    fmt::print("{}\n", whereabouts());
    for (Clip* clip : listeners(game_.shell())) {
        if (!aimAt(*clip, Search::Thorough)) continue;
        // Paths are given from the clip that find would search, the room's or the shell's.
        const bool inRoom = game_.room() && clip->isInside(game_.room()->clip());
        const Rect r = clip->bounds();
        fmt::print("{} frame {} at {:.0f} {:.0f} size {:.0f} {:.0f}\n",
                   clip->path(inRoom ? &game_.room()->clip() : &game_.shell()), clip->frame(), r.x, r.y, r.w,
                   r.h);
    }
}

}  // namespace playtest
