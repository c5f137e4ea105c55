/*
 * Builds locks whose pieces move one face on per tap and open when each stands on its target.
 * addLock() serves wheels and toggle grids alike: it numbers the pieces, gives them one shared
 * turn effect, and adds the rows for later entries and for the solver. The code is read from the
 * clips' frames after each turn, so no count of right pieces is kept.
 */
#include "room/puzzles/wheel_lock.h"

namespace room {

using stage::Clip;

namespace {

// The two lists run in parallel, so they must be equally long, and not empty, because nextTap()
// takes a remainder by their size.
struct Code {
    std::vector<Path> pieces;
    std::vector<int> targets;

    /// The first piece that is off its target, or the size if none is.
    size_t firstWrong(const Context& context) const {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Clip* piece = context.tryFind(pieces[i]);
            // A piece that cannot be found counts as wrong, so an incomplete set does not open the
            // lock.
            if (!piece || piece->frame() != targets[i]) return i;
        }
        return pieces.size();
    }

    Clip* nextTap(const Context& context) const {
        // A code that stood before its clue was found must be entered again.
        const size_t i = firstWrong(context) % pieces.size();
        Clip* piece = context.tryFind(pieces[i]);
        // A piece that does not wrap cannot come back: on frame 4 with target 3 there is no tap to
        // offer.
        return piece && (piece->symbol().wraps || piece->frame() < targets[i]) ? piece : nullptr;
    }
};

void addLock(const WheelLock& lock, Mention::Kind kind, Scene& scene) {
    const Path prefix = lock.door / lock.pieces;
    const auto code = std::make_shared<Code>(Code{{}, lock.targets});
    for (const int target : lock.targets) {
        code->pieces.push_back(prefix + (static_cast<int>(code->pieces.size()) + 1));
        scene.mention({{code->pieces.back(), target, kind}});
    }

    // Kept apart from `solve`, which may also set the flag: the restore row needs only this, since
    // the flag then stands.
    const Effects opening = lock.door.empty() ? lock.effects : Effects{play(lock.door)} + lock.effects;
    const auto solve =
        std::make_shared<const Effects>(lock.setsSolved ? opening + Effects{set(lock.solved)} : opening);
    // This guards turning, not opening: by default the pieces turn before `needs` holds, but the
    // code then opens nothing.
    const When unguarded = lock.turnsWhenSolved ? When() : !lock.solved;
    const When turns = (lock.waitsForClue ? unguarded && lock.needs : unguarded) && lock.turnsOnceAll;
    const Effect turn = Effect::onRoom(
        [code, solve, turns, needs = lock.needs, filled = lock.turnsOnceAll](const Context& context) {
            if (!turns(context.flags())) {
                // An empty slot bounces, so the tap is seen to land on something that waits for its piece.
                if (!filled(context.flags())) context.self->pop();
                return;
            }
            context.self->nextFrame();
            context.self->pop();
            const Context room{context.room};
            // Tested only on a turn, so a code that stood before `needs` held must be left and
            // made again.
            if (code->firstWrong(room) == code->pieces.size() && needs(context.flags())) run(*solve, room);
        });
    // Any turn may be the last, so a press on a piece foresees what opening the lock leads to.
    for (const Path& piece : code->pieces) scene.onTap(piece, {turn}).leadsBy(piece, *solve);

    if (lock.restoresPieces) scene.rebuild(lock.solved, {sendEach(prefix, lock.targets)});
    scene.restore(lock.solved, opening)
        .mention(mentionsOf(*solve))
        .code(lock.pieces.lastName(), lock.targets)
        .solvedBy({!lock.solved && lock.needs && lock.turnsOnceAll, code->pieces,
                   [code](const Context& context) { return code->nextTap(context); }});
}

}  // namespace

void WheelLock::addTo(Scene& scene) const {
    addLock(*this, Mention::Kind::Wheel, scene);
}

void ToggleGrid::addTo(Scene& scene) const {
    addLock({.pieces = pieces,
             .door = door,
             .targets = targets,
             .needs = needs,
             .solved = solved,
             .effects = effects,
             .restoresPieces = restoresPieces,
             .turnsWhenSolved = pressedWhenSolved},
            Mention::Kind::Clip, scene);
}

// As the lock itself does not set the flag, `opens` runs on each turn that completes the code
// while the clue holds and the pieces still turn.
WheelLock openedByItsClip(Path pieces, std::vector<int> code, When clue, Flag open, Effects opens,
                          bool keepsTurning) {
    return {.pieces = std::move(pieces),
            .targets = std::move(code),
            .needs = std::move(clue),
            .solved = open,
            .effects = std::move(opens),
            .restoresPieces = false,
            .setsSolved = false,
            .turnsWhenSolved = keepsTurning};
}

}  // namespace room
