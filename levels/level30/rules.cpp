// The town square on Christmas Eve: Santa waits by the fountain for the last present, the snowman wants
// his cap back, and two gates lead off the square, one to the market lane and one to the baker's yard.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kSquare = "img1", *kLane = "img2", *kYard = "img3";

// Return walls are hit1 to hit3.
constexpr Flag letterboxOpen = hit(4), letterDoorOpen = hit(5), capOn = hit(6), heapDug = hit(7);
constexpr Flag globeWound = hit(8), globeDoorOpen = hit(9), laneGateOpen = hit(10), potLifted = hit(11);
constexpr Flag lanternSeen = hit(12), lanternDoorOpen = hit(13), stallOpen = hit(14);
constexpr Flag firstCake = hit(15);  // hit15 to hit18, one for each cake
constexpr Flag yardGateOpen = hit(19), gingerSeen = hit(20), gingerDoorOpen = hit(21), noteTurned = hit(22);
constexpr Flag noteDoorOpen = hit(23), birdhouseOpen = hit(24), redBoxWound = hit(25), blueBoxWound = hit(26);
constexpr Flag boxDoorOpen = hit(27), sledLoaded = hit(28), bellsSeen = hit(29), bellDoorOpen = hit(30);
constexpr Flag glassesFilled = hit(31), glassDoorOpen = hit(32);
constexpr Flag firstPicture = hit(33);  // hit33 to hit35
constexpr Flag jarOpen = hit(36), ovenOpen = hit(37), pictureDoorOpen = hit(38), basketOpen = hit(39);
constexpr Flag bowlFilled = hit(40), hutchOpen = hit(41);
constexpr Flag firstCandy = hit(42);  // hit42 to hit47
constexpr Flag chestWound = hit(48);

// Inventory items.
constexpr int kCap = 1, kShovel = 2, kGlobeKey = 3, kLaneKey = 4, kYardWreath = 9, kNote = 10;
constexpr int kRedCrank = 11, kCarrot = 13, kBlueCrank = 14, kRope = 15, kJug = 17, kSeed = 23,
              kChestKey = 26, kPresent = 27;
constexpr int kCakes[] = {5, 6, 7, 8};
constexpr int kPictures[] = {12, 16, 18};
constexpr int kCandies[] = {19, 20, 21, 22, 24, 25};

ItemHolder opensOn(Path clip, Items prizes, Timing timing = locked(15)) {
    return {clip, timing, std::move(prizes)};
}

// The letterbox by the post shows the letter door's numbers; the letter door keeps the snowman's cap, and
// capped, the snowman lets go of his shovel, which digs the heap of snow open.
void snowman(Level& level) {
    level.nearer(kSquare, 4)
        .add(OneShot{"door1", letterboxOpen})
        .add(InputLockAnimation{"door1", locked(10)});
    openedByCode(level.nearer(kSquare, 5),
                 {.pieces = "aol",
                  .door = "door2",
                  .targets = {3, 6, 7, 8, 4, 5, 2},
                  .needs = letterboxOpen,
                  .solved = letterDoorOpen},
                 {item(kCap)});

    // The cap's place on the snowman's head takes the drop while it is still empty.
    level.nearer(kSquare, 6)
        .add(Drop{.item = kCap, .on = "cap", .effects = {show("cap")}, .done = capOn})
        .add(Asleep{"capplace", capOn})
        .add(Asleep{"grip", capOn})
        .add(item(kShovel).needs(capOn));
    openedWith(kShovel, level.nearer(kSquare, 7), opensOn("snow", {item(kGlobeKey)}, locked(20)), heapDug);
}

// Wound, the snow globe swirls and settles on the five numbers of the globe wheels; shaken, it swirls again.
// The door under the wheels keeps the key of the lane gate.
void globe(Level& level) {
    level.nearer(kSquare, 8)
        .add(Drop{.item = kGlobeKey, .on = "frags", .effects = {play("frags")}, .done = globeWound})
        .add(InputLockAnimation{"frags", locked(65)})
        .onTap(Path("frags") / "frag", {when(globeWound, {play("frags", 11)})});
    level.nearer(kSquare, 9)
        .add(Asleep{"rime", globeWound})
        .add(WheelLock{.pieces = "bol",
                       .targets = {5, 3, 6, 4, 2},
                       .needs = globeWound,
                       .solved = globeDoorOpen,
                       .effects = {play("door3")},
                       .restoresPieces = false})
        .add(opensOn("door3", {item(kLaneKey)}));
}

// The four cakes of the lane go on the baker's stand in the square, which then gives the wreath for the
// yard gate.
void cakes(Level& level) {
    openedByTap(level.nearer(kLane, 10), opensOn("pot", {item(kCakes[0])}, locked(10)), potLifted);
    level.nearer(kSquare, 11).add(ClueScene{lanternSeen});
    openedByCode(level.nearer(kLane, 12),
                 {.pieces = "col",
                  .door = "door4",
                  .targets = {6, 7, 4, 9, 10},
                  .needs = lanternSeen,
                  .solved = lanternDoorOpen},
                 {item(kCakes[1])});
    looseItem(level, kLane, 13, item(kCakes[2]));
    openedByTap(level.nearer(kLane, 14), opensOn("door5", {item(kCakes[3])}), stallOpen);

    std::vector<Slot> places;
    for (int n = 0; n < 4; ++n)
        places.push_back({kCakes[n], Path("door6") / ("cake" + std::to_string(n + 1)), hit(15 + n)});
    level.nearer(kSquare, 15)
        .add(DropSet{
            .on = "door6", .slots = places, .full = {play("door6")}, .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door6", {item(kYardWreath)}));
}

// The gingerbread card in the yard gives the lane's gingerbread door, which keeps a folded note; the note,
// opened, is the code of the note door, which takes the note back as it opens.
void note(Level& level) {
    level.nearer(kYard, 16).add(ClueScene{gingerSeen});
    openedByCode(level.nearer(kLane, 17),
                 {.pieces = "dol",
                  .door = "door7",
                  .targets = {4, 7, 2, 5, 3, 8, 6},
                  .needs = gingerSeen,
                  .solved = gingerDoorOpen},
                 {item(kNote)});
    level.closeUp("img18", Viewing{kNote}).add(ClueClip{"paper", noteTurned, {}, {send("paper", 2)}});
    openedByCode(level.nearer(kYard, 19),
                 {.pieces = "fol",
                  .door = "door8",
                  .targets = {3, 2, 7, 4, 6, 5, 8, 9},
                  .needs = noteTurned,
                  .solved = noteDoorOpen,
                  .effects = {spend(kNote)}},
                 {item(kRedCrank)});
}

// The two music boxes of the yard each take a crank; wound, each raises a flag with half the box door's
// code. Both cranks go on the blue box's side, whose place reaches over to the red box.
void musicBoxes(Level& level) {
    looseItem(level, kYard, 20, item(kCarrot));
    openedWith(kCarrot, level.nearer(kLane, 21), opensOn("ung", {item(kBlueCrank)}), birdhouseOpen);
    level.nearer(kYard, 22)
        .add(Drop{.item = kRedCrank,
                  .on = "box2",
                  .effects = {send("box1", 2), play("arr1")},
                  .done = redBoxWound,
                  .chain = "boxes"})
        .add(Drop{.item = kBlueCrank,
                  .on = "box2",
                  .effects = {send("box2", 2), play("arr2")},
                  .done = blueBoxWound,
                  .chain = "boxes"})
        .add(InputLockAnimation{"arr1", locked(50)})
        .add(InputLockAnimation{"arr2", locked(60)});
    openedByCode(level.nearer(kLane, 23),
                 {.pieces = "gol",
                  .door = "door9",
                  .targets = {5, 6, 4, 6},
                  .needs = redBoxWound && blueBoxWound,
                  .solved = boxDoorOpen},
                 {item(kPictures[0])});
}

// The sled in the square and the bird bowl in the yard give a picture and a candy; the bell card gives the
// bell door, and the jug fills the three glasses one after another, up to the marks of the glass door.
void sledAndGlasses(Level& level) {
    looseItem(level, kYard, 24, item(kRope));
    openedWith(kRope, level.nearer(kSquare, 25), opensOn("mount", {item(kPictures[1])}, locked(30)),
               sledLoaded);
    level.nearer(kSquare, 26).add(ClueScene{bellsSeen});
    openedByCode(level.nearer(kYard, 27),
                 {.pieces = "hol",
                  .door = "door10",
                  .targets = {6, 9, 10, 7},
                  .needs = bellsSeen,
                  .solved = bellDoorOpen},
                 {item(kJug)});

    // Each glass fills the next as it runs over, so the rebuild brings them there in turn.
    const Effect fill =
        play("glass1").restoredBy({send("glass1", 20), send("glass2", 20), send("glass3", 20)});
    level.nearer(kLane, 28)
        .add(Drop{.item = kJug, .on = "glass1", .effects = {fill}, .done = glassesFilled})
        .add(ChainAnimation{"glass1", locked(20), "glass2"})
        .add(ChainAnimation{"glass2", locked(20), "glass3"})
        .add(InputLockAnimation{"glass3", locked(20)});
    openedByCode(level.nearer(kYard, 29),
                 {.pieces = "jol",
                  .door = "door11",
                  .targets = {2, 5, 6},
                  .needs = glassesFilled,
                  .solved = glassDoorOpen},
                 {item(kPictures[2])});
}

// The three pictures go in the lane's picture frame door; together they are the code of the picture door
// in the yard.
void pictures(Level& level) {
    std::vector<Slot> places;
    for (int n = 0; n < 3; ++n)
        places.push_back({kPictures[n], Path("door12") / ("pic" + std::to_string(n + 1)), hit(33 + n)});
    const DropSet frame{
        .on = "door12", .slots = places, .full = {play("door12")}, .parts = DropSet::Parts::ShowFrame2};
    level.nearer(kLane, 30).add(frame).add(opensOn("door12", {item(kCandies[0])}));
    openedByCode(level.nearer(kYard, 33),
                 {.pieces = "vol",
                  .door = "door14",
                  .targets = {6, 8, 7, 5, 9},
                  .needs = frame.isFull(),
                  .solved = pictureDoorOpen},
                 {item(kCandies[3])});
}

// Candies lie about in jars, ovens and hutches; the six go in the candy door's jar in the square, whose
// key winds the little chest with Santa's last present.
void candies(Level& level) {
    openedByTap(level.nearer(kLane, 31), opensOn("pot1", {item(kCandies[1])}, locked(10)), jarOpen);
    openedByTap(level.nearer(kYard, 32), opensOn("door13", {item(kCandies[2])}), ovenOpen);
    openedByTap(level.nearer(kLane, 34), opensOn("bag", {item(kSeed)}, locked(10)), basketOpen);
    openedWith(kSeed, level.nearer(kYard, 35), opensOn("bowl", {item(kCandies[4])}, locked(30)), bowlFilled);
    openedByTap(level.nearer(kLane, 36), opensOn("door15", {item(kCandies[5])}), hutchOpen);

    std::vector<Slot> jar;
    for (int n = 0; n < 6; ++n) jar.push_back({kCandies[n], Path("candy") + (n + 1), hit(42 + n)});
    level.nearer(kSquare, 37)
        .add(DropSet{.on = "door16", .slots = jar, .full = {play("door16")}})
        .add(opensOn("door16", {item(kChestKey)}));
    openedWith(kChestKey, level.nearer(kYard, 38), opensOn("boxx", {item(kPresent)}, locked(6)), chestWound);
}

// The lane key and the wreath open the two gates; the last present goes to Santa, and he sets off.
void squareAndExit(Level& level) {
    level.scene(kSquare)
        .add(Drop{.item = kPresent, .on = "santa", .effects = {play("santa").once()}, .chain = "square"})
        .add(Drop{.item = kLaneKey,
                  .on = "gate1",
                  .effects = {play("gate1")},
                  .done = laneGateOpen,
                  .chain = "square"})
        .add(Drop{.item = kYardWreath,
                  .on = "gate2",
                  .effects = {play("gate2")},
                  .done = yardGateOpen,
                  .chain = "square"})
        // A shut gate's door rattles at a tap, so that it reads as locked rather than as a picture.
        .onTap("gate1", {when(!laneGateOpen, {shake(Path("gate1") / "leaf")})})
        .onTap("gate2", {when(!yardGateOpen, {shake(Path("gate2") / "leaf")})})
        .add(GateClip{"gate1", locked(20), "click2", {goTo(kLane)}})
        .add(GateClip{"gate2", locked(20), "click3", {goTo(kYard)}})
        .add(ExitAnimation{"santa", locked(120)});
}

}  // namespace

Level level30() {
    Level level({.clickSound = false});
    level.wall(kSquare).add(SnowfallEffect{});
    level.wall(kLane, {.down = kSquare}).add(SnowfallEffect{});
    level.wall(kYard, {.down = kSquare}).add(SnowfallEffect{});
    for (const auto chapter :
         {snowman, globe, cakes, note, musicBoxes, sledAndGlasses, pictures, candies, squareAndExit})
        chapter(level);
    return level;
}

}  // namespace levels
