/*
 * Plays at random with a share of sensible moves mixed in. wander() lets a Wanderer act until the
 * actions run out or play ends, while a Watchdog checks the frames. An action is either a fumble
 * or a burst of Solver moves, sometimes followed by an interruption of whatever is still
 * animating. Solver and Wanderer draw from the same Random, so an added or moved draw shifts what
 * the later ones give.
 */
#include "tools/playtest/wander.h"

#include "room/room_clip.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/watchdog.h"

namespace playtest {

using namespace stage;

namespace {

class Wanderer {
public:
    // Two traits are drawn once and hold for the whole run: the share of good moves, up to 0.9,
    // and a one in three chance of being a hoarder, which holds back the solver's drops but not
    // those of fumble().
    Wanderer(HeadlessGame& game, Hand& hand, Random& random)
        : game_(game),
          hand_(hand),
          random_(random),
          solver_(game, hand, &random),
          insight_(random.fraction() * 0.9),
          hoarding_(random.below(3) == 0) {}

    void act() {
        // Pure chance would never get deep into a room, so some of the moves are good ones.
        const std::string before = progressOf(room());
        const size_t held = heldItems().size();
        solver_.dropsAllowed = !hoarding_ || chance(0.15);
        if (!chance(insight_)) {
            fumble();
        } else if (hand_.waitUntil([&] { return !playing() || room().takesInput(); }) && playing()) {
            // The burst ends with its first gain, be it progress or a change in the number of
            // items held. playing() has to be tested first, since room() dereferences a pointer
            // that is null once the room is gone.
            for (int moves = 1 + random_.below(8);
                 moves > 0 && playing() && progressOf(room()) == before && heldItems().size() == held;
                 --moves) {
                if (!room().takesInput() || !solver_.move()) break;
            }
        }
        if (playing() && animating(room().clip()) && chance(0.6)) interrupt();
    }

    bool playing() { return game_.room() && !game_.levelEnded(); }

private:
    room::RoomClip& room() { return *game_.room(); }
    bool chance(double share) { return random_.fraction() < share; }
    Vec2 anyPoint() {
        return {static_cast<float>(random_.below(800)), static_cast<float>(random_.below(480))};
    }

    std::vector<Clip*> heldItems() {
        std::vector<Clip*> held;
        for (const auto& [number, entry] : room().inventory().entries()) {
            if (entry.clip->visible()) held.push_back(entry.clip);
        }
        return held;
    }

    bool tapAny(const std::vector<Clip*>& clips) {
        if (clips.empty()) return false;
        const auto point = aimAt(*clips[random_.below(clips.size())], Search::Quick);
        point ? hand_.tap(*point) : hand_.runFrames(1);
        return true;
    }

    // The roll gives 8% idling, 22% dropping, 15% leaving and 55% tapping. A roll of 0.2 with
    // nothing to drop falls through to leave(), as it is also below 0.45.
    void fumble() {
        const double roll = random_.fraction();
        if (roll < 0.08) return hand_.runFrames(random_.below(30));
        if (roll < 0.3 && dropSomething()) return;
        if (roll < 0.45) return leave();
        if (!tapAny(listeners(room().clip()))) hand_.runFrames(1 + random_.below(20));
    }

    bool dropSomething() {
        const auto held = heldItems();
        if (held.empty()) return false;
        Clip& item = *held[random_.below(held.size())];
        const auto grip = aimAt(item, Search::Quick);
        if (!grip) return false;
        const auto& rules = (openOverlay(room()) ? room().level().anywhere() : room().scene()).drops;
        // The rule is picked without regard to the item in hand, so wrong drops get tried as well.
        // Without a target the item goes to a random point.
        const Clip* target = rules.empty() || chance(0.3)
                                 ? nullptr
                                 : room().clip().find(rules[random_.below(rules.size())].target.text);
        target ? hand_.dragOnto(item, *grip, *target) : hand_.drag(*grip, anyPoint());
        return true;
    }

    void leave() {
        std::vector<Clip*> ways = overlayCloseButtons(room());
        for (const char* name : {"closebtn", "clsbtn", "leftbtn", "rightbtn", "downbtn"}) {
            if (Clip* button = room().clip().find(name); button && button->shown()) ways.push_back(button);
        }
        if (!tapAny(ways)) hand_.runFrames(1);
    }

    // Leaves at the first chance, or a few frames in, or holds an item in the air while the animation goes
    // on.
    void interrupt() {
        const auto held = heldItems();
        const auto grip =
            held.empty() ? std::nullopt : aimAt(*held[random_.below(held.size())], Search::Quick);
        if (grip && chance(0.3)) {
            Pointer& pointer = game_.stage().pointer();
            pointer.press(*grip);
            pointer.move(anyPoint());
            hand_.runFrames(1 + random_.below(60));
            pointer.release(pointer.position());
            return hand_.runFrames(1);
        }
        hand_.waitUntil([&] { return !playing() || room().takesInput(); });
        if (chance(0.5)) hand_.runFrames(random_.below(6));
        // Play may have ended during the frames above, so it is tested again before leave()
        // touches the room.
        if (playing()) leave();
    }

    HeadlessGame& game_;
    Hand& hand_;
    Random& random_;
    Solver solver_;
    double insight_;
    bool hoarding_;
};

}  // namespace

// A level that has already ended is accepted and simply gives no actions.
void wander(HeadlessGame& game, Hand& hand, Random& random, int actions) {
    if (!game.room() && !game.levelEnded()) throw Failure("wanted a room to wander in, found none");
    const Watchdog watchdog(game, hand);
    Wanderer wanderer(game, hand, random);
    for (int i = 0; i < actions && wanderer.playing(); ++i) wanderer.act();
}

}  // namespace playtest
