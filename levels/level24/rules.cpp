// The snowy house: three snowmen and a Santa before the front, a gate with a face to put together, and
// behind it the hall with its ladder and clock and the parlour with its candles, where the last key hides.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kFront = "img1", *kHall = "img2", *kParlour = "img3";

// Return walls are hit1 to hit3.
constexpr Flag snowmanWaved = hit(4);  // hit4 to hit6, one for each snowman
constexpr Flag snowmanDoorOpen = hit(7), capDoorOpen = hit(8);
constexpr Flag tileCardSeen = hit(9), tileDoorOpen = hit(10);
constexpr Flag faceOn = hit(11), moustacheOn = hit(12), capOn = hit(13), gateOpen = hit(14);
constexpr Flag firstRung = hit(15);  // hit15 to hit21
constexpr Flag santaHasSack = hit(22);
constexpr Flag baubleOpened = hit(23), snowballBroken = hit(24);
constexpr Flag bookOpen = hit(25), bookUnlocked = hit(26), bookDoorOpen = hit(27);
constexpr Flag window1Cut = hit(28), window2Cut = hit(29), basketCut = hit(33);
constexpr Flag redBalloonOn = hit(30), blueBalloonOn = hit(31);
constexpr Flag basketDoorOpen = hit(34);
constexpr Flag ribbonOn = hit(35), clapperOn = hit(36);
constexpr Flag treeLit = hit(37), treeDoorOpen = hit(38), clockSet = hit(39);
constexpr Flag keyTurned = hit(40);
constexpr Flag matLifted = hit(41), matchboxOpen = hit(42), candlesLit = hit(43);
constexpr Flag firstStar = hit(44);  // hit44 to hit47
constexpr Flag blueBallShown = hit(48), redBallShown = hit(49);
constexpr Flag blueDoorOpen = hit(50), redDoorOpen = hit(51);
constexpr Flag sack1Open = hit(52), sack2Open = hit(53);
constexpr Flag wheelDoorOpen = hit(54), wheel1In = hit(55), wheel7In = hit(56);
constexpr Flag firstPiece = hit(57);  // hit57 to hit60
constexpr Flag pictureDoorOpen = hit(61);
constexpr Flag exitDoorOpened = hit(62);

// Inventory items.
constexpr int kFace = 1, kMoustache = 2, kCap = 3, kSack = 11, kKey = 12, kHammer = 13, kBell = 14,
              kBook = 15, kScissors = 16, kRedBalloon = 17, kBlueBalloon = 18, kClapper = 19, kRibbon = 20,
              kWholeBell = 21, kClockKey = 23, kMatchbox = 25, kMatch = 26, kSack1 = 32, kSack2 = 33,
              kWheel1 = 34, kWheel7 = 35, kExitKey = 37;
// The four pieces of the picture, in the order of their places.
constexpr int kPieces[] = {22, 31, 24, 36};

ItemHolder opensOn(Path door, Items prizes, Timing timing = locked(15)) {
    return {door, timing, std::move(prizes)};
}

// Each snowman waves when tapped, and again at every tap: its sign gives two wheels of the snowman door.
void snowmen(Level& level) {
    const SwitchSet waves{.switches = {{"snow1.hand1", hit(4), "snow1"},
                                       {"snow2.hand2", hit(5), "snow2"},
                                       {"snow3.hand3", hit(6), "snow3"}},
                          .action = SwitchSet::Action::Play,
                          .repeatable = true,
                          .restored = false};
    for (int n = 1; n <= 3; ++n) level.nearer(kFront, 3 + n).add(waves.only(n));
    openedByCode(level.nearer(kFront, 7),
                 {.pieces = "aol",
                  .door = "door1",
                  .targets = {3, 2, 1, 7, 3, 4},
                  .needs = waves.isComplete(),
                  .solved = snowmanDoorOpen},
                 {item(kFace)});
}

// The cap door's code is on the front door's plaque; the tile door's order is on the card by the porch.
void frontDoors(Level& level) {
    openedByCode(level.nearer(kFront, 8),
                 {.pieces = "bol", .door = "door2", .targets = {3, 1, 2, 9}, .solved = capDoorOpen},
                 {item(kMoustache)});
    level.nearer(kFront, 9).add(ClueScene{tileCardSeen});
    level.nearer(kFront, 10)
        .add(Asleep{"rime", tileCardSeen})
        .add(TileSwapPuzzle{.door = "door3",
                            .neighbours = inALine(11),
                            .start = {10, 9, 2, 8, 7, 6, 5, 4, 3, 2, 1},
                            .goal = {1, 2, 3, 4, 2, 5, 6, 7, 8, 9, 10},
                            .needs = tileCardSeen,
                            .solved = tileDoorOpen})
        .add(opensOn("door3", {item(kCap)}));
}

// The gate's face goes on first, then its moustache and cap; dressed, it lets the player through.
void gate(Level& level) {
    level.closeUp("img11", from(kFront, 11).divertedBy(gateOpen, kHall))
        .add(DropSet{.on = "gate1",
                     .slots = {{kFace, "gate1.facee", faceOn},
                               {kMoustache, "gate1.misa", moustacheOn, faceOn},
                               {kCap, "gate1.cap", capOn, faceOn}},
                     .full = {play("gate1")}})
        .add(GateClip{"gate1", locked(15), "click2", {goTo(kHall)}, {set(gateOpen)}});
}

// Seven rungs lie about the house; on the ladder they reach Santa's sack.
void ladder(Level& level) {
    const std::pair<const char*, int> rungs[] = {{kFront, 12},   {kFront, 13},   {kHall, 14},   {kHall, 15},
                                                 {kParlour, 16}, {kParlour, 17}, {kParlour, 18}};
    for (int n = 0; n < 7; ++n)
        looseItem(level, rungs[n].first, rungs[n].second, item(4 + n).countedOn(countNum));
    level.closeUp("img19", from(kHall, 19).spentBy(taken(kSack)))
        .add(DropSet{.on = "lader",
                     .slots = slots("lader.p", 7, {.side = 4, .hit = 15}),
                     .full = {send("lader", 2)},
                     .counter = countNum})
        .add(ItemHolder{"lader", twoFrames(), {item(kSack)}});
}

// Santa on the front takes his sack and opens it: first the key inside, then the Santa with balloons.
void santa(Level& level) {
    level.scene(kFront)
        .add(Drop{.item = kSack, .on = "santa", .effects = {play("santa")}, .done = santaHasSack})
        .add(GateClip{"santa", locked(45), "click20", {when(taken(kKey), {goTo("img27")}, {goTo("img20")})}})
        .scenery({Path("santa") / "san"});
    level.closeUp("img20").add(item(kKey));

    // Tied on, the two balloons lift the little Santa's clapper out of his sack, here and on the front.
    level.closeUp("img27")
        .add(DropSet{
            .on = "santa",
            .slots = {{kRedBalloon, "santa.b1", redBalloonOn}, {kBlueBalloon, "santa.b2", blueBalloonOn}},
            .full = {play("santa")}})
        .add(ItemHolder{"santa", locked(55), {item(kClapper)}});
    const Path little = Path("santa") / "santa1";
    level.scene(kFront)
        .rebuild(redBalloonOn, {show(little / "b1")})
        .rebuild(blueBalloonOn, {show(little / "b2")})
        .rebuild(redBalloonOn && blueBalloonOn, {send(little, 55)})
        .add(ItemHolder{little, locked(55), {item(kClapper, little.where)}});
}

// The key winds the bauble open, and it holds a hammer, which breaks the frozen snowball round the bell.
void baubleAndSnowball(Level& level) {
    level.nearer(kHall, 21)
        .add(Drop{.item = kKey,
                  .on = "ball",
                  .needs = !baubleOpened,
                  .effects = {play("ball")},
                  .done = baubleOpened,
                  .spent = baubleOpened && bookUnlocked})
        .add(opensOn("ball", {item(kHammer)}, locked(67)));
    level.nearer(kFront, 22)
        .add(Drop{.item = kHammer, .on = "snowball", .effects = {play("snowball")}, .done = snowballBroken})
        .add(opensOn("snowball", {item(kBell)}, locked(40)));
}

// The book from the parlour opens at a tap; the key unlocks the box cut in its pages, with the book door's
// code inside.
void book(Level& level) {
    level.nearer(kParlour, 40).add(item(kBook));
    level.closeUp("img23", Viewing{kBook})
        .add(OneShot{"book", bookOpen, {}, {send("book", 2)}})
        .add(Drop{.item = kKey,
                  .on = "book",
                  .needs = bookOpen && !bookUnlocked,
                  .effects = {play("book", 3)},
                  .done = bookUnlocked,
                  .spent = baubleOpened && bookUnlocked})
        .add(InputLockAnimation{"book", Timing{3, 35, 35}});
    openedByCode(level.nearer(kHall, 24),
                 {.pieces = "dol",
                  .door = "door4",
                  .targets = {2, 4, 3},
                  .needs = bookUnlocked,
                  .solved = bookDoorOpen,
                  .effects = {spend(kBook)}},
                 {item(kScissors)});
}

// The scissors cut the ribbons that tie the two windows and the basket shut; the windows let in a balloon
// each, and the basket shows the code of its door.
void scissors(Level& level) {
    const When cutAll = window1Cut && window2Cut && basketCut;
    level.nearer(kHall, 25)
        .add(Drop{.item = kScissors,
                  .on = "window1",
                  .needs = !window1Cut,
                  .effects = {play("window1")},
                  .done = window1Cut,
                  .spent = cutAll})
        .add(opensOn("window1", {item(kRedBalloon)}));
    level.nearer(kParlour, 26)
        .add(Drop{.item = kScissors,
                  .on = "window2",
                  .needs = !window2Cut,
                  .effects = {play("window2")},
                  .done = window2Cut,
                  .spent = cutAll})
        .add(opensOn("window2", {item(kBlueBalloon)}));
    level.nearer(kParlour, 28)
        .add(Drop{.item = kScissors,
                  .on = "basket",
                  .needs = !basketCut,
                  .effects = {play("basket")},
                  .done = basketCut,
                  .spent = cutAll})
        .add(InputLockAnimation{"basket", locked(21)});
    openedByCode(level.nearer(kHall, 29),
                 {.pieces = "gol",
                  .door = "door6",
                  .targets = {2, 4, 6},
                  .needs = basketCut,
                  .solved = basketDoorOpen},
                 {item(kRibbon)});
}

// The bell takes its clapper first and then its ribbon; whole, it hangs on the tree, which lights up in
// the colours of the tree door's code, and with it the door's clock.
void bellAndTree(Level& level) {
    level.closeUp("img30", Viewing{kBell})
        .add(DropSet{
            .on = "bell",
            .slots = {{kClapper, "bell.bel", clapperOn}, {kRibbon, "bell.riban", ribbonOn, clapperOn}},
            .full = {send("bell", 2)},
            .each = {show("bell.bowplace"), hide("bell.belwish")}})
        .rebuild(clapperOn, {show("bell.bowplace"), hide("bell.belwish")})
        .add(ItemHolder{"bell", twoFrames(), {item(kWholeBell).replaces(kBell)}});
    openedByCode(
        level.nearer(kParlour, 31),
        {.pieces = "hol", .door = "door7", .targets = {2, 4, 5, 3}, .needs = treeLit, .solved = treeDoorOpen},
        {item(22)});
    level.nearer(kHall, 32)
        .add(Asleep{"rime", treeDoorOpen})
        .add(WheelLock{.pieces = "jol",
                       .door = "clock",
                       .targets = {8, 11},
                       .needs = treeDoorOpen,
                       .solved = clockSet,
                       .restoresPieces = false})
        .add(opensOn("clock", {item(kClockKey)}, twoFrames()));
    level.nearer(kFront, 33)
        .add(Drop{.item = kClockKey, .on = "door8", .effects = {play("door8")}, .done = keyTurned})
        .add(opensOn("door8", {item(24)}, locked(30)));
}

// Under the mat lies a matchbox; its match lights the first candle, and each candle lights the next and
// leaves a star, which the star door takes.
void candles(Level& level) {
    level.nearer(kHall, 34)
        .add(OneShot{"mat", matLifted, {}, {send("mat", 2)}})
        .add(ItemHolder{"mat", twoFrames(), {item(kMatchbox)}});
    level.closeUp("img35", Viewing{kMatchbox})
        .add(OneShot{"matchbox", matchboxOpen})
        .add(opensOn("matchbox", {item(kMatch).replaces(kMatchbox)}, locked(10)));

    Scene& candles = level.nearer(kParlour, 36);
    candles.add(Drop{.item = kMatch, .on = "can1", .effects = {play("can1")}, .done = candlesLit});
    for (int n = 1; n <= 4; ++n) {
        const Effects next = n < 4 ? Effects{play(Path("can") + (n + 1))} : Effects{};
        candles.add(ItemHolder{Path("can") + n, locked(25), {item(26 + n).countedOn(countNum1)}, next});
    }
    // Each candle lights the next as it reaches its end, so the rebuild brings them there in turn.
    candles.rebuild(candlesLit, {send("can2", 25), send("can3", 25), send("can4", 25)});

    level.nearer(kParlour, 37)
        .add(DropSet{.on = "door9",
                     .slots = slots("door9.star", 4, {.side = 27, .hit = 44}),
                     .full = {play("door9")},
                     .parts = DropSet::Parts::ShowFrame2,
                     .counter = countNum1})
        .add(opensOn("door9", {item(kPieces[1])}));
}

// The two balls on the hall's shelf open to show the codes of the two doors in the parlour's cabinet,
// crossed: the blue ball's goes on the blue door. Each door keeps a sack, and each sack a wheel.
void balls(Level& level) {
    level.nearer(kHall, 38)
        .add(ClueClip{"balll1", blueBallShown})
        .add(InputLockAnimation{"balll1", locked(10)});
    level.nearer(kHall, 39)
        .add(ClueClip{"balll2", redBallShown})
        .add(InputLockAnimation{"balll2", locked(10)});
    level.scene("img40")
        .add(Asleep{"rime10", redBallShown})
        .add(WheelLock{.pieces = "nol",
                       .door = "door10",
                       .targets = {6, 2, 5},
                       .needs = redBallShown,
                       .solved = redDoorOpen,
                       .restoresPieces = false})
        .add(opensOn("door10", {item(kSack1)}))
        .add(Asleep{"rime11", blueBallShown})
        .add(WheelLock{.pieces = "mol",
                       .door = "door11",
                       .targets = {8, 9, 10},
                       .needs = blueBallShown,
                       .solved = blueDoorOpen,
                       .restoresPieces = false})
        .add(opensOn("door11", {item(kSack2)}));
    level.closeUp("img41", Viewing{kSack1})
        .add(OneShot{"mutai1", sack1Open})
        .add(opensOn("mutai1", {item(kWheel1).replaces(kSack1)}, locked(25)));
    level.closeUp("img42", Viewing{kSack2})
        .add(OneShot{"mutai2", sack2Open})
        .add(opensOn("mutai2", {item(kWheel7).replaces(kSack2)}, locked(25)));

    // The wheel door turns only once its first and seventh wheels are in their places.
    level.nearer(kHall, 44)
        .add(DropSet{.on = "door14",
                     .slots = {{kWheel1, "door14.vol1", wheel1In}, {kWheel7, "door14.vol7", wheel7In}}})
        .add(WheelLock{.pieces = "vol",
                       .door = "door14",
                       .targets = {1, 4, 6, 8, 10, 1, 1, 5, 7, 9},
                       .solved = wheelDoorOpen,
                       .restoresPieces = false,
                       .turnsOnceAll = wheel1In && wheel7In})
        .add(opensOn("door14", {item(kPieces[3])}));
}

// The four pieces of the picture, laid in their frame, give the code of the door beside it, which keeps the
// key of the front door.
void picture(Level& level) {
    std::vector<Slot> places;
    for (int n = 0; n < 4; ++n) places.push_back({kPieces[n], Path("v") + (n + 1), hit(57 + n)});
    const When whole = DropSet{.slots = places}.isFull();
    level.nearer(kParlour, 43).add(DropSet{.on = "vhit", .slots = places});
    Effects spent;
    for (const int piece : kPieces) spent.push_back(spend(piece));
    openedByCode(level.nearer(kParlour, 45),
                 {.pieces = "xol",
                  .door = "door15",
                  .targets = {5, 2, 3, 4},
                  .needs = whole,
                  .solved = pictureDoorOpen,
                  .effects = spent},
                 {item(kExitKey)});
}

// The tree, hung with the whole bell, lights up at every return to the front, and nothing can be done
// before it has; then the front door: it opens on the close-up, and the house's lights come on outside.
void treeAndExit(Level& level) {
    level.scene(kFront)
        .add(Drop{.item = kWholeBell,
                  .on = "treee",
                  .effects = {play("treee").restoredBy({play("treee")})},
                  .done = treeLit})
        .add(InputLockAnimation{"treee", locked(35).onLevelRoot()});
    level.nearer(kFront, 46)
        .add(Drop{.item = kExitKey, .on = "edoor", .effects = {play("edoor")}, .done = exitDoorOpened})
        .add(SceneLink{"edoor", locked(30), kFront});
    level.scene(kFront)
        .add(ExitAnimation{"edoor", locked(65)})
        .last({when(exitDoorOpened, {play("edoor", 23)})});
}

}  // namespace

Level level24() {
    Level level({.clickSound = false, .counters = {countNum, countNum1}});
    level.wall(kFront).add(SnowfallEffect{});
    level.wall(kHall, {.down = kFront}).add(Hotspot("click3", kParlour));
    level.wall(kParlour, {.down = kHall});
    for (const auto chapter : {snowmen, frontDoors, gate, ladder, santa, baubleAndSnowball, book, scissors,
                               bellAndTree, candles, balls, picture, treeAndExit})
        chapter(level);
    return level;
}

}  // namespace levels
