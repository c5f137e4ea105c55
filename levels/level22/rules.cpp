// The Christmas yard: a snowy courtyard between a bakery and a penguin pond, and behind the iron gate the
// toy workshop where the last of Santa's toys is dressed for the road.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kCourtyard = "img1", *kPond = "img2", *kBakery = "img3", *kWorkshop = "img4";

constexpr Flag bellsHeld = hit(5);
constexpr Flag bellDoorOpen = hit(6);
constexpr Flag santaDoorOpen = hit(13);
constexpr Flag paperTurned = hit(14);
constexpr Flag orderEntered = hit(15), buttonDoorOpen = hit(16);
constexpr Flag tilesInOrder = hit(23);
constexpr Flag cupboardOpen = hit(24);
constexpr Flag sackOpen = hit(25);
constexpr Flag penguinFed = hit(26);
constexpr Flag penguinAwake = hit(27), drumOpen = hit(28);
constexpr Flag papersTurned = hit(29);
constexpr Flag starLockOpen = hit(30);
constexpr Flag snowmanSeen = hit(31), sledSeen = hit(32);
constexpr Flag slotDoorOpen = hit(33);
constexpr Flag gateOpen = hit(38);
constexpr Flag ringSeen = hit(39), ringInOrder = hit(40);
constexpr Flag lanternsSeen = hit(41), lanternDoorOpen = hit(42);
constexpr Flag cakeCut = hit(43);
constexpr Flag chestOpen = hit(44), boxOpen = hit(45);
constexpr Flag bigDrumOpen = hit(46);
constexpr Flag clothUnwrapped = hit(47);
constexpr Flag candlesSeen = hit(48), candleDoorOpen = hit(49);
constexpr Flag toysHeld = hit(50);
constexpr Flag exitDoorOpened = hit(60);
constexpr Flag snowmanLockOpen = hit(61);

// Inventory items.
constexpr int kIcePick = 3, kPaper = 7, kKnife = 14, kFish = 13, kDrumKey = 15, kPapers = 17, kGateKey = 19;
constexpr int kChestKey = 30, kScissors = 31, kCloth = 32, kStarKey = 35;

ItemHolder opensOn(Path door, int prize, int end = 15) {
    return {door, locked(end), {item(prize, door.where)}};
}

// Two bells hang in the yard; together they open the bell door, which keeps the ice pick.
void bells(Level& level) {
    looseItem(level, kCourtyard, 5, item(1));
    looseItem(level, kPond, 6, item(2));
    level.closeUp("img7", Viewing{{1, 2}}).add(CollectionDisplay{collected("bell", {1, 2}), {}, bellsHeld});
    openedByCode(level.nearer(kBakery, 8),
                 {.pieces = "aol",
                  .door = "door1",
                  .targets = {6, 7, 8, 4},
                  .needs = bellsHeld,
                  .solved = bellDoorOpen,
                  .effects = {spend(1), spend(2)}},
                 {item(kIcePick)});
}

// The pick breaks six blocks of ice, and is worn out by the last.
void ice(Level& level) {
    const When allBroken = hits(7, 9) && hits(17, 19);
    const char* walls[] = {kCourtyard, kPond, kBakery};
    for (int n = 1; n <= 3; ++n) {
        openedWith(kIcePick, level.nearer(walls[n - 1], 8 + n),
                   {Path("ice") + n, locked(28), {item(3 + n).countedOn(countNum)}}, hit(6 + n), allBroken);
        openedWith(kIcePick, level.nearer(kBakery, 15 + n), opensOn(Path("ice0") + n, 8 + n, 33), hit(16 + n),
                   allBroken);
    }
}

// The three figures from the ice go in the big Santa's sack, and each lights one of the three Santas, whose
// lanterns tell the code of the Santa door.
void santas(Level& level) {
    Scene& santas = level.nearer(kPond, 12);
    for (int n = 1; n <= 3; ++n)
        santas.add(Drop{.item = 3 + n,
                        .on = "santa1",
                        .effects = {send(Path("santa") + n, 2), hide((Path("santa1") / "want") + n),
                                    countNum.countDown()},
                        .done = hit(9 + n)});
    openedByCode(level.nearer(kCourtyard, 13),
                 {.pieces = "bol",
                  .door = "door2",
                  .targets = {7, 5, 2},
                  .needs = hits(10, 12),
                  .solved = santaDoorOpen},
                 {item(kPaper)});
}

// The paper in the Santa door gives the order of the bakery's eight buttons; the ninth then opens it.
void buttons(Level& level) {
    level.closeUp("img14", Viewing{kPaper}).add(ClueClip{"paper", paperTurned, {}, {send("paper", 2)}});
    level.nearer(kBakery, 15)
        .add(Asleep{"rime", paperTurned})
        .add(PressInOrderLock{.door = "door3",
                              .buttons = 8,
                              .needs = paperTurned,
                              .solved = buttonDoorOpen,
                              .effects = {spend(kPaper)},
                              .ordered = orderEntered})
        .add(opensOn("door3", 8));
}

// The three snowballs from the heaps fill the snow door; the star picture puts itself right.
void snowDoorAndTiles(Level& level) {
    level.nearer(kPond, 19)
        .add(DropSet{.on = "door4",
                     .slots = slots(Path("door4") / "snow", 3, {.side = 9, .hit = 20}),
                     .full = {play("door4")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door4", 12));
    // Only tile 4 reaches over to tile 1: the swap goes one way.
    level.nearer(kPond, 20)
        .add(TileSwapPuzzle{.door = "door5",
                            .neighbours = {{5, 2, 6},
                                           {1, 3},
                                           {2, 7},
                                           {1, 8},
                                           {1, 8},
                                           {1, 7, 8},
                                           {3, 6, 10},
                                           {4, 6, 5, 9},
                                           {8, 10},
                                           {9, 7}},
                            .start = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                            .solved = tilesInOrder})
        .add(opensOn("door5", kFish));
}

// The cupboard's knife cuts the sack, whose key winds the penguin once the other penguin has had its fish.
void penguins(Level& level) {
    openedByTap(level.nearer(kCourtyard, 21), opensOn("door6", kKnife), cupboardOpen);
    openedWith(kKnife, level.nearer(kCourtyard, 22), opensOn("mutai", kDrumKey, 21), sackOpen,
               sackOpen && cakeCut);

    // The fed penguin dances again each time it is seen, here and on the pond.
    level.nearer(kPond, 23).add(Drop{.item = kFish,
                                     .on = "penquin1",
                                     .effects = {play("penquin1").restoredBy({play("penquin1")})},
                                     .done = penguinFed});
    level.scene(kPond).rebuild(penguinFed, {play("click23")});

    const Path drum = Path("penquin2") / "drum";
    level
        .nearer(kBakery, 24)
        // The drum's wheels show frosted until the other penguin has had its fish.
        .add(Drop{.item = kDrumKey,
                  .on = "penquin2",
                  .effects = {send("penquin2", 2), when(!penguinFed, {show("rime")})},
                  .done = penguinAwake})
        .add(Asleep{"rime", penguinFed || !penguinAwake})
        .add(WheelLock{.pieces = Path("penquin2") / "pol",
                       .targets = {4, 5},
                       .needs = penguinFed,
                       .solved = drumOpen,
                       .effects = {play(drum)},
                       .restoresPieces = false})
        .add(ItemHolder{drum, locked(15), {item(16, drum.where)}});
}

// The snowman's code shows the papers, whose code opens the star lock.
void snowmanAndStars(Level& level) {
    level.nearer(kCourtyard, 25).add(ClueScene{snowmanSeen});
    level.nearer(kPond, 26)
        .add(Asleep{"rime", snowmanSeen})
        .add(WheelLock{.pieces = "dol",
                       .targets = {5, 2, 4, 6, 3},
                       .needs = snowmanSeen,
                       .solved = snowmanLockOpen,
                       .effects = {show("itm17")}})
        .add(item(kPapers));
    level.closeUp("img27", Viewing{kPapers}).add(ClueClip{"papers", papersTurned, {}, {send("papers", 2)}});
    level.nearer(kBakery, 28)
        .add(Asleep{"rime", papersTurned})
        .add(WheelLock{.pieces = "fol",
                       .targets = {8, 3, 6, 5, 7},
                       .needs = papersTurned,
                       .solved = starLockOpen,
                       .effects = {show("itm18"), spend(kPapers)},
                       .restoresPieces = false})
        .add(item(18));
}

// Four pieces fill the slots of the sled door and then turn as its wheels; the sled's picture gives the code.
void sledDoor(Level& level) {
    const std::vector<Slot> pieces{{8, "door7.gol1", hit(34)},
                                   {12, "door7.gol2", hit(35)},
                                   {16, "door7.gol3", hit(36)},
                                   {18, "door7.gol4", hit(37)}};
    level.nearer(kBakery, 29).add(ClueScene{sledSeen});
    level.nearer(kPond, 32)
        .add(DropSet{.on = "door7", .slots = pieces, .parts = DropSet::Parts::ShowFrame2})
        .add(Asleep{"rime", sledSeen})
        .add(WheelLock{.pieces = "gol",
                       .door = "door7",
                       .targets = {2, 5, 4, 3},
                       .needs = sledSeen,
                       .solved = slotDoorOpen,
                       .restoresPieces = false,
                       .turnsOnceAll = hits(34, 37)})
        .add(opensOn("door7", kGateKey));
}

// The gate key opens the way to the workshop.
void gate(Level& level) {
    level.closeUp("img33", from(kCourtyard, 33).divertedBy(gateOpen, kWorkshop))
        .add(Drop{.item = kGateKey, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(30), "click4", {goTo(kWorkshop)}})
        // The lamps over the gate light one by one, and nothing may leave before the last.
        .add(InputLockAnimation{"gate1.lamps", locked(25)});
}

// In the workshop: four ribbons lie about, the ring and the lantern door give two of the toys.
void workshop(Level& level) {
    const int ribbons[][2] = {{30, 20}, {31, 21}, {34, 22}, {35, 23}};
    for (const auto [scene, ribbon] : ribbons)
        looseItem(level, kWorkshop, scene, item(ribbon).countedOn(countNum));

    level.nearer(kBakery, 36).add(ClueScene{ringSeen});
    level.nearer(kWorkshop, 37)
        .add(Asleep{"rime", ringSeen})
        .add(TileSwapPuzzle{.door = "door8",
                            .neighbours = inARing(8),
                            .start = {5, 6, 7, 8, 1, 2, 3, 4},
                            .needs = ringSeen,
                            .solved = ringInOrder})
        .add(opensOn("door8", 24));

    level.nearer(kBakery, 38).add(ClueScene{lanternsSeen});
    openedByCode(level.nearer(kWorkshop, 39),
                 {.pieces = "tol",
                  .door = "door9",
                  .targets = {3, 5, 4, 6, 2, 5, 5, 3},
                  .needs = lanternsSeen,
                  .solved = lanternDoorOpen},
                 {item(25)});

    level.nearer(kWorkshop, 45).add(ClueScene{candlesSeen});
    openedByCode(level.nearer(kBakery, 46),
                 {.pieces = "nol",
                  .door = "door13",
                  .targets = {2, 4, 3, 5},
                  .needs = candlesSeen,
                  .solved = candleDoorOpen},
                 {item(34)});
}

// The knife cuts the cake into four; the chest's key opens the box of scissors, which cut the cloth off the
// big drum's present.
void cakeAndCloth(Level& level) {
    Items slices;
    for (int number = 26; number <= 29; ++number) slices.push_back(item(number).countedOn(countNum1));
    openedWith(kKnife, level.nearer(kWorkshop, 40), {"cake", locked(35), slices}, cakeCut,
               sackOpen && cakeCut);
    openedByTap(level.nearer(kWorkshop, 41), opensOn("door10", kChestKey), chestOpen);
    openedWith(kChestKey, level.nearer(kWorkshop, 42), opensOn("door11", kScissors, 30), boxOpen);

    // The drum on the workshop wall shows it open, with the parcel in it until that is taken.
    openedByTap(level.closeUp("img43", from(kWorkshop, 43).showing(25, bigDrumOpen)),
                opensOn("drum1", kCloth, 25), bigDrumOpen);
    level.scene(kWorkshop).rebuild(bigDrumOpen, {passTapsOn("click43.itm32")});

    level.closeUp("img44", Viewing{kCloth})
        .add(Drop{.item = kScissors,
                  .on = "cloth",
                  .effects = {play("cloth"), hide(side(kCloth) / "wrapped"), show(side(kCloth) / "opened")},
                  .done = clothUnwrapped})
        .add(ItemHolder{"cloth", locked(6), {item(33).replaces(kCloth)}});
}

// The four toys, laid out together, take the four ribbons and the four slices of cake; dressed, they are one
// star key, and the star key opens the yard's way out.
void toys(Level& level) {
    const When dressed = hits(51, 58);
    const Effects whenDressed{when(dressed, {show("itm35")})};
    level.closeUp("img47", Viewing{{24, 25, 33, 34}, true})
        .add(CollectionDisplay{collected("toy", {24, 25, 33, 34}), {}, toysHeld})
        .add(DropSet{.on = "toy",
                     .slots = slots("riban", 4, {.side = 20, .hit = 51}),
                     .needs = toysHeld,
                     .each = whenDressed,
                     .counter = countNum})
        .add(DropSet{.on = "toy",
                     .slots = slots("cak", 4, {.side = 26, .hit = 55}),
                     .needs = toysHeld,
                     .each = whenDressed,
                     .counter = countNum1})
        .first({hide("itm35")})
        .rebuild(toysHeld, {show(Path("toy") / "places")})
        .rebuild(dressed, {show("itm35")})
        .add(item(kStarKey).then({spend(24), spend(25), spend(33), spend(34)}));

    level.nearer(kPond, 48)
        .add(Drop{.item = kStarKey, .on = "edoor", .effects = {play("edoor")}})
        .add(SceneLink{"edoor", locked(40), kPond, {set(exitDoorOpened)}});
    // Back on the pond the door stands open and the sleigh leaves, however often the pond is left meanwhile.
    level.scene(kPond)
        .add(ExitAnimation{"edoor", locked(65)})
        .last({when(exitDoorOpened, {play("edoor", 23)})});
}

}  // namespace

Level level22() {
    Level level({.clickSound = false, .counters = {countNum, countNum1}});
    level.wall(kCourtyard, {.left = kBakery, .right = kPond}).add(SnowfallEffect{});
    level.wall(kPond, {.left = kCourtyard}).add(SnowfallEffect{});
    level.wall(kBakery, {.right = kCourtyard}).add(SnowfallEffect{});
    // The workshop is indoors: no snow falls there.
    level.wall(kWorkshop, {.down = kCourtyard});
    for (const auto chapter : {bells, ice, santas, buttons, snowDoorAndTiles, penguins, snowmanAndStars,
                               sledDoor, gate, workshop, cakeAndCloth, toys})
        chapter(level);
    return level;
}

}  // namespace levels
