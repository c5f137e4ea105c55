// The snowy yard: five walls along the lane, with a well, an igloo and a snowman, and behind the iron gate a
// sixth, where the candy box and the way out wait.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr auto kGate = "img1", kCottage = "img2", kSnowman = "img3", kShed = "img4", kPorch = "img5";
constexpr auto kBeyondGate = "img6";

constexpr Flag mittenLifted = hit(7);
constexpr Flag signSeen = hit(8);
constexpr Flag letterboxOpen = hit(9);
constexpr Flag stoneRolled = hit(10);
constexpr Flag globeSet = hit(11);
constexpr Flag birdhouseOpen = hit(12);
constexpr Flag rockRolled = hit(13);
constexpr Flag stallOpen = hit(21);
constexpr Flag tracksSeen = hit(22);
constexpr Flag chestOpen = hit(23);
constexpr Flag driftDug = hit(24);
constexpr Flag mapRead = hit(25);
constexpr Flag crateOpen = hit(26);
constexpr Flag ballHome = hit(30);
constexpr Flag toolboxOpen = hit(31);
constexpr Flag ladderHung = hit(32);
constexpr Flag crankFitted = hit(33);
constexpr Flag ropeTied = hit(34);
constexpr Flag bucketHung = hit(35);
constexpr Flag gateOpen = hit(38);
constexpr Flag fireLit = hit(39);
constexpr Flag boardThawed = hit(40);
constexpr Flag sledgeBoxOpen = hit(41);
constexpr Flag snowmenSeen = hit(42);
constexpr Flag mailboxOpen = hit(43);
constexpr Flag frostSeen = hit(46);
constexpr Flag candyBoxOpen = hit(47);
constexpr Flag candiesCut = hit(48);
constexpr Flag cupboardOpen = hit(52);
constexpr Flag tinOpen = hit(53);
constexpr Flag lanternOpen = hit(58);
constexpr Flag sackOpened = hit(59);
constexpr Flag verseRead = hit(60);
constexpr Flag exitUnlocked = hit(64);

/// The close-up `img<number>` opened from that wall, whose hotspot shows `frame` once `done`.
Scene& closeUp(Level& level, const char* wall, int number, When done, int frame,
               Here here = Here::current()) {
    return level.closeUp(Path("img", here) + number,
                         from({wall, here}, number).showing(frame, std::move(done)));
}

/// A room lock whose solve opens a door that offers its prize, with input left on.
void lockedDoor(Scene& scene, WheelLock lock, const char* door, int offerFrame, int prize) {
    lock.effects = Effects{play(door)} + lock.effects;
    scene.add(lock).add(ItemHolder{door, plain(offerFrame), {item(prize)}});
}

/// A door that carries its own wheels: they stay on it and keep turning, to no effect, once it is open.
void codedDoor(Scene& scene, WheelLock lock, int offerFrame, int prize) {
    const Path door = lock.door;
    scene.add(lock).add(ItemHolder{door, plain(offerFrame), {item(prize)}});
}

// Four tokens under the mitten, in the letterbox, behind the birdhouse and the rock open the woodshed.
void woodshed(Level& level) {
    openedByTap(level.nearer(kGate, 7), {"ung", twoFrames(), {item(1)}}, mittenLifted);

    level.nearer(kGate, 8).add(ClueScene{signSeen});
    level.nearer(kShed, 9)
        .add(WheelLock{.pieces = "bol",
                       .targets = {6, 8},
                       .needs = signSeen,
                       .solved = letterboxOpen,
                       .effects = {show("itm2"), show("bolcover")},
                       .restoresPieces = false})
        .add(item(2));

    // The glass dome under the stone completes the snow globe, whose scene holds the birdhouse's code.
    openedByTap(closeUp(level, kSnowman, 10, stoneRolled, 13), {"stone", locked(13), {item(5)}}, stoneRolled);
    level.closeUp("img11", from(kSnowman, "click11").needs(!birdhouseOpen).spentBy(taken(22)))
        .add(Drop{.item = 5, .on = "snowtoy", .effects = {send("snowtoy", 2)}, .done = globeSet})
        .restore(birdhouseOpen, {hide("snowtoy"), show("itm22")})
        .add(item(22));
    codedDoor(
        level.nearer(kShed, 12),
        {.pieces = "aol", .door = "door1", .targets = {4, 5}, .needs = globeSet, .solved = birdhouseOpen}, 10,
        3);

    openedByTap(closeUp(level, kPorch, 13, rockRolled, 15), {"stone1", locked(15), {item(4)}}, rockRolled);

    level.nearer(kPorch, 14)
        .add(DropSet{.on = "door2",
                     .slots = slots("app", 4, {.side = 1, .hit = 14}),
                     .full = {play("door2")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(ItemHolder{"door2", plain(9), {item(6)}});
}

// Three boards laid on the bench give the stall's code. The tracks open the sledge chest, whose shovel digs
// out the map, and the map opens the crate.
void boardsAndDrift(Level& level) {
    looseItem(level, kGate, 15, item(7));
    looseItem(level, kCottage, 16, item(8));
    looseItem(level, kPorch, 17, item(9));
    Scene& bench = level.nearer(kCottage, 18);
    const int boards[] = {7, 8, 9};
    for (int n = 1; n <= 3; ++n) {
        const Path board = Path("anim") + n;
        bench
            .add(Drop{
                .item = boards[n - 1], .on = "woodboard1", .effects = {play(board)}, .done = hit(17 + n)})
            .add(InputLockAnimation{board, locked(n == 1 ? 13 : 15)});
    }
    lockedDoor(level.nearer(kSnowman, 19),
               {.pieces = "col", .targets = {11, 8, 9}, .needs = hits(18, 20), .solved = stallOpen}, "door3",
               12, 10);

    level.nearer(kPorch, 20).add(ClueScene{tracksSeen});
    lockedDoor(level.nearer(kCottage, 21),
               {.pieces = "dol", .targets = {4, 7, 2, 6}, .needs = tracksSeen, .solved = chestOpen}, "door4",
               13, 11);
    level.nearer(kShed, 22)
        .add(Drop{.item = 11, .on = "snow2", .effects = {play("snow2")}, .done = driftDug})
        .add(ItemHolder{"snow2", locked(50), {item(12)}});
    level.closeUp("img23", Viewing{12}).add(ClueClip{"pap", mapRead});
    lockedDoor(level.nearer(kPorch, 24).add(Asleep{"rime", mapRead}),
               {.pieces = "fol",
                .targets = {2, 3, 5},
                .needs = mapRead,
                .solved = crateOpen,
                .effects = {spend(12)}},
               "door5", 11, 13);
}

// The red ball rolls down the run, one push at a time; at the bottom it shows the toolbox's code.
void ballRun(Level& level) {
    level.nearer(kGate, 25).add(
        StepCounter{.clip = "redball",
                    .goal = Milestone{26, ballHome},
                    .passes = {{6, hit(27), {show("ballhit")}}, {15, hit(28)}, {20, hit(29)}}});
    lockedDoor(level.nearer(kCottage, 26),
               {.pieces = "gol", .targets = {6, 3, 4, 5}, .needs = ballHome, .solved = toolboxOpen}, "door6",
               9, 14);
}

// The ladder from the toolbox hangs on the shed and gives the bucket; with rope and crank the well brings up
// a penguin, and two penguins by the igloo open it on the gate's key.
void wellAndGate(Level& level) {
    level.scene(kShed)
        .add(Drop{.item = 14, .on = "stick", .effects = {play("stick")}, .done = ladderHung})
        .add(ItemHolder{"stick", locked(28), {item(15)}});

    // Whichever of the crank and the bucket comes last sets the winch turning.
    const auto winds = [](Flag other) { return when(other, {play("triger"), play("well")}); };
    level.nearer(kCottage, 27)
        .add(Drop{.item = 10,
                  .on = "triger",
                  .effects = {send("triger", 2), winds(bucketHung)},
                  .done = crankFitted})
        .add(Drop{.item = 13,
                  .on = "well",
                  .effects = {show("well.tred"), hide("well.ropegap"), show("well.bucketgap")},
                  .done = ropeTied})
        .add(Drop{.item = 15,
                  .on = "well",
                  .needs = ropeTied,
                  .effects = {show("well.bake"), hide("well.bucketgap"), winds(crankFitted)},
                  .done = bucketHung})
        .add(ItemHolder{"well", plain(12), {item(16)}});

    level.scene(kSnowman)
        .add(DropSet{.on = "penanim",
                     .slots = {{6, "penanim.pen1", hit(36)}, {16, "penanim.pen2", hit(37)}},
                     .full = {play("penanim")}})
        .add(GateClip{"penanim", locked(22), "click28", {goTo("img28")}})
        .rebuild(taken(17), {hide("penanim.click28")});
    level.closeUp("img28", kSnowman).add(item(17));

    level.scene(kGate)
        .add(Drop{.item = 17, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(26), "click6", {goTo(kBeyondGate)}});
}

// Beyond the gate the fire gives a torch, which thaws the frozen board; two coded boxes hold the snowman's
// boots.
void boots(Level& level) {
    looseItem(level, kBeyondGate, 29, item(18));
    closeUp(level, kBeyondGate, 30, fireLit, 13)
        .add(Drop{.item = 18, .on = "fire", .effects = {play("fire")}, .done = fireLit})
        .add(ItemHolder{"fire", locked(13), {item(19)}});
    closeUp(level, kGate, 31, boardThawed, 38)
        .add(Drop{.item = 19, .on = "woodboard2", .effects = {play("woodboard2")}, .done = boardThawed})
        .add(InputLockAnimation{"woodboard2", locked(38)});
    codedDoor(level.nearer(kBeyondGate, 32),
              {.pieces = "hol",
               .door = "door7",
               .targets = {8, 4, 6},
               .needs = boardThawed,
               .solved = sledgeBoxOpen,
               .restoresPieces = false},
              13, 20);

    level.nearer(kBeyondGate, 33).add(ClueScene{snowmenSeen});
    codedDoor(level.nearer(kPorch, 34).add(Asleep{"rime", snowmenSeen}),
              {.pieces = "jol",
               .door = "door8",
               .targets = {4, 3, 4, 3},
               .needs = snowmenSeen,
               .solved = mailboxOpen,
               .restoresPieces = false},
              13, 21);

    // Booted, the snowman hops and his niche opens again; once its knife is taken he only stands there.
    level.scene(kSnowman)
        .add(DropSet{.on = "click11",
                     .slots = slots("click11.shoe", 2, {.side = 20, .hit = 44}),
                     .full = {play("click11")}})
        .add(GateClip{"click11", locked(35), "click45", {goTo("img11")}})
        .restore(taken(22), {show("snowman")})
        .restore(globeSet, {show("click11.glass1")});
}

// The candy box opens to the frost's code; the knife from the niche cuts the candies, which open the
// cupboard, and its tin fills the glasses.
void candies(Level& level) {
    level.nearer(kSnowman, 35).add(ClueScene{frostSeen});
    level.scene(kBeyondGate)
        .add(WheelLock{.pieces = "kol",
                       .targets = {7, 8, 10, 3},
                       .needs = frostSeen,
                       .solved = candyBoxOpen,
                       .effects = {play("candy")},
                       .restoresPieces = false})
        .add(ItemHolder{"candy", plain(15), items(23, 26)});

    // The cut also asks for the chest, the drift, the map and the crate, all done before the knife is found.
    // Each candy plays when the one before it is done, shown or not.
    Scene& cut = level.closeUp("img44", Viewing{{23, 24, 25, 26}});
    for (int n = 1; n <= 4; ++n) cut.restore(taken(22 + n), {show(Path("candy") + n)});
    cut.add(Drop{.item = 22,
                 .on = "candy1",
                 .needs = !candiesCut && chestOpen && driftDug && mapRead && crateOpen,
                 .effects = {play("candy1")},
                 .done = candiesCut})
        .add(ChainAnimation{"candy1", locked(24), "candy2"})
        .add(ChainAnimation{"candy2", locked(24), "candy3"})
        .add(ChainAnimation{"candy3", locked(24), "candy4"})
        .add(InputLockAnimation{"candy4", locked(24)})
        .rebuild(candiesCut, {send("candy2", 24), send("candy3", 24), send("candy4", 24)});

    lockedDoor(level.nearer(kShed, 36).add(Asleep{"rime", candiesCut}),
               {.pieces = "mol",
                .targets = {3, 4, 5, 6},
                .needs = candiesCut,
                .solved = cupboardOpen,
                .effects = {spend(23), spend(24), spend(25), spend(26)}},
               "door10", 8, 27);

    Items syrups;
    for (int number = 28; number <= 31; ++number)
        syrups.push_back(item(number).replaces(27, allTaken(28, 31)));
    openedByTap(level.closeUp("img37", Viewing{27}), {"box", twoFrames(), syrups}, tinOpen);

    // Any bottle poured over the row of glasses fills its own. The first pour holds the room still while
    // the syrup runs.
    Scene& glasses = level.nearer(kGate, 38);
    for (int n = 1; n <= 4; ++n) {
        const Path glass = Path("glas") + n;
        glasses.add(Drop{.item = 27 + n, .on = "glas1", .effects = {play(glass)}, .done = hit(53 + n)})
            .add(InputLockAnimation{glass, locked(19)});
    }
    glasses.onMade("glas1.pour", play(itself, 1)).add(InputLockAnimation{"glas1.pour", locked(19)});
    codedDoor(level.nearer(kBeyondGate, 39),
              {.pieces = "nol",
               .door = "door11",
               .targets = {10, 11, 9, 8},
               .needs = hits(54, 57),
               .solved = lanternOpen,
               .restoresPieces = false},
              11, 32);
}

// The lantern's key opens the sack of stars; the stars open the chest with the verse, and the verse the
// exit door.
void exitDoor(Level& level) {
    level.nearer(kBeyondGate, 40)
        .add(Drop{.item = 32, .on = "door12", .effects = {play("door12")}, .done = sackOpened})
        .add(ItemHolder{"door12", locked(74), items(33, 35)});
    level.nearer(kGate, 41)
        .add(DropSet{.on = "door13",
                     .slots = slots("star", 3, {.side = 33, .hit = 61}),
                     .full = {play("door13")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(ItemHolder{"door13", plain(9), {item(36)}});
    level.closeUp("img42", Viewing{36}).add(ClueClip{"pap1", verseRead});

    level.scene(kBeyondGate)
        .add(WheelLock{.pieces = "rol",
                       .targets = {2, 3, 4, 5, 6, 7},
                       .needs = verseRead,
                       .solved = exitUnlocked,
                       .effects = {play("edoor"), spend(36)},
                       .restoresPieces = false})
        .add(ChainAnimation{"edoor", locked(16).unreleased(), "eanim"})
        .add(ExitAnimation{"eanim", releasing(30)});
}

}  // namespace

Level level12() {
    Level level;
    level.wall(kGate, {.right = kCottage});
    level.wall(kCottage, {.left = kGate, .right = kSnowman});
    level.wall(kSnowman, {.left = kCottage, .right = kShed});
    level.wall(kShed, {.left = kSnowman, .right = kPorch});
    level.wall(kPorch, {.left = kShed});
    level.wall(kBeyondGate, {.down = kGate});
    woodshed(level);
    boardsAndDrift(level);
    ballRun(level);
    wellAndGate(level);
    boots(level);
    candies(level);
    exitDoor(level);
    return level;
}

}  // namespace levels
