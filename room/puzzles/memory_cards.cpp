/*
 * Runs a pairs game on a door: a tap flips a card, the flip's end compares it with the card that
 * waits, and a miss turns all of them down again. The run is kept as state on the door clip, while
 * the solved flag outlasts it. Finding all faces in one run plays the opening, which also serves
 * as the restored state.
 */
#include "room/puzzles/memory_cards.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;

namespace {

constexpr double kHalfFlipMs = 500, kMissShownMs = 100;
constexpr stage::Color kFirstOfTry = 0xffffff;

/// The player's run since the last miss. It lives and dies with the door.
struct Run {
    int st = 0;           ///< The card that waits for its partner, or 0.
    std::set<int> found;  ///< By face, so that a pair turned again adds nothing.
};

// The settings plus what is derived from them. `prefix` stands before `faceDown` because members
// are initialised in the order of declaration.
struct Game : MemoryCards {
    Path prefix = door / "mc.N";
    Effects opening = Effects{play(door)} + effects + Effects{set(solved)};
    // Frames 1 to `pairs` are faces, so the back is frame `pairs` + 1.
    Effect faceDown = sendEach(prefix, std::vector(2 * pairs, pairs + 1));

    // With 6 pairs, card 8 has face (8 - 1) % 6 + 1 = 2, and its partner is card 2.
    int faceOf(int number) const { return (number - 1) % pairs + 1; }
    int partnerOf(int number) const { return number > pairs ? number - pairs : number + pairs; }
    Clip& card(const Context& context, int number) const {
        return context.room.clip()[(prefix + number).text];
    }
    Run& runIn(const Context& context) const { return context.room.clip()[door.text].state<Run>(); }

    void flip(const Context& context, int number) const {
        Clip& turning = card(context, number);
        stage::Scheduler& scheduler = turning.stage().scheduler();
        // Read before the shrinking starts, since the second half has to return to this scale.
        const stage::Vec2 whole = turning.pose().scale;
        lockInput()(context);
        scheduler.scaleTo(turning, {0, whole.y}, kHalfFlipMs, stage::Ease::Out,
                          [=, this, &scheduler, &turning] {
                              // The frame changes while the card has no width, so the swap is not
                              // seen.
                              turning.stopAt(faceOf(number));
                              scheduler.scaleTo(turning, whole, kHalfFlipMs, stage::Ease::Out, [=, this] {
                                  // Input stays locked through both halves, so a second flip
                                  // cannot start before this one is judged.
                                  releaseInput()(context);
                                  pick(context, number);
                              });
                          });
    }

    void pick(const Context& context, int number) const {
        Run& current = runIn(context);
        // Takes the waiting card and clears it in one step, so the next pick after a pair starts a
        // new try.
        const int first = std::exchange(current.st, 0);
        if (!first) {
            current.st = number;
            return card(context, number).setGlow(kFirstOfTry);
        }
        card(context, first).setGlow({});
        // The same card tapped twice is a miss too, as no card is its own partner.
        if (number != partnerOf(first)) return miss(context, card(context, number));
        current.found.insert(faceOf(number));
        if (std::ssize(current.found) == pairs) run(opening, context);
    }

    void miss(const Context& context, Clip& turned) const {
        // The delay leaves the wrong card in view for a moment. The reset then drops the pairs
        // already found as well.
        turned.stage().scheduler().after(turned, kMissShownMs, [this, context] {
            runIn(context) = {};
            faceDown(context);
        });
    }

    Clip* nextTap(const Context& context) const {
        if (!context.tryFind(door)) return nullptr;
        const Run& current = runIn(context);
        int face = 1;
        while (current.found.contains(face)) ++face;
        // Suggests the waiting card's partner, or else the first card of the lowest face not yet
        // found.
        return context.tryFind(prefix + (current.st ? partnerOf(current.st) : face));
    }
};

}  // namespace

void MemoryCards::addTo(Scene& scene) const {
    const auto game = std::make_shared<const Game>(Game{*this});
    std::vector<Path> cards;
    for (int number = 1; number <= 2 * pairs; ++number) {
        // The handler shares ownership of the game, which has to outlive `addTo`.
        const auto flip = [game, number](const Context& context) { game->flip({context.room}, number); };
        cards.push_back(game->prefix + number);
        scene.onTap(cards.back(), {when(!solved, {Effect::onRoom(flip)})});
    }
    scene.first({game->faceDown})
        .restore(solved, game->opening)
        .mention(mentionsOf(game->opening))
        .solvedBy({!solved, cards, [game](const Context& context) { return game->nextTap(context); }});
}

}  // namespace room
