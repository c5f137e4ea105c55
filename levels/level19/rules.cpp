// The mountain halt: a snowed-in platform and goods yard, and beyond the gate a dining car that cannot leave
// until Santa has his ticket.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kPlatform = "img1", *kYard = "img2", *kTerrace = "img3";

// The numbers missing from this list are taken further down by slots and loops: 5 to 14 for the
// sign, 19 to 22 for the ingredients, 24 to 27 for the biscuits, 31 to 36 for the frozen parcels,
// 45 to 48 for the bows and 67 to 74 for the medallions. A new flag has to stay clear of these as
// well as of the named ones.
constexpr Flag stoneRolled = hit(4);
constexpr Flag wagonOpen = hit(15);
constexpr Flag churnOpen = hit(16);
constexpr Flag larderOpen = hit(17);
constexpr Flag hamperOpen = hit(18);
constexpr Flag biscuitTinOpen = hit(23);
constexpr Flag posterSeen = hit(28);
constexpr Flag boardSolved = hit(29);
constexpr Flag penguinWound = hit(30);
constexpr Flag tinsWound = hit(37);
constexpr Flag ticketMachineOpen = hit(38);
constexpr Flag timeLockOpen = hit(39);
constexpr Flag driftCleared = hit(40);
constexpr Flag iceMelted = hit(41);
constexpr Flag postboxOpen = hit(42);
constexpr Flag matchboxOpen = hit(43);
constexpr Flag sealsMelted = hit(44);
constexpr Flag gateOpen = hit(49);
constexpr Flag windowWiped = hit(50);
constexpr Flag dresserOpen = hit(51);
constexpr Flag sideboardOpen = hit(52);
constexpr Flag firstCakeCut = hit(53), secondCakeCut = hit(54);
constexpr Flag clockSeen = hit(55);
constexpr Flag strongboxOpen = hit(56);
constexpr Flag glassesFilled = hit(57);
constexpr Flag trunkOpen = hit(58);
constexpr Flag signalsSeen = hit(59);
constexpr Flag guardsChestOpen = hit(60);
constexpr Flag firstGiftOpen = hit(61), secondGiftOpen = hit(62);
constexpr Flag axeCaseBroken = hit(63);
constexpr Flag logSplit = hit(64);
constexpr Flag crestSeen = hit(65);
constexpr Flag ringSolved = hit(66);

// Inventory items.
constexpr int kBiscuitTin = 16, kWindingKey = 22, kKettle = 23, kShovel = 31, kPostboxKey = 32;
// Items without a name here go by bare number: 11, 21, 33 and 30 are the letters, and 42, 44, 45,
// 46, 48, 49, 50 and 53 the medallions.
constexpr int kMatchbox = 34, kMatch = 35, kGateKey = 40, kSponge = 41, kKnife = 43, kBottle = 47;
constexpr int kHammer = 51, kAxe = 52, kTicket = 54;

// What the player looks at on the platform's bench lies there, not in the tray as well.
Viewing onTheBench(Sides items) {
    return {std::move(items), true};
}

// The first letter: ten pieces make up the station's sign, whose train carries the wagon's code.
void enamelSign(Level& level) {
    // Pieces 1 to 5 lie on the platform and 6 to 9 in the yard. Each uses place number piece + 3,
    // so they fill 4 to 12, and the tenth, under the stone, carries on at 13.
    for (int piece = 1; piece <= 9; ++piece)
        looseItem(level, piece <= 5 ? kPlatform : kYard, piece + 3, item(piece).countedOn(countNum));
    openedByTap(level.nearer(kYard, 13), {"stone1", locked(15), {item(10).countedOn(countNum)}}, stoneRolled);

    // Items 1 to 10 fill the slots and record themselves in hits 5 to 14. The set is kept in a
    // variable because the wagon's lock below takes its isFull() as the clue it needs.
    const DropSet sign{.on = "sthit",
                       .slots = slots("st", 10, {.side = 1, .hit = 5}),
                       .full = {show("cargo")},
                       .counter = countNum};
    level.nearer(kPlatform, 14).add(sign);
    openedByCode(level.nearer(kYard, 15),
                 {.pieces = "aol",
                  .door = "door1",
                  .targets = {4, 5, 2, 3},
                  .needs = sign.isFull(),
                  .solved = wagonOpen},
                 {item(11)});
}

// The second: four ingredients bake a tin of star biscuits, which fit the lamp cupboard.
void starBiscuits(Level& level) {
    // Ingredients and biscuits share countNum1. The two groups don't mix on it: the tin that holds
    // the biscuits comes out of the pot after all four ingredients have gone in.
    const auto counted = [](int number) { return item(number).countedOn(countNum1); };
    openedByTap(level.nearer(kPlatform, 16), {"ung", locked(15), {counted(12)}}, churnOpen);
    looseItem(level, kYard, 17, item(13).countedOn(countNum1));
    openedByTap(level.nearer(kPlatform, 18), {"door2", locked(15), {counted(14)}}, larderOpen);
    openedByTap(level.nearer(kPlatform, 19), {"box", locked(10), {counted(15)}}, hamperOpen);

    // The pot stirs for every ingredient, and goes one frame further after the last.
    const DropSet recipe{.on = "pot",
                         .slots = slots("added", 4, {.side = 12, .hit = 19}),
                         .each = {play("pot")},
                         .counter = countNum1};
    // Each ingredient plays the pot to frame 14, where the reveal checks the recipe. After the
    // first three it rests there, out of reach of the tin, which is held at frame 15; after the
    // fourth the clip is sent on to 15. The rebuild puts a full pot straight at 15, so a player
    // who left without the tin still finds it.
    level.nearer(kPlatform, 20)
        .add(recipe)
        .add(RevealAnimation{"pot", locked(14), {when(recipe.isFull(), {send(itself, 15)})}})
        .add(ItemHolder{"pot", plain(15), {item(kBiscuitTin)}})
        .rebuild(recipe.isFull(), {send("pot", 15)});

    // Each biscuit names the tin as the item it replaces, but on the condition that 17 to 20 are
    // all taken. With three biscuits out the tin stays in hand, since its close-up is where the
    // fourth one lies.
    Items biscuits;
    for (int number = 17; number <= 20; ++number)
        biscuits.push_back(counted(number).replaces(kBiscuitTin, allTaken(17, 20)));
    openedByTap(level.closeUp("img21", onTheBench(kBiscuitTin)), {"pots", locked(15), biscuits},
                biscuitTinOpen);

    level.nearer(kYard, 22)
        .add(DropSet{.on = "door3",
                     .slots = slots("star", 4, {.side = 17, .hit = 24}),
                     .full = {play("door3")},
                     .parts = DropSet::Parts::ShowFrame2,
                     .counter = countNum1})
        .add(ItemHolder{"door3", locked(15), {item(21)}});
}

// The sliding board gives the winding key, and the clockwork penguin then serves a hot kettle.
void penguin(Level& level) {
    level.nearer(kYard, 23).add(ClueScene{posterSeen});
    // Row n of the neighbours lists the places next to place n, and each link appears in both
    // rows. Place 9 is the centre, 1 to 4 touch it, and 5 to 8 are the corners. Value 6, the gap,
    // sits in the centre at the start and at the goal. The four tiles marked 5 are interchangeable
    // and must end in the corners, with 1 to 4 on the places of the same number.
    level.nearer(kPlatform, 24)
        .add(SlidingTilePuzzle{
            .board = "m1zm75",
            .gap = 6,
            .neighbours =
                {{9, 6, 7}, {5, 6, 9}, {8, 9, 7}, {5, 9, 8}, {2, 4}, {2, 1}, {1, 3}, {4, 3}, {2, 4, 3, 1}},
            .start = {5, 5, 5, 5, 3, 2, 1, 4, 6},
            .goal = {1, 2, 3, 4, 5, 5, 5, 5, 6},
            .needs = posterSeen,
            .solved = boardSolved})
        .add(Asleep{"rime", posterSeen})
        .add(ItemHolder{"m1zm75", locked(15), {item(kWindingKey)}});
    // The winding key has two uses, here and on the clockwork tins. Each use passes its own flag
    // first and the other's second, so the two calls have to be kept in step.
    openedWith(kWindingKey, level.nearer(kPlatform, 25), {"penquin", locked(10), {item(kKettle)}},
               penguinWound, tinsWound);
}

// The kettle comes back just before the ice has gone, unless that was the last of it.
void thaw(Scene& scene, const ItemHolder& ice, Flag melted, When reachable = {}) {
    // The kettle has four jobs: the three parcels, hits 31 to 33, and the ice over the postbox
    // key. The condition is read while a clip runs, so it counts on the current ice's own flag
    // being set by then; otherwise the last thaw would hand the kettle back too.
    const When allMelted = hits(31, 33) && iceMelted;
    // One clip name is both the drop's target and the animation it plays. The kettle is given back
    // one frame before the end, at 29 for a parcel's 30 frames and at 21 for the 22 of the postbox
    // key's ice. Parcels leave the reachable condition empty, so being unmelted is all they ask.
    scene.add(ice)
        .add(Drop{kKettle, ice.clip, reachable && !melted, {play(ice.clip)}, melted})
        .onFrame(ice.clip, ice.timing.end - 1, {when(!allMelted, {give(kKettle)})});
}

// The third letter: a shovel and the kettle free the key of the postbox.
void postbox(Level& level) {
    // This lock takes no clue flag, unlike the wheel locks, so nothing has to be seen before it
    // can be worked.
    level.nearer(kYard, 34)
        .add(PressInOrderLock{.door = "door5", .buttons = 12, .solved = timeLockOpen})
        .add(ItemHolder{"door5", locked(15), {item(kShovel)}});
    Scene& drift = level.nearer(kYard, 35);
    drift.add(Drop{.item = kShovel, .on = "mount", .effects = {play("mount")}, .done = driftCleared});
    // Passing driftCleared keeps the kettle off the ice until the shovel has moved the snow above
    // it.
    thaw(drift, {"ice", locked(22), {item(kPostboxKey)}}, iceMelted, driftCleared);
    openedWith(kPostboxKey, level.nearer(kPlatform, 36), {"door6", locked(20), {item(33)}}, postboxOpen);
}

// The fourth: three frozen parcels hold three clockwork tins, which count out the ticket machine's code.
void clockworkTins(Level& level) {
    // For n = 2, parcel 25 lies in the yard at place 27, and melting "water2" sets hit 32. The
    // parcel is then opened in img30, where "shakes2" sets hit 35 and tin 28 takes its place.
    for (int n = 1; n <= 3; ++n) {
        const int parcel = 23 + n, tin = 26 + n;
        thaw(level.nearer(n == 2 ? kYard : kPlatform, 25 + n),
             {Path("water") + n, locked(30), {item(parcel).countedOn(countNum2)}}, hit(30 + n));
        openedByTap(level.closeUp(Path("img") + (28 + n), onTheBench(parcel)),
                    {Path("shakes") + n, locked(15), {item(tin).replaces(parcel)}}, hit(33 + n));
    }

    const CollectionDisplay tins{collected("can", {27, 28, 29})};
    // Winding is refused until all three tins are collected. One turn of the key then runs the
    // clips one after another, can1 to can2 to can3. The rebuild names just the two chained clips,
    // because can1 is the drop's own effect.
    level.closeUp("img32", onTheBench({27, 28, 29}))
        .add(tins)
        .add(Drop{kWindingKey, "can1", tins.isWhole() && !tinsWound, {play("can1")}, tinsWound, penguinWound})
        .add(ChainAnimation{"can1", locked(10), "can2"})
        .add(ChainAnimation{"can2", locked(10), "can3"})
        .add(InputLockAnimation{"can3", locked(10)})
        .rebuild(tinsWound, {send("can2", 10), send("can3", 10)});
    // The tins are spent here rather than when wound, since they show the code and the player may
    // need to look again. The same moment clears the counter that the parcels ran up.
    openedByCode(level.nearer(kPlatform, 33),
                 {.pieces = "gal",
                  .door = "door4",
                  .targets = {4, 5, 3},
                  .needs = tinsWound,
                  .solved = ticketMachineOpen,
                  .effects = {spend(27), spend(28), spend(29), countNum2.clear()}},
                 {item(30), item(kMatchbox)});
}

// A candle melts the letters' seals. The four bows in them open the crate with the key of the gate.
void gate(Level& level) {
    openedByTap(level.closeUp("img37", onTheBench(kMatchbox)),
                {"matchbox", locked(10), {item(kMatch).replaces(kMatchbox)}}, matchboxOpen);

    // The order pairs letters with bows: 36 replaces 11, 37 replaces 21, 38 replaces 33 and 39
    // replaces 30. The loop's bound of four has to match this list.
    const std::vector letters{11, 21, 33, 30};
    Items bows;
    for (int i = 0; i < 4; ++i) bows.push_back(item(36 + i).replaces(letters[i]));
    const CollectionDisplay papers{collected("pap", letters)};
    // The match does nothing until all four letters are together, so the seals melt in a single
    // clip and the bows appear at its end.
    level.closeUp("img38", onTheBench(letters))
        .add(papers)
        .add(Drop{kMatch, "papers", papers.isWhole(), {play("papers")}, sealsMelted})
        .add(ItemHolder{"papers", locked(45), bows});

    level.nearer(kYard, 39)
        .add(DropSet{.on = "door7",
                     .slots = slots("rib", 4, {.side = 36, .hit = 45}),
                     .full = {play("door7")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(ItemHolder{"door7", locked(15), {item(kGateKey)}});
    // Before the gate opens, this spot leads to the close-up; afterwards it goes straight to the
    // terrace. The clip itself also ends by going there, so the first passage needs no second tap.
    level.closeUp("img40", from(kPlatform, 40).divertedBy(gateOpen, kTerrace))
        .add(Drop{.item = kGateKey, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(20), "click3", {goTo(kTerrace)}});
}

// Four of the eight medallions lie behind codes.
void lockedMedallions(Level& level) {
    looseItem(level, kTerrace, 41, item(kSponge));
    // The picture seen on the way in has to agree with the wiped window, so frame 2 is used in
    // both places.
    level.closeUp("img42", from(kTerrace, 42).showing(2, windowWiped))
        .add(Drop{.item = kSponge, .on = "window", .effects = {send("window", 2)}, .done = windowWiped});
    openedByCode(level.nearer(kTerrace, 43),
                 {.pieces = "mol",
                  .door = "door8",
                  .targets = {8, 10, 9, 6},
                  .needs = windowWiped,
                  .solved = dresserOpen},
                 {item(42)});

    level.nearer(kPlatform, 47).add(ClueScene{clockSeen});
    // The lock and the rime layer depend on the same flag, clockSeen. Change one without the other
    // and the cover would no longer match whether the wheels can be worked.
    level.nearer(kTerrace, 48)
        .add(WheelLock{.pieces = "bal",
                       .targets = {8, 5},
                       .needs = clockSeen,
                       .solved = strongboxOpen,
                       .effects = {play("door10")},
                       .restoresPieces = false})
        .add(Asleep{"rime", clockSeen})
        .add(ItemHolder{"door10", locked(15), {item(46)}});

    looseItem(level, kTerrace, 49, item(kBottle));
    // Each chained clip starts the next one frame before its own end: 20 of 21, then 11 of 12. The
    // rebuild uses the last frames, 12 and 17, so a change in a clip's length has to be made there
    // too.
    level.nearer(kTerrace, 50)
        .add(Drop{.item = kBottle, .on = "glass1", .effects = {play("glass1")}, .done = glassesFilled})
        .add(ChainAnimation{"glass1", locked(21), "glass2", 20})
        .add(ChainAnimation{"glass2", locked(12), "glass3", 11})
        .add(InputLockAnimation{"glass3", locked(17)})
        .rebuild(glassesFilled, {send("glass2", 12), send("glass3", 17)});
    openedByCode(level.nearer(kPlatform, 51),
                 {.pieces = "tol",
                  .door = "door11",
                  .targets = {4, 2, 3},
                  .needs = glassesFilled,
                  .solved = trunkOpen},
                 {item(48)});

    level.nearer(kTerrace, 52).add(ClueScene{signalsSeen});
    openedByCode(level.nearer(kTerrace, 53),
                 {.pieces = "val",
                  .door = "door12",
                  .targets = {8, 3, 6, 7, 5, 4},
                  .needs = signalsSeen,
                  .solved = guardsChestOpen},
                 {item(49)});
}

// The other four are in two cakes, a present and a log.
void hiddenMedallions(Level& level) {
    openedByTap(level.nearer(kTerrace, 44), {"door9", locked(15), {item(kKnife)}}, sideboardOpen);
    // The knife may cut the cakes in either order. Each call gives its own flag first and the
    // other cake's second, the mirror image of the call below.
    openedWith(kKnife, level.nearer(kTerrace, 45), {"cake1", locked(15), {item(44)}}, firstCakeCut,
               secondCakeCut);
    openedWith(kKnife, level.nearer(kTerrace, 46), {"cake2", locked(15), {item(45)}}, secondCakeCut,
               firstCakeCut);
    level.nearer(kTerrace, 54).add(Container{"gift1", firstGiftOpen, {item(50)}});
    // The second present holds no medallion but the hammer, which starts a chain: hammer to axe
    // case, axe to log, log to medallion 53.
    level.nearer(kTerrace, 55).add(Container{"gift2", secondGiftOpen, {item(kHammer)}});
    openedWith(kHammer, level.nearer(kTerrace, 56), {"door13", locked(20), {item(kAxe)}}, axeCaseBroken);
    // Frame 15 is the end of the splitting clip, so the log seen from the yard matches the one
    // left in the close-up.
    openedWith(kAxe, level.closeUp("img57", from(kYard, 57).showing(15, logSplit)),
               {"wod", locked(15), {item(53)}}, logSplit);
    // The medallion pictured in the log on the yard leads to the log, split or not.
    level.scene(kYard).first({passTapsOn("click57.itm53")});
}

// The medallions, set round the ring as on the dining car's crest, give Santa his ticket.
void departure(Level& level) {
    std::vector<PlacedTile> medallions;
    // The order of this list is the order round the ring. The tile number is taken from the size
    // before the push, so item 49 becomes tile 1 with hit 67, and item 50 becomes tile 8 with hit
    // 74.
    for (const int number : {49, 48, 45, 42, 44, 46, 53, 50}) {
        const int tile = static_cast<int>(medallions.size()) + 1;
        medallions.push_back({number, tile, hit(66 + tile)});
    }
    level.nearer(kTerrace, 58).add(ClueScene{crestSeen});
    // Every tile starts half the ring away from the place of its own number: place 1 holds tile 5
    // and place 5 holds tile 1.
    level.nearer(kPlatform, 59)
        .add(TileSwapPuzzle{.door = "door15",
                            .neighbours = inARing(8),
                            .start = {5, 6, 7, 8, 1, 2, 3, 4},
                            .needs = crestSeen,
                            .solved = ringSolved,
                            .placed = medallions})
        .add(Asleep{"rime", crestSeen})
        .add(ItemHolder{"door15", locked(15), {item(kTicket)}});
    // Santa stands on the wall itself, so the ticket is dropped there without a close-up. The drop
    // starts "eanim", and the exit is tied to that clip.
    level.scene(kTerrace)
        .add(Drop{.item = kTicket, .on = "santa", .effects = {send("santa", 2), play("eanim")}})
        .add(ExitAnimation{"eanim", locked(50)});
}

}  // namespace

Level level19() {
    // A counter used by an item has to be listed here: the first follows the sign's pieces, the
    // second the baking, the third the frozen parcels.
    Level level({.clickSound = false, .counters = {countNum, countNum1, countNum2}});
    level.wall(kPlatform, {.right = kYard});
    level.wall(kYard, {.left = kPlatform});
    // No wall leads sideways to the terrace; the way in is the gate on the platform, and down
    // leads back there.
    level.wall(kTerrace, {.down = kPlatform});
    // This order doesn't set the order of play, which is held by the flags and items: the postbox
    // chapter, for one, needs the kettle from the penguin.
    for (const auto chapter : {enamelSign, starBiscuits, penguin, postbox, clockworkTins, gate,
                               lockedMedallions, hiddenMedallions, departure})
        chapter(level);
    return level;
}

}  // namespace levels
