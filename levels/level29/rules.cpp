// The snowy garden and the house behind its gate: in the garden the cloth of balls, the stones under the
// snow, the lamp, the paint and the balloon board; in the house the pots, the star door, the old man and
// the three glasses, whose last pour opens the way out.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kGarden = "img1", *kLawn = "img2", *kHall = "img3", *kKitchen = "img4";

// Return walls are hit1 to hit4.
constexpr Flag boxOpen = hit(5);
constexpr Flag firstBall = hit(6);  // hit6 to hit11, one for each ball on the cloth
constexpr Flag ballDoorOpen = hit(12), stripSeen = hit(13), longDoorOpen = hit(14), tilesInOrder = hit(15);
constexpr Flag snowDug = hit(16), stone1Lifted = hit(17), stone2Lifted = hit(18), stone3Lifted = hit(19);
constexpr Flag lampLit = hit(20), lampDoorOpen = hit(21), stonesSeen = hit(22), stoneDoorOpen = hit(23);
constexpr Flag plusOn = hit(24), timesOn = hit(25), signDoorOpen = hit(26);
constexpr Flag driftSwept = hit(27), paintOpen = hit(28), clothPainted = hit(29), clothDoorOpen = hit(30);
constexpr Flag firstBalloon = hit(31);  // hit31 to hit36
constexpr Flag balloonDoorOpen = hit(37), gateOpen = hit(38), dialsSet = hit(39), stone4Lifted = hit(40);
constexpr Flag animalFed = hit(41), pictureSeen = hit(42), pictureDoorOpen = hit(43);
constexpr Flag firstPot = hit(44);   // hit44 to hit46
constexpr Flag firstCard = hit(47);  // hit47 to hit50
constexpr Flag cardDoorOpen = hit(51);
constexpr Flag firstStar = hit(52);  // hit52 to hit55
constexpr Flag woodSplit = hit(56), noteSeen = hit(57), noteDoorOpen = hit(58);
constexpr Flag scarfGiven = hit(59), hatGiven = hit(60), chestOpen = hit(61);
constexpr Flag glass1Full = hit(62), glass2Full = hit(63), glass3Full = hit(64), glassesPoured = hit(65);
constexpr Flag glassDoorOpen = hit(66), triggerArmed = hit(67), triggerPulled = hit(68);

// Inventory items that are used more than once or by name.
constexpr int kPick = 15;  // Levers up both stones in the snow.
constexpr int kPours[] = {39, 40, 41};
constexpr int kLastPour = 36;

ItemHolder opensOn(Path door, Item prize, int end = 15) {
    return {door, locked(end), {prize}};
}

// Six balls lie about the garden; on the cloth their numbers give the ball door's code. The cloth itself,
// painted with the brush, shows the code of the cloth door.
void ballsAndCloth(Level& level) {
    looseItem(level, kGarden, 5, item(1).countedOn(countNum));
    looseItem(level, kGarden, 6, item(2).countedOn(countNum));
    looseItem(level, kGarden, 7, item(3).countedOn(countNum));
    looseItem(level, kLawn, 8, item(4).countedOn(countNum));
    looseItem(level, kLawn, 9, item(5).countedOn(countNum));
    openedByTap(level.nearer(kLawn, 10), opensOn("door1", item(6).countedOn(countNum), 20), boxOpen);

    level.nearer(kLawn, 11)
        .add(DropSet{.on = "cloth", .slots = slots("ball", 6, {.side = 1, .hit = 6}), .counter = countNum})
        .add(Drop{.item = 23, .on = "cloth", .effects = {play("cloth")}, .done = clothPainted})
        .add(InputLockAnimation{"cloth", locked(43)});
    openedByCode(level.nearer(kGarden, 12),
                 {.pieces = "aol",
                  .door = "door2",
                  .targets = {5, 4, 3, 2, 6, 7},
                  .needs = hits(6, 11),
                  .solved = ballDoorOpen},
                 {item(11)});
    openedByCode(level.nearer(kLawn, 33),
                 {.pieces = "kol",
                  .door = "door7",
                  .targets = {4, 2, 5, 3},
                  .needs = clothPainted,
                  .solved = clothDoorOpen},
                 {item(24)});
}

// The long strip by the gate gives the sixteen wheels of the long box; the tile board orders itself.
void stripAndTiles(Level& level) {
    level.nearer(kGarden, 13).add(ClueScene{stripSeen});
    openedByCode(level.nearer(kGarden, 14),
                 {.pieces = "bol",
                  .door = "door3",
                  .targets = {3, 3, 3, 6, 1, 1, 5, 1, 1, 5, 1, 1, 7, 3, 3, 3},
                  .needs = stripSeen,
                  .solved = longDoorOpen},
                 {item(12)});
    level.nearer(kLawn, 15)
        .add(TileSwapPuzzle{
            .door = "puz",
            .neighbours = {{2, 5, 7}, {1, 5}, {4, 7, 6}, {7, 3, 6, 5}, {2, 4, 1, 7}, {4, 3}, {1, 3, 5, 4}},
            .start = {5, 7, 6, 1, 4, 3, 2},
            .solved = tilesInOrder})
        .add(ItemHolder{"puz", twoFrames(), {item(13)}});
}

// The spade digs a pick out of the snow; the pick levers up two stones, and a third tips by hand. The
// jewels under them and the lamp door's, seen together, open the stone door. The lamp, lit, shows the lamp
// door's code.
void stonesAndLamp(Level& level) {
    looseItem(level, kLawn, 16, item(14));
    openedWith(14, level.nearer(kGarden, 17), opensOn("snow", item(kPick), 28), snowDug);
    openedWith(kPick, level.nearer(kGarden, 18), opensOn("stone1", item(7).countedOn(countNum1), 40),
               stone1Lifted, {stone1Lifted, stone2Lifted});
    openedWith(kPick, level.nearer(kLawn, 19), opensOn("stone2", item(8).countedOn(countNum1), 40),
               stone2Lifted, {stone1Lifted, stone2Lifted});
    openedByTap(level.nearer(kLawn, 20), opensOn("stone3", item(9).countedOn(countNum1)), stone3Lifted);

    looseItem(level, kLawn, 21, item(16));
    level.nearer(kLawn, 22).add(Drop{.item = 16, .on = "lamp", .effects = {play("lamp")}, .done = lampLit});
    openedByCode(
        level.nearer(kGarden, 23),
        {.pieces = "col", .door = "door4", .targets = {10, 5, 8}, .needs = lampLit, .solved = lampDoorOpen},
        {item(10).countedOn(countNum1)});

    level.closeUp("img24", Viewing{{7, 8, 9, 10}})
        .add(CollectionDisplay{collected("sha", {7, 8, 9, 10}), {}, stonesSeen});
    openedByCode(level.nearer(kGarden, 25),
                 {.pieces = "dol",
                  .door = "door5",
                  .targets = {8, 7, 6, 10},
                  .needs = stonesSeen,
                  .solved = stoneDoorOpen,
                  .effects = {spend(7), spend(8), spend(9), spend(10), countNum1.clear()}},
                 {item(17)});
}

// The plus and the times sign go into the sign door, whose sum is drawn on the slate by the gate. The broom
// sweeps a drift from a hammer, the hammer knocks the lid off the paint tin, and its brush paints the cloth.
void signsAndPaint(Level& level) {
    looseItem(level, kGarden, 26, item(18));
    looseItem(level, kLawn, 28, item(19));
    level.nearer(kGarden, 27);
    level.nearer(kLawn, 29)
        .add(DropSet{.on = "door6", .slots = {{18, "door6.pl", plusOn}, {19, "door6.intu", timesOn}}})
        .add(WheelLock{.pieces = "gol",
                       .door = "door6",
                       .targets = {10, 8, 9},
                       .needs = {plusOn, timesOn},
                       .solved = signDoorOpen,
                       .restoresPieces = false})
        .add(opensOn("door6", item(20)));

    looseItem(level, kLawn, 30, item(21));
    openedWith(21, level.nearer(kLawn, 31), opensOn("snow1", item(22), 12), driftSwept);
    openedWith(22, level.nearer(kLawn, 32), opensOn("paint", item(23), 25), paintOpen);
}

// Six balloons for the board; full, it gives the balloon door's code. Its key opens the garden gate.
void balloonsAndGate(Level& level) {
    level.nearer(kLawn, 34).add(DropSet{.on = "click34",
                                        .slots = {{11, "click34.ballon1", hit(31)},
                                                  {17, "click34.ballon2", hit(32)},
                                                  {12, "click34.ballon3", hit(33)},
                                                  {13, "click34.ballon4", hit(34)},
                                                  {20, "click34.ballon5", hit(35)},
                                                  {24, "click34.ballon6", hit(36)}}});
    openedByCode(level.nearer(kGarden, 35),
                 {.pieces = "mol",
                  .door = "door8",
                  .targets = {5, 2, 4, 7, 3, 6},
                  .needs = hits(31, 36),
                  .solved = balloonDoorOpen},
                 {item(25)});
    level.closeUp("img36", from(kGarden, 36).divertedBy(gateOpen, kHall))
        .add(Drop{.item = 25, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(30), "click3", {goTo(kHall)}});
}

// The four stars of the star door: the dial lock over the hearth gives one; the hearth stone hides a bone
// for the dog in the garden, whose photo opens the picture door for another; three pots on their stand
// and the card door give the last two.
void stars(Level& level) {
    level.nearer(kHall, 37)
        .add(WheelLock{
            .pieces = "nol", .targets = {5, 2, 4, 3}, .solved = dialsSet, .effects = {show("itm26")}})
        .add(item(26));
    openedByTap(level.nearer(kHall, 38), opensOn("stone4", item(27)), stone4Lifted);
    openedWith(27, level.closeUp("img39", from(kGarden, 39).spentBy(taken(28))), opensOn("ani", item(28), 65),
               animalFed);
    level.closeUp("img40", Viewing{28}).add(ClueScene{pictureSeen});
    openedByCode(level.nearer(kLawn, 41),
                 {.pieces = "lol",
                  .door = "door9",
                  .targets = {5, 4, 2, 3},
                  .needs = pictureSeen,
                  .solved = pictureDoorOpen,
                  .effects = {spend(28)}},
                 {item(29)});

    looseItem(level, kHall, 42, item(30));
    looseItem(level, kKitchen, 43, item(31));
    looseItem(level, kKitchen, 44, item(32));
    level.nearer(kGarden, 45)
        .add(DropSet{.on = "frag",
                     .slots = {{{30, 31, 32}, "frag.pot1", hit(44)},
                               {{30, 31, 32}, "frag.pot2", hit(45)},
                               {{30, 31, 32}, "frag.pot3", hit(46)}},
                     .full = {play("frag")},
                     .order = DropSet::Order::NextFree})
        .add(opensOn("frag", item(33), 25));

    const std::pair<const char*, int> cards[] = {{kHall, 46}, {kKitchen, 47}, {kGarden, 48}, {kHall, 49}};
    for (int n = 0; n < 4; ++n) level.nearer(cards[n].first, cards[n].second).add(ClueScene{hit(47 + n)});
    openedByCode(level.nearer(kKitchen, 50),
                 {.pieces = "vol",
                  .door = "door10",
                  .targets = {3, 4, 2, 5},
                  .needs = hits(47, 50),
                  .solved = cardDoorOpen},
                 {item(34)});

    level.nearer(kKitchen, 51)
        .add(DropSet{.on = "door11",
                     .slots = {{26, "door11.star1", hit(52)},
                               {29, "door11.star2", hit(53)},
                               {33, "door11.star3", hit(54)},
                               {34, "door11.star4", hit(55)}},
                     .full = {play("door11")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door11", item(35)));
}

// The star door's axe splits the log, which hides the straw; the old man takes a scarf and a hat and gives
// two drinks, the chest a third. The three glasses filled and drunk show the glass door's code, and its
// lever opens the kitchen door.
void oldManAndGlasses(Level& level) {
    openedWith(35, level.nearer(kHall, 52), opensOn("wood", item(kLastPour), 40), woodSplit);
    looseItem(level, kHall, 53, item(37));
    level.nearer(kKitchen, 54).add(ClueScene{noteSeen});
    openedByCode(level.nearer(kHall, 55),
                 {.pieces = "pol",
                  .door = "door12",
                  .targets = {2, 4, 3, 5},
                  .needs = noteSeen,
                  .solved = noteDoorOpen},
                 {item(38)});

    level.nearer(kKitchen, 56)
        .add(Drop{.item = 37, .on = "man", .effects = {play("man")}, .done = scarfGiven})
        .add(Drop{.item = 38, .on = "man", .effects = {play("anim1")}, .done = hatGiven})
        .add(opensOn("man", item(kPours[0]), 20))
        .add(opensOn("anim1", item(kPours[1]), 20));
    openedByTap(level.nearer(kHall, 57), opensOn("door13", item(kPours[2])), chestOpen);

    // Every pour is made on the first glass, which spans all three. Emptied, each glass starts the next, so
    // a revisit sends them to their end in the same order and the last one leaves the input on.
    const Flag full[] = {glass1Full, glass2Full, glass3Full};
    Scene& table = level.nearer(kHall, 58);
    // The straw's place on the plate shows once there is something to drink, and until it has been drunk.
    table.watch({when(When(glass1Full) && glass2Full && glass3Full && !glassesPoured, {show("stir")},
                      {hide("stir")})});
    for (int n = 0; n < 3; ++n) {
        const Path glass = Path("glass") + (n + 1);
        table
            .add(Drop{
                .item = kPours[n], .on = "glass1", .effects = {play(glass).restsAt(10)}, .done = full[n]})
            .add(InputLockAnimation{glass, locked(10)});
    }
    const Timing emptying{.lock = 11, .release = 25, .end = 25};
    table
        .add(Drop{.item = kLastPour,
                  .on = "glass1",
                  .needs = {glass1Full, glass2Full, glass3Full},
                  .effects = {play("glass1", 11)
                                  .restoredBy({send("glass1", 25), send("glass2", 25), send("glass3", 25)})},
                  .done = glassesPoured})
        .add(ChainAnimation{"glass1", emptying, "glass2", 0, 11})
        .add(ChainAnimation{"glass2", emptying, "glass3", 0, 11})
        .add(InputLockAnimation{"glass3", emptying});
    openedByCode(level.nearer(kHall, 59),
                 {.pieces = "tol",
                  .door = "door14",
                  .targets = {4, 3, 2},
                  .needs = glassesPoured,
                  .solved = glassDoorOpen},
                 {item(42)});
}

// The lever goes into the box by the kitchen door; pulled, it takes the player back to the kitchen, where
// the door swings open onto the night.
void wayOut(Level& level) {
    level.nearer(kKitchen, 60)
        .add(MultiStageMachine{"triger",
                               {{.startedBy = {byDrop(42, triggerArmed)}, .timing = plain(2)},
                                {.startedBy = {byTap("triger", triggerPulled)},
                                 .timing = locked(15),
                                 .from = 4,
                                 .leadsTo = kKitchen}}});
    level.scene(kKitchen)
        .rebuild(triggerPulled, {play("edoor").once()})
        .add(ExitAnimation{"edoor", locked(100)});
}

}  // namespace

Level level29() {
    Level level({.clickSound = false, .musicAtEntry = true, .counters = {countNum, countNum1}});
    level.wall(kGarden, {.left = kLawn});
    level.wall(kLawn, {.right = kGarden});
    level.wall(kHall, {.right = kKitchen, .down = kGarden});
    level.wall(kKitchen, {.left = kHall});
    for (const auto chapter : {ballsAndCloth, stripAndTiles, stonesAndLamp, signsAndPaint, balloonsAndGate,
                               stars, oldManAndGlasses, wayOut})
        chapter(level);
    return level;
}

}  // namespace levels
