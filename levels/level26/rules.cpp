// Santa's yard: a gate of numbered tiles, and behind it the toy hall with the deer, the bird box, the
// balloons and the tile chest, and the playroom with the teddy, the lantern and the art board. The last
// key winds the jack-in-the-box that wakes Santa, who wants his sack back.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kYard = "img1", *kHall = "img2", *kPlayroom = "img3";

// Return walls are hit1 to hit3.
constexpr Flag gateOpen = hit(4);
constexpr Flag yardSignSeen = hit(5), hallSignSeen = hit(6), playroomSignSeen = hit(7);
constexpr Flag starDoorOpen = hit(8), deerNodded = hit(9), deerDoorOpen = hit(10);
constexpr Flag birdFed = hit(11), eggCracked = hit(12), keyDoorOpen = hit(13), cupboardOpen = hit(14);
constexpr Flag magnetTied = hit(15), vaseFished = hit(16), buttonChartSeen = hit(17),
               buttonDoorOpen = hit(18);
constexpr Flag teddyOpen = hit(19), lanternLit = hit(20), lanternBoxOpen = hit(21), balloonsPopped = hit(22);
constexpr Flag firstPaperTurned = hit(23);  // hit23 to hit26, one for each paper
constexpr Flag paperDoorOpen = hit(27);
constexpr Flag firstPicture = hit(28);  // hit28 to hit32, one for each picture on the art board
constexpr Flag artDoorOpen = hit(33), chestOpen = hit(34), jackWound = hit(35);

// Inventory items.
constexpr int kSeeds = 2, kEgg = 3, kEggKey = 4, kMagnet = 6, kString = 7, kFishingMagnet = 8, kCandle = 11,
              kPin = 12, kCrank = 18, kSack = 19;
constexpr int kPapers[] = {13, 14, 15, 16};
// The five pictures of the art board, in the order of their animations.
constexpr int kPictures[] = {1, 5, 9, 10, 17};

ItemHolder opensOn(Path door, Items prizes, Timing timing = locked(15)) {
    return {door, timing, std::move(prizes)};
}

// The gate's ten tiles, numbered, want to stand in order; then the gate swings open on the hall.
void gate(Level& level) {
    level.closeUp("img4", from(kYard, 4).divertedBy(gateOpen, kHall))
        .add(TileSwapPuzzle{.door = "gate1",
                            .neighbours = inALine(10),
                            .start = {9, 7, 10, 8, 4, 3, 2, 6, 1, 5},
                            .solved = gateOpen})
        .add(GateClip{"gate1", locked(15), "click2", {goTo(kHall)}});
}

// One sign on each wall gives one wheel of the star door; the deer, touched, turns and shows the deer
// door's code on its blanket.
void codedDoors(Level& level) {
    level.nearer(kYard, 5).add(ClueScene{yardSignSeen});
    level.nearer(kHall, 6).add(ClueScene{hallSignSeen});
    level.nearer(kPlayroom, 7).add(ClueScene{playroomSignSeen});
    // Each sign found lights its lamp on the star door, so the door shows how many are still to find.
    Scene& starDoor = level.nearer(kYard, 8);
    const Flag signsSeen[] = {yardSignSeen, hallSignSeen, playroomSignSeen};
    for (int n = 1; n <= 3; ++n) starDoor.add(Asleep{Path("door1") / (Path("unseen") + n), signsSeen[n - 1]});
    openedByCode(starDoor,
                 {.pieces = "aol",
                  .door = "door1",
                  .targets = {4, 3, 2},
                  .needs = {yardSignSeen, hallSignSeen, playroomSignSeen},
                  .solved = starDoorOpen},
                 {item(1)});

    level.nearer(kHall, 9).add(ClueClip{"deer", deerNodded}).add(InputLockAnimation{"deer", locked(15)});
    openedByCode(level.nearer(kYard, 10),
                 {.pieces = "col",
                  .door = "door2",
                  .targets = {10, 7, 9, 10},
                  .needs = deerNodded,
                  .solved = deerDoorOpen},
                 {item(kSeeds)});
}

// The seeds bring the bird to its box, and it leaves an egg; the egg cracks to show a little key, which
// opens the key door.
void birdAndEgg(Level& level) {
    openedWith(kSeeds, level.nearer(kHall, 11), opensOn("bird", {item(kEgg)}, twoFrames()), birdFed);
    openedByTap(level.closeUp("img12", Viewing{kEgg}),
                opensOn("egg", {item(kEggKey).replaces(kEgg)}, twoFrames()), eggCracked);
    openedWith(kEggKey, level.nearer(kPlayroom, 13), opensOn("door3", {item(5)}, locked(25)), keyDoorOpen);
}

// The cupboard gives a magnet and the teddy a candle; the string ties the magnet into a fishing line,
// which brings up what lies at the bottom of the tall vase.
void magnetAndTeddy(Level& level) {
    openedByTap(level.nearer(kPlayroom, 14), opensOn("door4", {item(kMagnet)}), cupboardOpen);
    openedByTap(level.nearer(kPlayroom, 20), opensOn("deddy", {item(kCandle)}), teddyOpen);
    looseItem(level, kPlayroom, 15, item(kString));
    openedWith(kString, level.closeUp("img16", Viewing{kMagnet}),
               opensOn("magnet", {item(kFishingMagnet).replaces(kMagnet)}, twoFrames()), magnetTied);
    openedWith(kFishingMagnet, level.nearer(kHall, 17), opensOn("ung", {item(9)}, locked(30)), vaseFished);
}

// The chart in the hall numbers the sixteen buttons of the button door in the yard.
void buttonDoor(Level& level) {
    level.nearer(kHall, 18).add(ClueScene{buttonChartSeen});
    level.nearer(kYard, 19)
        .add(Asleep{"rime", buttonChartSeen})
        .add(PressInOrderLock{
            .door = "door5", .buttons = 16, .needs = buttonChartSeen, .solved = buttonDoorOpen})
        .add(opensOn("door5", {item(10)}));
}

// The candle lights the lantern, whose panes give the lantern box's code; its pin pops the balloons, and
// four papers fall, each with one wheel of the paper door. The door keeps the papers.
void lanternAndBalloons(Level& level) {
    level.nearer(kPlayroom, 21)
        .add(Drop{.item = kCandle, .on = "board", .effects = {send("board", 2)}, .done = lanternLit});
    level.nearer(kPlayroom, 22)
        .add(Asleep{"rime", lanternLit})
        .add(WheelLock{.pieces = "bol",
                       .door = "door6",
                       .targets = {10, 8, 4},
                       .needs = lanternLit,
                       .solved = lanternBoxOpen,
                       .restoresPieces = false})
        .add(opensOn("door6", {item(kPin)}, twoFrames()));

    Items papers;
    for (const int paper : kPapers) papers.push_back(item(paper).countedOn(countNum));
    openedWith(kPin, level.nearer(kHall, 23), opensOn("ballon", papers, locked(60)), balloonsPopped);

    // Each paper held lies on the table, folded until it is touched.
    level.closeUp("img24", Viewing{{13, 14, 15, 16}})
        .add(CollectionDisplay{collected("pap", {13, 14, 15, 16}, firstPaperTurned.number)});
    Effects spent{countNum.clear()};
    for (const int paper : kPapers) spent.push_back(spend(paper));
    openedByCode(level.nearer(kHall, 25),
                 {.pieces = "gol",
                  .door = "door7",
                  .targets = {9, 5, 10, 3},
                  .needs = hits(23, 26),
                  .solved = paperDoorOpen,
                  .effects = spent},
                 {item(17)});
}

// Each of the five pictures, put on the art board, paints itself in with one wheel of the art door.
void artBoard(Level& level) {
    Scene& board = level.nearer(kPlayroom, 26);
    for (int n = 1; n <= 5; ++n)
        board.add(Drop{.item = kPictures[n - 1],
                       .on = "artboard",
                       .effects = {play(Path("anim") + n)},
                       .done = hit(firstPicture.number + n - 1),
                       .chain = "artboard"});
    openedByCode(level.nearer(kHall, 27),
                 {.pieces = "kol",
                  .door = "door9",
                  .targets = {10, 9, 8, 5, 4},
                  .needs = hits(28, 32),
                  .solved = artDoorOpen},
                 {item(kCrank)});
}

// The tile chest in the hall: the stars go up, the trees down, and the bells stay in the middle.
void tileChest(Level& level) {
    level.nearer(kHall, 28)
        .add(TileSwapPuzzle{.door = "door10",
                            .neighbours = {{9},
                                           {9, 10},
                                           {10, 11},
                                           {11},
                                           {9},
                                           {9, 10},
                                           {10, 11},
                                           {11},
                                           {1, 2, 5, 6},
                                           {2, 3, 6, 7},
                                           {3, 4, 7, 8}},
                            .start = {2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3},
                            .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
                            .solved = chestOpen})
        .add(opensOn("door10", {item(kSack)}));
}

// The crank winds the jack-in-the-box by the gate; it springs up and wakes Santa, who takes his sack and
// flies off. Whoever waits long enough in the yard sees a robin pass.
void santa(Level& level) {
    level.nearer(kYard, 29)
        .add(Drop{.item = kCrank, .on = "triger", .effects = {play("triger").once()}, .done = jackWound})
        .add(SceneLink{"triger", locked(15), kYard})
        // The key, once wound, stays in the jack-in-the-box's side.
        .add(Asleep{Path("triger") / "slot", jackWound})
        .add(Asleep{Path("triger") / "wound", !jackWound});
    level.scene(kYard)
        .rebuild(jackWound, {send("triger", 15), send("box", 2)})
        .add(Asleep{"zzz", jackWound})
        .add(Drop{.item = kSack, .on = "santa", .needs = jackWound, .effects = {play("santa").once()}})
        .add(ChainAnimation{"santa", locked(40), "eanim"})
        .add(ExitAnimation{"eanim", locked(70)})
        .add(ChainAnimation{"idle", plain(10496), "eanim1"});
}

}  // namespace

Level level26() {
    Level level({.clickSound = false, .counters = {countNum}});
    level.wall(kYard).add(SnowfallEffect{});
    level.wall(kHall, {.right = kPlayroom, .down = kYard});
    level.wall(kPlayroom, {.left = kHall});
    for (const auto chapter : {gate, codedDoors, birdAndEgg, magnetAndTeddy, buttonDoor, lanternAndBalloons,
                               artBoard, tileChest, santa})
        chapter(level);
    return level;
}

}  // namespace levels
