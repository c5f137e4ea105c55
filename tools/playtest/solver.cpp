/*
 * Plays a room by search: solve() waits for it to come to rest, asks the Solver for one move and
 * repeats until play ends or a move fails. A move prefers due puzzles, then drops, then untried
 * clips, then the way to a scene this sweep has not finished. tap() notes in leadsTo_ which taps
 * change the scene, and travel() searches that map. A new sweep forgets tried_, finished_ and
 * puzzleTaps_ but keeps leadsTo_.
 */
#include "tools/playtest/solver.h"

#include <fmt/ranges.h>

#include <deque>

#include "room/room_clip.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/watchdog.h"

namespace playtest {

using namespace stage;

namespace {

constexpr int kMostTapsOnAPuzzle = 400, kMostMovesInASweep = 5000;
// The first sweep after a gain may only have found the way to it.
constexpr int kIdleSweepsAllowed = 2;

// The clip must lie somewhere below the room, because the climb stops at a direct child of the
// room and has no other end.
bool isInScene(const Clip& clip, const Clip& room) {
    const Clip* top = &clip;
    while (top->parent() != &room) top = top->parent();
    return top->symbol().on.first == top->symbol().on.last;
}

// Puzzle pieces are left to workPuzzle(), which takes their order from nextTap(), and close
// buttons to workOverlay(). A path that finds nothing puts a null in the set, which matches no
// listener.
std::set<const Clip*> notToBeTried(room::RoomClip& room) {
    std::set<const Clip*> clips{&room.clip()["mute"], &room.clip()["pausebtn"]};
    for (const room::Scene* scene : {&room.scene(), &room.level().anywhere()}) {
        for (const room::Solution& puzzle : scene->solutions) {
            for (const room::Path& piece : puzzle.pieces) clips.insert(room.clip().find(piece.text));
        }
    }
    for (const Clip* button : overlayCloseButtons(room)) clips.insert(button);
    return clips;
}

bool walking(room::RoomClip& room) {
    return std::ranges::any_of(room.scene().passages, [&](const room::Path& passage) {
        const Clip* clip = room.clip().find(passage.text);
        return clip && clip->playing();
    });
}

std::string whatIsLeft(room::RoomClip& room) {
    std::vector<std::string> held, unset;
    for (const auto& [number, entry] : room.inventory().entries()) {
        if (entry.clip->visible()) held.push_back(entry.clip->name());
    }
    for (const std::string& flag : room.level().flagsSet()) {
        if (!room.flags().named(flag)) unset.push_back(flag);
    }
    return fmt::format("holding {}, with {} unset", held, unset);
}

}  // namespace

bool Solver::move() {
    Clip& pauseCover = room().clip()["pausemc"];
    if (pauseCover.visible()) return tap(pauseCover);
    Clip* overlay = openOverlay(room());
    const std::string here = overlay ? overlay->name() : room().sceneLabel();
    // What was refused here may work now that something has changed.
    if (const std::string now = progressOf(room()); std::exchange(progress_, now) != now) {
        std::erase_if(tried_,
                      [&](const Place& place) { return place.first == here && !leadsTo_.contains(place); });
    }
    // An open overlay keeps giving moves even when nothing in it is left to try, so this limit is
    // what ends a sweep that is stuck in one.
    if (++movesInSweep_ < kMostMovesInASweep) {
        if (workPuzzle() || dropItem()) return true;
        if (overlay) return workOverlay(*overlay);
        if (tapUntried()) return true;
        // travel() searches from here and would stop at once with an empty path if this scene were
        // not marked as finished.
        finished_.insert(here);
        if (travel()) return true;
    }
    return startSweep();
}

// Compares progress with that at the last restart. As that begins as "?", three calls with no gain
// count 0, 1 and 2 idle sweeps, and the third returns false. A gain sets the count back to 0.
bool Solver::startSweep() {
    idleSweeps_ = std::exchange(progressAtSweep_, progress_) == progress_ ? idleSweeps_ + 1 : 0;
    finished_.clear();
    tried_.clear();
    puzzleTaps_.clear();
    movesInSweep_ = 0;
    return idleSweeps_ < kIdleSweepsAllowed;
}

// False means that no point of the clip could be hit and nothing was tapped. After a tap that
// leaves the scene unchanged, its old entry in leadsTo_ goes, so a way that stops working is
// forgotten.
bool Solver::tap(Clip& clip) {
    const auto point = aimAt(clip, Search::Quick);
    if (!point) return false;
    const Place place{room().sceneLabel(), clip.path(&room().clip())};
    hand_.tap(*point);
    // A walk between walls arrives some frames after the tap that starts it.
    hand_.waitUntil([&] { return !game_.room() || game_.levelEnded() || !walking(room()); });
    if (!game_.room()) return true;
    if (room().sceneLabel() == place.first) {
        leadsTo_.erase(place);
    } else {
        leadsTo_[place] = room().sceneLabel();
    }
    return true;
}

// A puzzle with no next piece, or whose piece cannot be hit, is passed over uncounted, so that
// another due puzzle gets its turn.
bool Solver::workPuzzle() {
    for (const room::Scene* scene : {&room().scene(), &room().level().anywhere()}) {
        for (const room::Solution& puzzle : scene->solutions) {
            if (!puzzle.due(room().flags()) || puzzleTaps_[&puzzle] >= kMostTapsOnAPuzzle) continue;
            Clip* piece = puzzle.nextTap({room()});
            if (!piece || !tap(*piece)) continue;
            ++puzzleTaps_[&puzzle];
            return true;
        }
    }
    return false;
}

bool Solver::dropItem() {
    if (!dropsAllowed) return false;
    for (const room::Scene* scene : {&room().scene(), &room().level().anywhere()}) {
        for (const room::DropRule& rule : scene->drops) {
            for (const int number : rule.items) {
                if (!room().inventory().holds(number) || !rule.needs(room().flags())) continue;
                Clip& item = *room().inventory().entries().at(number).clip;
                const Clip* target = room().clip().find(rule.target.text);
                const auto grip = aimAt(item, Search::Quick);
                // The pair goes into tried_ last, so that a drop which cannot be made yet stays
                // open for later. An item named a and a target b are stored as a>b under the
                // scene's label.
                if (!target || !grip ||
                    !tried_.emplace(room().sceneLabel(), item.name() + '>' + rule.target.text).second)
                    continue;
                hand_.dragOnto(item, *grip, *target);
                return true;
            }
        }
    }
    return false;
}

bool Solver::tapUntried() {
    std::set<const Clip*> leftAlone = notToBeTried(room());
    std::set<const Clip*> tray;
    for (const auto& [number, entry] : room().inventory().entries())
        (entry.clip->handler(Event::Tap) ? tray : leftAlone).insert(entry.clip);

    std::vector<Clip*> clips = listeners(room().clip());
    for (size_t i = clips.size(); random_ && i > 1; --i) std::swap(clips[i - 1], clips[random_->below(i)]);
    std::ranges::stable_partition(clips, [&](const Clip* clip) { return isInScene(*clip, room().clip()); });
    for (Clip* clip : clips) {
        if (leftAlone.contains(clip)) continue;
        // An item in the tray does the same on every scene.
        const Place place{tray.contains(clip) ? "" : room().sceneLabel(), clip->path(&room().clip())};
        if (tried_.contains(place) || !aimAt(*clip, Search::Quick)) continue;
        tried_.insert(place);
        return tap(*clip);
    }
    return false;
}

// Tries everything in an open overlay, and then shuts it.
bool Solver::workOverlay(Clip& overlay) {
    const std::set<const Clip*> leftAlone = notToBeTried(room());
    for (Clip* clip : listeners(overlay)) {
        if (leftAlone.contains(clip) || !aimAt(*clip, Search::Quick)) continue;
        if (tried_.emplace(overlay.name(), clip->path(&overlay)).second) return tap(*clip);
    }
    for (Clip* button : overlayCloseButtons(room())) {
        if (tap(*button)) return true;
    }
    // It has no button while it changes from one state to the next.
    hand_.runFrames(1);
    return true;
}

// One step along the shortest known way to a scene that this sweep has not finished.
bool Solver::travel() {
    const std::string here = room().sceneLabel();
    std::deque<Place> frontier;  // A scene, and the clip to tap here to get there.
    std::set<std::string> reached{here};
    // Breadth first, with each entry carrying the first tap of its route. If x leads from here to
    // A and y from A to B, and A is finished, B is queued with x, and x is what gets tapped.
    for (frontier.emplace_back(here, ""); !frontier.empty(); frontier.pop_front()) {
        const auto [scene, firstStep] = frontier.front();
        if (!finished_.contains(scene)) {
            Clip* way = room().clip().find(firstStep);
            if (way && tap(*way)) return true;
            // The first step cannot be tapped now, so it is forgotten and the search starts over.
            // The recursion ends because each round has one entry fewer in leadsTo_.
            leadsTo_.erase({here, firstStep});
            return travel();
        }
        // The map is sorted by scene and then by path, so an empty path finds the scene's first
        // entry.
        for (auto way = leadsTo_.lower_bound({scene, ""}); way != leadsTo_.end() && way->first.first == scene;
             ++way) {
            if (reached.insert(way->second).second)
                frontier.emplace_back(way->second, scene == here ? way->first.second : firstStep);
        }
    }
    return false;
}

void solve(HeadlessGame& game, Hand& hand) {
    if (!game.room() && !game.levelEnded()) throw Failure("wanted a room to solve, found none");
    const Watchdog watchdog(game, hand);
    Solver solver(game, hand);
    const auto ended = [&] { return !game.room() || game.levelEnded(); };
    while (true) {
        hand.waitUntil(
            [&] { return ended() || (game.room()->takesInput() && !animating(game.room()->clip())); });
        if (ended()) break;
        // The wait can run out, so input is tested again. A room that takes input but still
        // animates is played on regardless.
        if (!game.room()->takesInput()) throw Failure("wanted the room's input back, found it off for good");
        if (!solver.move()) throw Failure("wanted the exit, found a dead end " + whatIsLeft(*game.room()));
    }
    if (!game.levelEnded()) throw Failure("wanted the exit, found the level unloaded");
}

}  // namespace playtest
