#include "room/puzzles/tile_swap_puzzle.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;

namespace {

// The chosen tile stands a little lifted in a warm glow, which reads on pale boards as well as dark ones.
constexpr stage::Color kChosen = 0xffc23a;
constexpr float kLift = 1.14f;

struct SwapBoard : TileBoard {
    Path t1 = door / "mc.t1", t2 = door / "mc.t2", shield = door / "hide_mc1";

    Effects atRest() const { return {hide(t1), hide(t2), hide(shield)}; }

    /// The tile that waits for a second, or 0.
    int chosen(const Context& context) const {
        for (int number = 1; number <= size(); ++number) {
            if (tile(context, number).glow()) return number;
        }
        return 0;
    }

    static void choose(Clip& tile, bool chosen) {
        tile.setGlow(chosen ? std::optional(kChosen) : std::nullopt);
        tile.setScale(tile.pose().scale * (chosen ? kLift : 1 / kLift));
    }

    void touch(const Context& context, int second) const {
        const int first = chosen(context);
        if (!first) {
            tile(context, second).pop();
            return choose(tile(context, second), true);
        }
        choose(tile(context, first), false);
        if (lists(first, second)) return swap({context.room}, tile(context, first), tile(context, second));
        // Two tiles that may not change places twitch, so the touch is not taken for lost; a second touch
        // on the chosen tile only lets it go.
        if (first != second) {
            tile(context, first).shake();
            tile(context, second).shake();
        }
    }

    void swap(const Context& context, Clip& first, Clip& second) const {
        const auto carry = [&](const Path& path, Clip& from, int face, Clip& to, stage::Action arrived) {
            Clip& proxy = context.room.clip()[path.text];
            proxy.stopAt(face);
            proxy.setPosition(from.position());
            proxy.show();
            to.hide();
            to.stopAt(face);
            proxy.stage().scheduler().moveTo(proxy, to.position(), kMoveMs, stage::Ease::Out, arrived);
        };
        const int firstFace = first.frame();
        show(shield)(context);
        carry(t1, second, second.frame(), first, {});
        carry(t2, first, firstFace, second, [this, context, &first, &second] {
            run(atRest(), context);
            first.show();
            second.show();
            testGoal(context);
        });
    }

    /// A tile that a search has reached, and the one it came from.
    struct Step {
        int tile, from;
    };

    /// The tiles that can be reached from one without passing any that is `settled`, nearest first.
    std::vector<Step> spread(int from, std::vector<int> settled) const {
        std::vector<Step> reached{{from, from}};
        settled.push_back(from);
        for (size_t i = 0; i < reached.size(); ++i) {
            for (int next = 1, here = reached[i].tile; next <= size(); ++next) {
                if (std::ranges::count(settled, next) || !(lists(here, next) || lists(next, here))) continue;
                settled.push_back(next);
                reached.push_back({next, here});
            }
        }
        return reached;
    }

    /// Settles the tiles from the furthest inwards, so that those still to do always hang together.
    Step nextSwap(const std::vector<int>& shown) const {
        const std::vector<int> wanted = goalFaces();
        const std::vector<Step> outwards = spread(1, {});
        std::vector<int> settled;
        for (auto place = outwards.rbegin(); place != outwards.rend(); ++place) {
            for (const Step& step : spread(place->tile, settled)) {
                if (shown[step.tile - 1] != wanted[place->tile - 1]) continue;
                if (step.tile != place->tile) return step;
                break;
            }
            settled.push_back(place->tile);
        }
        return outwards.back();  // A goal that stood too early must be made again.
    }

    int hint(const Context& context) const {
        auto [first, second] = nextSwap(faces(context));
        if (!lists(first, second)) std::swap(first, second);
        return chosen(context) == first ? second : chosen(context) ? chosen(context) : first;
    }
};

}  // namespace

void TileSwapPuzzle::addTo(Scene& scene) const {
    const auto board =
        std::make_shared<const SwapBoard>(SwapBoard{{door, door / "mc.a", neighbours, start, goal, needs,
                                                     solved, Effects{play(door)} + effects, placed}});
    board->addTo(
        scene.first(board->atRest()), stage::Event::Press,
        [board](const Context& context, int tile) { board->touch(context, tile); },
        [board](const Context& context) { return board->hint(context); });
}

}  // namespace room
