// The snowman's hollow: a village square under falling snow, a row of little doors in the pines to its
// left, and behind the garden gate the lodge where the boy is waiting for his stars.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kSquare = "img1", *kLodge = "img2", *kPines = "img3";

constexpr Flag paperTurned = hit(22);
constexpr Flag blueDoorOpen = hit(23);
constexpr Flag crateOpen = hit(24);
constexpr Flag candleSet = hit(25), candleLit = hit(26);
constexpr Flag candleDoorOpen = hit(27);
constexpr Flag gateOpen = hit(28);
constexpr Flag sledSeen = hit(29);
constexpr Flag sledDoorOpen = hit(30);
constexpr Flag mailboxOpen = hit(31);
constexpr Flag letterRead = hit(32);
constexpr Flag pairsFound = hit(33);
constexpr Flag letterDoorOpen = hit(34);
constexpr Flag sackCut = hit(35);
constexpr Flag quiltSeen = hit(36);
constexpr Flag quiltDoorOpen = hit(37);
constexpr Flag slateWiped = hit(38);
constexpr Flag slateDoorOpen = hit(39);
constexpr Flag glassOpen = hit(40);
constexpr Flag windowSeen = hit(41);
constexpr Flag windowDoorOpen = hit(42);
constexpr Flag snowmanSeen = hit(43);
constexpr Flag wheelDoorOpen = hit(50);
constexpr Flag boyGiven = hit(51);

// Inventory items.
constexpr int kPaper = 7, kCandle = 8, kHatchet = 9, kMatches = 10, kGateKey = 11, kMailKey = 12;
// The wheels of the chest, in the order of its sockets.
constexpr int kWheels[] = {14, 16, 17, 19, 20, 21};
constexpr int kLetter = 13, kScissors = 15, kSponge = 18, kBoy = 22, kPick = 23, kExitKey = 29;

ItemHolder opensOn(Path door, int prize, int end = 15) {
    return {door, locked(end), {item(prize, door.where)}};
}

void codeDoor(Scene& scene, const WheelLock& lock, int prize) {
    openedByCode(scene, lock, {item(prize, lock.door.where)});
}

// The six little doors in the pines each keep a stick, and each has its two wheels' code on the square.
void littleDoors(Level& level) {
    struct Little {
        const char* pieces;
        std::vector<int> targets;
    };
    const Little doors[] = {{"aol", {6, 8}}, {"bol", {5, 3}}, {"col", {7, 8}},
                            {"dol", {4, 6}}, {"eol", {9, 7}}, {"fol", {7, 9}}};
    for (int n = 1; n <= 6; ++n) {
        const Flag clue = hit(2 + 2 * n), open = hit(3 + 2 * n);
        const Path door = Path("door") + n;
        level.nearer(kSquare, 2 + 2 * n).add(ClueScene{clue});
        level.nearer(kPines, 3 + 2 * n)
            .add(Asleep{"rime", clue})
            .add(WheelLock{.pieces = doors[n - 1].pieces,
                           .targets = doors[n - 1].targets,
                           .needs = clue,
                           .solved = open,
                           .effects = {play(door)}})
            .add(opensOn(door, n));
    }
}

// The sticks fill the woodbox, whose paper tells the blue door's code; the blue door keeps the candle.
void woodbox(Level& level) {
    level.nearer(kSquare, 16)
        .add(DropSet{.on = "door7",
                     .slots = slots(Path("door7") / "stick", 6, {.side = 1, .hit = 16}),
                     .full = {play("door7")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door7", kPaper));
    level.closeUp("img17", Viewing{kPaper}).add(ClueClip{"paper", paperTurned, {}, {send("paper", 2)}});

    // The blue door has no guard: a code set again opens it again.
    codeDoor(level.nearer(kPines, 18),
             {.pieces = "gol",
              .door = "door8",
              .targets = {5, 6, 7},
              .needs = paperTurned,
              .solved = blueDoorOpen,
              .effects = {spend(kPaper)},
              .turnsWhenSolved = true},
             kCandle);
}

// The hatchet opens the crate of matches; the candle from the blue door, set in the niche and lit, shows
// the red door's code.
void candle(Level& level) {
    looseItem(level, kPines, 19, item(kHatchet));
    openedWith(kHatchet, level.nearer(kSquare, 20), opensOn("wood", kMatches, 18), crateOpen);
    level.nearer(kSquare, 21)
        .add(MultiStageMachine{
            "candle",
            {{.startedBy = {byDrop(kCandle, candleSet)}, .form = MachineStage::Form::Appears},
             {.startedBy = {byDrop(kMatches, candleLit)}, .timing = plain(5), .from = 2}}});
    codeDoor(level.nearer(kPines, 22),
             {.pieces = "hol",
              .door = "door9",
              .targets = {6, 9, 7, 5},
              .needs = candleLit,
              .solved = candleDoorOpen},
             kGateKey);
}

// The gate key opens the way to the lodge.
void gate(Level& level) {
    level.closeUp("img47", from(kSquare, 47).divertedBy(gateOpen, kLodge))
        .add(Drop{.item = kGateKey, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(20), "click2", {goTo(kLodge)}});
}

// The sled's code opens the door with the mailbox key; the letter in the mailbox tells another code.
void letters(Level& level) {
    level.nearer(kPines, 23).add(ClueScene{sledSeen});
    codeDoor(level.nearer(kSquare, 24),
             {.pieces = "jol",
              .door = "door10",
              .targets = {3, 4, 5, 6},
              .needs = sledSeen,
              .solved = sledDoorOpen},
             kMailKey);
    openedWith(kMailKey, level.nearer(kLodge, 25), opensOn("door11", kLetter, 20), mailboxOpen);
    level.closeUp("img48", Viewing{kLetter}).add(ClueScene{letterRead});
    codeDoor(level.nearer(kPines, 27),
             {.pieces = "kol",
              .door = "door13",
              .targets = {5, 6, 9},
              .needs = letterRead,
              .solved = letterDoorOpen,
              .effects = {spend(kLetter)}},
             kScissors);
}

// The chest's six wheels: behind the cards, in the sack, behind the quilt's, the slate's and the window's
// doors, and under the glass dome.
void wheels(Level& level) {
    level.nearer(kSquare, 26)
        .add(MemoryCards{.door = "door12", .pairs = 6, .solved = pairsFound})
        .add(opensOn("door12", kWheels[0]));
    openedWith(kScissors, level.nearer(kLodge, 28), opensOn("mutai", kWheels[1]), sackCut);

    level.nearer(kLodge, 29).add(ClueScene{quiltSeen});
    codeDoor(level.nearer(kPines, 30),
             {.pieces = "lol",
              .door = "door14",
              .targets = {4, 2, 6, 3},
              .needs = quiltSeen,
              .solved = quiltDoorOpen},
             kWheels[2]);

    looseItem(level, kLodge, 31, item(kSponge));
    level.nearer(kSquare, 32)
        .add(Drop{.item = kSponge, .on = "board", .effects = {play("board")}, .done = slateWiped})
        .add(InputLockAnimation{"board", locked(25)});
    codeDoor(level.nearer(kLodge, 33),
             {.pieces = "mol",
              .door = "door15",
              .targets = {9, 7, 10, 5},
              .needs = slateWiped,
              .solved = slateDoorOpen},
             kWheels[3]);

    level.nearer(kLodge, 34).add(OneShot{"glass", glassOpen}).add(opensOn("glass", kWheels[4]));

    level.nearer(kLodge, 35).add(ClueScene{windowSeen});
    codeDoor(level.nearer(kSquare, 36),
             {.pieces = "nol",
              .door = "door16",
              .targets = {9, 6, 7, 8},
              .needs = windowSeen,
              .solved = windowDoorOpen},
             kWheels[5]);
}

// The six wheels go on the chest one by one as they are found; its code is on the snowman.
void chest(Level& level) {
    level.nearer(kPines, 37).add(ClueScene{snowmanSeen});
    Scene& chest = level.nearer(kLodge, 38);
    for (int n = 1; n <= 6; ++n)
        chest.add(Drop{
            .item = kWheels[n - 1], .on = "door17", .effects = {show(Path("vol") + n)}, .done = hit(43 + n)});
    chest.add(Asleep{"rime", snowmanSeen})
        .add(WheelLock{.pieces = "vol",
                       .targets = {9, 10, 6, 8, 7, 4},
                       .needs = snowmanSeen && hits(44, 49),
                       .solved = wheelDoorOpen,
                       .effects = {play("door17")},
                       .restoresPieces = false})
        .add(opensOn("door17", kBoy));
}

// The boy goes home to his cottage, which gives the pick; the pick frees five stars from the ice.
void stars(Level& level) {
    level.nearer(kPines, 40)
        .add(Drop{.item = kBoy,
                  .on = "door18",
                  .effects = {play("door18"), send("door18.boy", 2).once()},
                  .done = boyGiven})
        .add(opensOn("door18", kPick))
        .onTap("door18", {when(!boyGiven, {play("door18.bubble")})});
    for (int n = 1; n <= 5; ++n)
        openedWith(kPick, level.nearer(kSquare, 40 + n), opensOn(Path("ung") + n, 23 + n, 30), hit(51 + n),
                   hits(52, 56));
    level.nearer(kLodge, 46)
        .add(DropSet{.on = "door20",
                     .slots = slots(Path("door20") / "star", 5, {.side = 24, .hit = 57}),
                     .full = {play("door20")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door20", kExitKey));
}

// The star key opens the door in the rock, the way out of the hollow.
void departure(Level& level) {
    level.scene(kPines)
        .add(Drop{.item = kExitKey, .on = "key", .effects = {play("key")}})
        // The shut door rattles at a tap, keyhole and all: it is locked, and wants a key here.
        .onTap("key", {shake(Path("edoor") / "leaf"), shake("key")})
        .add(ChainAnimation{"key", locked(8), "edoor"})
        .add(ChainAnimation{"edoor", locked(20), "eanim"})
        .add(ExitAnimation{"eanim", locked(40)});
}

}  // namespace

Level level21() {
    Level level({.clickSound = false});
    level.wall(kSquare, {.left = kPines}).add(SnowfallEffect{});
    // The lodge is indoors: no snow falls there.
    level.wall(kLodge, {.left = kSquare});
    level.wall(kPines, {.right = kSquare}).add(SnowfallEffect{});
    for (const auto chapter : {littleDoors, woodbox, candle, gate, letters, wheels, chest, stars, departure})
        chapter(level);
    return level;
}

}  // namespace levels
