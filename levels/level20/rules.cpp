// The spruce forest: an elves' clearing, a woodcutter's camp, and Santa's workshop in the treetops.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// The numbers in between belong to loops and slots: clues 4 to 6, 32 to 34 and 36 to 38, caps 11
// to 14, spruces 16 to 19, presents 28 to 31, bells 40 to 43, sockets 20 to 23 and 44 to 47, toys
// 52 to 59, tiles 62 to 68. Check these before giving out a new one.
constexpr Flag clockDoorOpen = hit(7);
constexpr Flag iceBroken = hit(8);
constexpr Flag elvesSeen = hit(9);
constexpr Flag millOpen = hit(10);
constexpr Flag toadstoolOpen = hit(15);
constexpr Flag logSplit = hit(24);
constexpr Flag shedOpen = hit(25);
constexpr Flag pairsFound = hit(26);
constexpr Flag portraitWhole = hit(27);
constexpr Flag lanternDoorOpen = hit(35);
constexpr Flag paintCupboardOpen = hit(39);
constexpr Flag chestOpen = hit(48);
constexpr Flag matchboxOpen = hit(49);
constexpr Flag rocketFired = hit(50);
constexpr Flag lockerOpen = hit(51);
constexpr Flag gateOpen = hit(60);
constexpr Flag wheelSolved = hit(61);

constexpr int pickaxe = 2, broom = 10, axe = 16, scissors = 19, matches = 31, match = 32, sack = 34,
              gateKey = 35;

ItemHolder opensOn(Path door, int prize) {
    // This only holds the prize behind the door. Another rule in the same close-up has to play the
    // door: a lock, a puzzle, a full set of sockets or a `OneShot`.
    return {door, locked(15), {item(prize, door.where)}};
}

/// Three close-ups that each show a third of a code. Returns the test that all have been seen.
When cluesInThree(Level& level, const char* wall, int firstScene, int firstFlag) {
    // Scene and flag numbers run side by side but need not be equal: (34, 32) gives close-ups 34,
    // 35 and 36 the flags 32, 33 and 34. `hits` includes both ends, hence the + 2.
    for (int i = 0; i < 3; ++i) level.nearer(wall, firstScene + i).add(ClueScene{hit(firstFlag + i)});
    return hits(firstFlag, firstFlag + 2);
}

// Three tools and four caps lie about in the snow.
void thingsLyingAbout(Level& level) {
    looseItem(level, "img2", 8, item(pickaxe));
    looseItem(level, "img2", 17, item(broom));
    looseItem(level, "img2", 23, item(axe));
    // Caps 5 and 6 lie in close-ups 12 and 13 off `img1`, caps 7 and 8 in 14 and 15 off `img2`.
    // They count on `countNum`, the counter that the set of caps also names.
    for (int cap = 5; cap <= 8; ++cap)
        looseItem(level, cap <= 6 ? "img1" : "img2", cap + 7, item(cap).countedOn(countNum));
}

// The owl clocks open one door, the elves' berries another and their caps a third.
void clocksAndElves(Level& level) {
    const When clocksSeen = cluesInThree(level, "img2", 4, 4);
    level.nearer("img1", 7)
        .add(WheelLock{.pieces = "aol",
                       .door = "door1",
                       .targets = {9, 7, 8},
                       .needs = clocksSeen,
                       .solved = clockDoorOpen})
        .add(opensOn("door1", 1));

    const DropSet caps{.on = "cap1", .slots = slots("cap", 4, {.side = 5, .hit = 11}), .counter = countNum};
    level.nearer("img1", 10).add(ClueScene{elvesSeen}).add(caps);
    level.nearer("img2", 11)
        .add(WheelLock{.pieces = "bol",
                       .door = "door2",
                       .targets = {5, 6, 3, 4},
                       .needs = elvesSeen,
                       .solved = millOpen})
        .add(opensOn("door2", 4));
    level.nearer("img1", 16)
        .add(WheelLock{.pieces = "col",
                       .door = "door3",
                       .targets = {8, 5, 7, 3},
                       .needs = caps.isFull(),
                       .solved = toadstoolOpen})
        .add(opensOn("door3", 9));
}

/// Four sockets in a door, for things that `countNum1` counts.
DropSet socketsIn(Path door, Path socket, FirstSlot first) {
    // Two doors share `countNum1`: `door4` for items 11 to 14 and `door10` for 26 to 29. They do
    // not mix, because the bells hang in `img3`, behind the gate, and the gate's key needs tile 15
    // from `door4`. Moving the bells in front of the gate would break that.
    return {.on = door,
            .slots = slots(door / socket, 4, first),
            .full = {play(door)},
            .parts = DropSet::Parts::ShowFrame2,
            .counter = countNum1};
}

// The broom sweeps four young spruces, and what hangs in them opens the stump.
void spruces(Level& level) {
    for (int n = 1; n <= 4; ++n) {
        // For n = 4 this is `tree4` with flag 19, on `img2` behind `click21`, in close-up `img21`,
        // holding item 14. The other three stand on `img1`.
        const Path tree = Path("tree") + n;
        const Flag swept = hit(15 + n);
        const Path wall = n < 4 ? "img1" : "img2", hotspot = Path("click") + (17 + n);
        // `/` binds tighter than `+`, so for n = 4 the path is `click21` / `itm14`: the number
        // goes on the end of the inner name.
        level.scene(wall).rebuild(swept, {passTapsOn(hotspot / "itm" + (10 + n))});
        // The broom is handed back at frame 19 as long as one of flags 16 to 19 is unset. After
        // the fourth spruce all are set and it stays gone. The range must follow the loop: a fifth
        // tree outside it would find no broom left.
        level.closeUp(Path("img") + (17 + n), from(wall, hotspot).showing(20, swept))
            .add(Drop{.item = broom, .on = tree, .needs = !swept, .effects = {play(tree)}, .done = swept})
            .onFrame(tree, 19, {when(!hits(16, 19), {give(broom)})})
            .add(ItemHolder{tree, locked(20), {item(10 + n).countedOn(countNum1)}});
    }
    level.nearer("img1", 22).add(socketsIn("door4", "s", {.side = 11, .hit = 20})).add(opensOn("door4", 15));
}

// One tile is frozen in the brook, one lies in the woodshed, whose order is inside the log, and one behind
// the cards.
void iceLogAndCards(Level& level) {
    level.nearer("img2", 9)
        .add(Drop{.item = pickaxe, .on = "icebar", .effects = {play("icebar")}, .done = iceBroken})
        .add(ItemHolder{"icebar", locked(38), {item(3)}});

    level.closeUp("img24", from("img1", "click24").showing(2, logSplit))
        .add(Drop{.item = axe, .on = "wood", .effects = {send("wood", 2)}, .done = logSplit});
    // Neither this lock nor the cards have a `needs`, so the rules let the player open the shed
    // without splitting the log first.
    level.nearer("img2", 25)
        .add(PressInOrderLock{.door = "door5", .buttons = 10, .solved = shedOpen})
        .add(opensOn("door5", 17));

    level.nearer("img1", 27)
        .add(MemoryCards{.door = "door6", .pairs = 8, .solved = pairsFound})
        .add(opensOn("door6", 18));
}

// The seven tiles, put in order on the mill wheel, give the key of the gate.
void millWheel(Level& level) {
    // Place 3 is the hub, touching all seven others, which form the ring 1, 5, 2, 8, 7, 4, 6.
    // Neighbours are listed from both sides, as with 5 under 1 and 1 under 5, so change them in
    // pairs or a move could not be undone. The gap begins on the hub, as the third entry of
    // `start` is 3. `placed` brings in the seven tiles by item number and covers every number from
    // 1 to 8 except the gap's.
    level.nearer("img2", 28)
        .add(SlidingTilePuzzle{.board = "m1zm75",
                               .gap = 3,
                               .neighbours = {{5, 3, 6},
                                              {5, 3, 8},
                                              {1, 5, 2, 8, 6, 4, 7},
                                              {6, 3, 7},
                                              {1, 3, 2},
                                              {1, 3, 4},
                                              {4, 3, 8},
                                              {2, 7, 3}},
                               .start = {8, 5, 3, 1, 7, 4, 6, 2},
                               .solved = wheelSolved,
                               .placed = {{1, 4, hit(62)},
                                          {3, 8, hit(63)},
                                          {4, 6, hit(64)},
                                          {9, 2, hit(65)},
                                          {15, 7, hit(66)},
                                          {17, 5, hit(67)},
                                          {18, 1, hit(68)}},
                               .keepsTiles = true})
        .add(ItemHolder{"m1zm75", twoFrames(), {item(gateKey)}});

    // `click3` takes the key and is also the way on, so the hotspot waits for the flag that the
    // drop sets. It is the way into `img3`, since no wall names that one as a neighbour.
    level.scene("img2")
        .add(Drop{.item = gateKey, .on = "click3", .effects = {play("gate1")}, .done = gateOpen})
        .add(Hotspot{"click3", "img3"}.needs(gateOpen));
}

// Behind Santa's portrait are the scissors for four presents.
void presents(Level& level) {
    level.nearer("img3", 33)
        .add(TileSwapPuzzle{.door = "door7",
                            .neighbours = inAGrid(4, 4),
                            .start = {15, 16, 3, 13, 9, 4, 11, 12, 8, 1, 6, 5, 7, 2, 14, 10},
                            .solved = portraitWhole})
        .add(opensOn("door7", scissors));
    // For n = 1 this is close-up 29, flag 28 and item 20. The scissors are spent by the range 28
    // to 31, so they last for four presents in any order, and `needs` keeps an opened box from
    // being cut again.
    for (int n = 1; n <= 4; ++n) {
        const Path box = Path("box") + n;
        const Flag cut = hit(27 + n);
        level.nearer("img3", 28 + n)
            .add(Drop{.item = scissors,
                      .on = box,
                      .needs = !cut,
                      .effects = {play(box)},
                      .done = cut,
                      .spent = hits(28, 31)})
            .add(ItemHolder{box, locked(30), {item(19 + n)}});
    }
}

// The paper lanterns open a door back in the clearing, the paint jars the cupboard, the bells' stars the
// woodpile.
void lanternsJarsAndBells(Level& level) {
    const When lanternsSeen = cluesInThree(level, "img3", 34, 32);
    level.nearer("img1", 37)
        .add(WheelLock{.pieces = "gol",
                       .door = "door8",
                       .targets = {4, 2, 3},
                       .needs = lanternsSeen,
                       .solved = lanternDoorOpen})
        .add(opensOn("door8", 24));

    const When jarsSeen = cluesInThree(level, "img3", 38, 36);
    level.nearer("img3", 41)
        .add(WheelLock{.pieces = "hol",
                       .door = "door9",
                       .targets = {4, 5, 3},
                       .needs = jarsSeen,
                       .solved = paintCupboardOpen})
        .add(opensOn("door9", 25));

    // The stars 26 to 29 are found here in `img3` but belong in `door10` on `img2`, so the player
    // has to go back through the gate with them.
    for (int n = 1; n <= 4; ++n) {
        const Path bell = Path("bell") + n;
        level.nearer("img3", 41 + n)
            .add(OneShot{bell, hit(39 + n)})
            .add(ItemHolder{bell, locked(60), {item(25 + n).countedOn(countNum1)}});
    }
    level.nearer("img2", 46)
        .add(socketsIn("door10", "star", {.side = 26, .hit = 44}))
        .add(opensOn("door10", 30));
}

// The woodcutter's last match fires the rocket, which writes the locker's code in the sky.
void firework(Level& level) {
    level.nearer("img2", 26).add(OneShot{"door11", chestOpen}).add(opensOn("door11", matches));
    // This close-up opens from item 31 and not from a wall. Taking the match replaces the box, so
    // the two are not held together.
    level.closeUp("img47", Viewing{matches})
        .add(OneShot{"matchbox", matchboxOpen})
        .add(ItemHolder{"matchbox", locked(30), {item(match).replaces(matches)}});
    level.nearer("img3", 48)
        .add(Drop{.item = match, .on = "bottle", .effects = {play("bottle")}, .done = rocketFired})
        .add(InputLockAnimation{"bottle", locked(40)});
    // The rocket has no clue scene of its own; `rocketFired` takes that part, so the right code
    // does nothing before the launch.
    level.nearer("img3", 49)
        .add(WheelLock{.pieces = "jol",
                       .door = "door12",
                       .targets = {3, 4, 2},
                       .needs = rocketFired,
                       .solved = lockerOpen})
        .add(opensOn("door12", 33));
}

// Eight toys fill the sack, and with the sack Santa can set off.
void departure(Level& level) {
    // Items 20 to 25 follow one another, the presents' four and then those behind `door8` and
    // `door9`. The last two are out of line, 33 from the locker and 30 from the woodpile, and so
    // are added by hand with flags 58 and 59.
    std::vector<Slot> toys = slots("toy", 6, {.side = 20, .hit = 52});
    toys.insert(toys.end(), {{33, "toy7", hit(58)}, {30, "toy8", hit(59)}});
    level.nearer("img3", 50)
        .add(DropSet{.on = "bagg", .slots = toys, .full = {send("bagg", 2)}})
        .add(ItemHolder{"bagg", twoFrames(), {item(sack)}});
    // This drop sets no flag, as no later rule depends on it: the clip it plays is the one that
    // `ExitAnimation` follows.
    level.scene("img3")
        .add(Drop{.item = sack, .on = "santa", .effects = {play("santa")}})
        .add(ExitAnimation{"santa", locked(55)});
}

}  // namespace

Level level20() {
    // Both counters used by `countedOn` and the drop sets are named here; a third would have to
    // join them.
    Level level({.clickSound = false, .counters = {countNum, countNum1}});
    level.wall("img1", {.right = "img2"}).add(SnowfallEffect{});
    level.wall("img2", {.left = "img1"}).add(SnowfallEffect{});
    level.wall("img3", {.down = "img2"}).add(SnowfallEffect{});
    thingsLyingAbout(level);
    clocksAndElves(level);
    spruces(level);
    iceLogAndCards(level);
    millWheel(level);
    presents(level);
    lanternsJarsAndBells(level);
    firework(level);
    departure(level);
    return level;
}

}  // namespace levels
