/*
 * Turns taps into moves of the gap and tells the solver which tile to tap next. A tap beside the
 * gap locks input, glides the two clips across each other, puts them back with their faces
 * exchanged, then releases input and tests the goal. The arrangement is read from the clips'
 * frames, so the solver's table is the only state that changes here.
 */
#include "room/puzzles/sliding_tile_puzzle.h"

#include <deque>

#include "room/room_clip.h"

namespace room {

using stage::Clip;

namespace {

constexpr stage::Color kMoving = 0xffff00;
constexpr double kSettleMs = 100;

struct SlidingBoard : TileBoard {
    int gap;
    /// For every arrangement, the tile to tap on a shortest way to the goal. Only the solver fills it.
    mutable std::map<std::vector<int>, int> bestTap;

    // Counted from 1; if no tile shows the gap face this gives size() + 1, which is no tile.
    int gapIn(const std::vector<int>& shown) const {
        return static_cast<int>(std::ranges::find(shown, gap) - shown.begin()) + 1;
    }

    void tap(const Context& context, int number) const {
        const int empty = gapIn(faces(context));
        if (lists(number, empty)) slide({context.room}, tile(context, number), tile(context, empty));
    }

    void slide(const Context& context, Clip& tapped, Clip& empty) const {
        stage::Scheduler& scheduler = tapped.stage().scheduler();
        const stage::Vec2 from = tapped.position(), to = empty.position();
        const auto glide = [=, &tapped, &empty](float share) {
            tapped.setPosition(lerp(from, to, share));
            empty.setPosition(lerp(to, from, share));
        };
        lockInput()(context);
        tapped.setGlow(kMoving);
        scheduler.tween(tapped, kMoveMs, stage::Ease::Out, glide, [=, this, &scheduler, &tapped, &empty] {
            // Both clips go home before the faces change, since tiles keep their places. The empty
            // tile must copy the face first: after tapped.stopAt(gap) it would be lost.
            glide(0);
            empty.stopAt(tapped.frame());
            tapped.stopAt(gap);
            tapped.setGlow({});
            scheduler.after(tapped, kSettleMs, [this, context] {
                releaseInput()(context);
                testGoal(context);
            });
        });
    }

    // Searches breadth first, undoing one move at a time, so the first tap stored for an
    // arrangement lies on a shortest way. In a line of 3 with gap 3, undoing a move from {1, 2, 3}
    // gives {1, 3, 2}, whose best tap is 3.
    void searchBackFromGoal() const {
        std::deque frontier{goalFaces()};
        // A goal that stood too early must be left and made again.
        bestTap[frontier.front()] = neighbours.at(gapIn(frontier.front()) - 1).front();
        for (; !frontier.empty(); frontier.pop_front()) {
            const int empty = gapIn(frontier.front());
            for (const int next : neighbours.at(empty - 1)) {
                std::vector<int> before = frontier.front();
                std::swap(before[empty - 1], before[next - 1]);
                if (bestTap.emplace(before, empty).second) frontier.push_back(std::move(before));
            }
        }
    }

    int hint(const Context& context) const {
        if (bestTap.empty()) searchBackFromGoal();
        const auto found = bestTap.find(faces(context));
        // 0 means that the goal cannot be reached from these faces.
        return found == bestTap.end() ? 0 : found->second;
    }
};

}  // namespace

void SlidingTilePuzzle::addTo(Scene& scene) const {
    const Path prefix = board / "q";
    Effects opening = Effects{play(board)} + effects;
    if (!keepsTiles) opening.insert(opening.begin(), hide(prefix, 1, static_cast<int>(start.size())));
    // Both callbacks share one board and so one table; the delayed steps of a slide use it too.
    const auto tiles = std::make_shared<const SlidingBoard>(
        SlidingBoard{{board, prefix, neighbours, start, goal, needs, solved, opening, placed}, gap});
    tiles->addTo(
        scene, stage::Event::Tap, [tiles](const Context& context, int tile) { tiles->tap(context, tile); },
        [tiles](const Context& context) { return tiles->hint(context); });
}

}  // namespace room
