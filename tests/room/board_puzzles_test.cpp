/*
 * Builds small close-ups on level 19's pictures, each holding one puzzle, and plays them by
 * tapping clips and running frames. Flags stand for clues found and puzzles solved, so a test can
 * set a clue by hand and then look for the solved flag. Where the route does not matter, the
 * puzzle's own hints are followed, which tests them too.
 */
#include "tests/room/room_fixture.h"

namespace {

using namespace room;

// The forms that no walkthrough plays, on level 19's doors.
struct BoardPuzzles : RoomTest {
    BoardPuzzles() { pictures = "level19"; }

    void tapEach(const char* prefix, std::vector<int> numbers) {
        for (const int number : numbers) tap((prefix + std::to_string(number)).c_str());
    }
    // A shake moves only where the tile is drawn, not its placement, so a difference between the
    // two shows it.
    bool twitches(const char* name) {
        const stage::Clip& tile = clip(name);
        return tile.drawnPlacement().toParent.tx != tile.placement().toParent.tx;
    }
    // Taps what the scene's first solution names until nothing is due, with 20 frames after each
    // tap for the move to finish. The limit of 100 ends the loop should the hints go in circles;
    // the caller's check of the flag then fails.
    void followHints() {
        const Solution& puzzle = room->scene().solutions.at(0);
        for (int taps = 0; taps < 100 && puzzle.due(room->flags()); ++taps) {
            tap(puzzle.nextTap({*room})->name().c_str());
            run(20);
        }
    }
};

TEST_F(BoardPuzzles, AnOrderNeedsItsClueAndThenItsConfirmButton) {
    level.closeUp("img34").add(PressInOrderLock{"door5", 3, hit(4), hit(6), {spend(7)}, hit(5)});
    start("img34", {7});
    tapEach("N", {1, 2, 3});
    EXPECT_FALSE(clip("N4").visible());

    room->flags().set(hit(4));
    // The fourth press comes after the order is complete and must not undo it. N4, the number
    // after the last button, is the one that confirms.
    tapEach("N", {1, 2, 3, 1});
    EXPECT_TRUE(room->flags()[hit(5)]);
    EXPECT_EQ(clip("door5").frame(), 1);
    tap("N4");
    EXPECT_TRUE(clip("door5").playing());
    EXPECT_TRUE(room->flags()[hit(6)]);
    EXPECT_FALSE(room->inventory().holds(7));
}

TEST_F(BoardPuzzles, PressesThatCountStayLitUntilAWrongOnePutsThemOut) {
    level.closeUp("img34").add(PressInOrderLock{.door = "door5", .buttons = 3, .solved = hit(6)});
    start("img34");
    tapEach("N", {1, 2});
    EXPECT_TRUE(clip("N1").glow() && clip("N2").glow());
    // Wrong, since 3 was due, and it does not count as a new first press either: if it did, the 1
    // that follows would be wrong in turn.
    tap("N1");
    EXPECT_FALSE(clip("N1").glow() || clip("N2").glow()) << "a wrong press lights nothing";
    tapEach("N", {1, 2, 3});
    EXPECT_TRUE(room->flags()[hit(6)]);
}

TEST_F(BoardPuzzles, WhatWaitsShowsItUntilWokenOnEveryEntry) {
    level.closeUp("img34").add(Asleep{"N4", hit(4)});
    start("img34");
    EXPECT_TRUE(clip("N4").visible());
    room->goTo("img1");
    room->flags().set(hit(4));
    room->goTo("img34");
    EXPECT_FALSE(clip("N4").visible());
}

TEST_F(BoardPuzzles, WhatWaitsWakesWhereThePlayerStands) {
    level.closeUp("img34").add(Asleep{"N4", hit(4)}).onTap("N1", {set(hit(4))});
    start("img34");
    tap("N1");
    EXPECT_FALSE(clip("N4").visible()) << "woken on this visit, not on the next";
}

TEST_F(BoardPuzzles, ASwapStartsOnlyFromTheTileThatListsTheOtherAndDiesWithItsScene) {
    // Tile a1 lists no partner, a2 lists 1 and 3, a3 lists 2. The frames start as 2, 1, 2 and must
    // become 1, 2, 2, so swapping a2 with a1 solves it.
    level.closeUp("img59").add(TileSwapPuzzle{"door15", {{}, {1, 3}, {2}}, {2, 1, 2}, {1, 2, 2}, {}, hit(4)});
    start("img59");
    tapEach("a", {1, 2});
    EXPECT_EQ(clip("a1").frame(), 2);
    EXPECT_FALSE(clip("a1").glow() || clip("a2").glow());
    run(2);
    EXPECT_TRUE(twitches("a1") && twitches("a2")) << "a refused swap answers";
    const float rest = clip("a3").pose().scale.x;
    tap("a3");
    EXPECT_GT(clip("a3").pose().scale.x, rest) << "the chosen tile stands lifted";
    run(60);
    tap("a3");
    run(2);
    EXPECT_FALSE(twitches("a3")) << "letting the chosen tile go refuses nothing";
    EXPECT_FLOAT_EQ(clip("a3").pose().scale.x, rest);

    tapEach("a", {2, 1, 3});
    EXPECT_EQ(clip("a1").frame(), 1);
    EXPECT_FALSE(clip("a3").glow()) << "the shield takes that tap";
    // Leaving before the solved board has finished its ending must drop that ending, so the flag
    // stays unset.
    room->goTo("img1");
    run(20);
    EXPECT_FALSE(room->flags()[hit(4)]);

    room->goTo("img59");
    // Chooses a tile that can start no swap, so the hints have to cope with a bad choice already
    // made.
    tap("a1");
    followHints();
    EXPECT_TRUE(room->flags()[hit(4)]);
}

TEST_F(BoardPuzzles, AGoalReachedBeforeItsClueMustBeMadeAgain) {
    level.closeUp("img24").add(
        SlidingTilePuzzle{"m1zm75", 6, inALine(2), {6, 1}, {1, 6}, hit(4), hit(5), {}, {}, true});
    // From 6, 1 a single slide gives the goal 1, 6, but without the clue it does not count.
    start("img24");
    tap("q2");
    run(20);
    EXPECT_FALSE(room->flags()[hit(5)]);

    room->flags().set(hit(4));
    // The board already stands at the goal, so the hints must lead away from it and back.
    followHints();
    EXPECT_TRUE(room->flags()[hit(5)]);
    EXPECT_TRUE(clip("q1").visible());
}

// The glasses free the input between their pourings, and take it again for a single frame.
TEST_F(BoardPuzzles, ADragBegunBetweenTwoLinksOfAChainSnapsHome) {
    level.closeUp("img50")
        .add(OneShot{"glass1", hit(4)})
        .add(ChainAnimation{"glass1", locked(21), "glass2", 20})
        .add(ChainAnimation{"glass2", locked(12), "glass3", 11})
        .add(InputLockAnimation{"glass3", locked(17)});
    start("img50", {43});
    const stage::Vec2 home = centre("side43");
    tap("glass1");
    // One frame more than the first glass's lock of 21, so the drag begins while the input is
    // free.
    run(22);
    hold("side43", {400, 100});
    // Without this, a drag that was never accepted would pass the last check, as the clip would
    // not have left home.
    ASSERT_NE(centre("side43"), home);
    run(12);
    EXPECT_EQ(centre("side43"), home);
}

}  // namespace
