// The Christmas dining room: a hearth between the laid table and the sideboard. Every lock pays out
// something for the next; the roast at the end of the meal hides the key of the door by the fire.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr Flag cardCaseOpen = hit(8);
constexpr Flag snowGlobeSeen = hit(9);
constexpr Flag musicBoxOpen = hit(10);
constexpr Flag bagOpened = hit(11);
constexpr Flag tinOpened = hit(12);
constexpr Flag cupboardOpen = hit(18);
constexpr Flag calendarSeen = hit(19);
constexpr Flag drawerOpen = hit(20);
constexpr Flag pouchCut = hit(21);
constexpr Flag giftUnwrapped = hit(22);
constexpr Flag matMoved = hit(23);
constexpr Flag starBoxOpen = hit(27);
constexpr Flag logBoxUnlocked = hit(28);
constexpr Flag caddyOpen = hit(29);
constexpr Flag hourHandOn = hit(30);
constexpr Flag minuteHandOn = hit(31);
constexpr Flag clockCaseOpen = hit(32);
constexpr Flag letterUnfolded = hit(33);
constexpr Flag ribbonBoxOpen = hit(34);
constexpr Flag portraitSeen = hit(35);
constexpr Flag crackerChestOpen = hit(36);
constexpr Flag sewingBoxOpen = hit(45);
constexpr Flag cabinetOpened = hit(46);
constexpr Flag cabinetUnlocked = hit(47);
constexpr Flag decanterPoured = hit(48);
constexpr Flag candlesLit = hit(53);
constexpr Flag candleBoxOpen = hit(54);
constexpr Flag fireLit = hit(55);
constexpr Flag logChestOpen = hit(56);
constexpr Flag platePut = hit(57);
constexpr Flag pantryOpen = hit(61);
constexpr Flag roastCarved = hit(62);
constexpr Flag roastServed = hit(63);

constexpr auto kHearth = "img1", kTable = "img2", kSideboard = "img3";

/// The close-up `img<number>`, whose hotspot shows frame 2 once `done`.
Scene& closeUp(Level& level, const char* wall, int number, When done, Here here = Here::current()) {
    return level.closeUp(Path("img", here) + number, from({wall, here}, number).showing(2, std::move(done)));
}

/// A lock that opens its hatch on the prizes behind it. Its hotspot on the wall shows it open, unless
/// the wall's copy of the lock shows that already.
void lockedAway(Level& level, const char* wall, int number, std::vector<int> prizes, WheelLock lock,
                bool hotspotOpens = true) {
    lock.effects = uncover(prizes) + lock.effects;
    Items things;
    for (const int prize : prizes) things.push_back(item(prize));
    Scene& scene = hotspotOpens ? closeUp(level, wall, number, lock.solved) : level.nearer(wall, number);
    scene.add(lock).add(things);
}

/// A holder that one tap opens, on its close-up and on the wall's copy of it.
void tappedOpen(Level& level, const char* wall, int number, const char* holder, Flag opened, int prize) {
    level.nearer(wall, number)
        .add(OneShot{holder, opened})
        .add(ItemHolder{holder, twoFrames(), {item(prize)}});
    level.scene(wall).givesFromCopy(Path("img") + number);
}

// Four Christmas cards and the snow globe give two codes; five baubles on the little tree open the
// cupboard by the fire, whose key unlocks the log box.
void baubles(Level& level) {
    for (const int scene : {4, 5, 6, 7}) level.nearer(kTable, scene).add(ClueScene{hit(scene)});
    lockedAway(level, kTable, 8, {1},
               {.pieces = "aol", .targets = {5, 7, 8, 4}, .needs = hits(4, 7), .solved = cardCaseOpen});
    level.nearer(kHearth, 9).add(ClueScene{snowGlobeSeen});
    lockedAway(level, kSideboard, 10, {2},
               {.pieces = "bol", .targets = {2, 2, 2}, .needs = snowGlobeSeen, .solved = musicBoxOpen},
               false);
    looseItem(level, kHearth, 11, item(3));
    tappedOpen(level, kSideboard, 12, "bag", bagOpened, 4);
    tappedOpen(level, kHearth, 13, "mutai", tinOpened, 5);

    // The baubles go on the little tree crossed: each hangs where its own shape is painted.
    const DropSet tree{.on = "diahit",
                       .slots = {{1, "dia4", hit(13)},
                                 {2, "dia2", hit(14)},
                                 {3, "dia1", hit(15)},
                                 {4, "dia3", hit(16)},
                                 {5, "dia5", hit(17)}}};
    level.nearer(kTable, 15).add(tree);
    lockedAway(level, kHearth, 14, {6},
               {.pieces = "col", .targets = {7, 6, 3, 5, 4}, .needs = tree.isFull(), .solved = cupboardOpen});

    level.nearer(kHearth, 24)
        .add(Drop{.item = 6, .on = "door1", .effects = {play("door1")}, .done = logBoxUnlocked})
        .add(InputLockAnimation{"door1", locked(45)});
    level.scene(kHearth).rebuild(logBoxUnlocked, {hide("door1")});
    lockedAway(level, kHearth, 25, {13},
               {.pieces = "gol", .targets = {2, 4, 1, 3}, .needs = logBoxUnlocked, .solved = caddyOpen});
}

// The advent calendar's drawer gives the scissors, which cut open the pouch on the table and the present.
void pouchAndPresent(Level& level) {
    level.nearer(kTable, 16).add(ClueScene{calendarSeen});
    lockedAway(level, kSideboard, 17, {7},
               {.pieces = "dol", .targets = {6, 4, 3, 5, 2}, .needs = calendarSeen, .solved = drawerOpen});

    const When scissorsSpent = {pouchCut, giftUnwrapped};
    level.nearer(kTable, 18)
        .add(Drop{
            .item = 7, .on = "pouch", .effects = {play("pouch")}, .done = pouchCut, .spent = scissorsSpent})
        .add(ItemHolder{"pouch", locked(15), {item(8)}});
    level.scene(kTable).givesFromCopy("img18");

    looseItem(level, kSideboard, 20, item(9));
    level.closeUp("img19", Viewing{9})
        .add(Drop{.item = 7,
                  .on = "giftbox",
                  .effects = {play("giftbox")},
                  .done = giftUnwrapped,
                  .spent = scissorsSpent})
        .add(ItemHolder{"giftbox", locked(35), {item(10).replaces(9)}});

    closeUp(level, kHearth, 21, matMoved)
        .add(OneShot{"mat", matMoved})
        .add(ItemHolder{"mat", twoFrames(), {item(11)}});
}

// Three stars on the star box open the star case; its hand and the tea caddy's go on the mantel clock,
// whose hours open the clock case.
void clock(Level& level) {
    const DropSet stars{.on = "stahit",
                        .slots = {{8, "sta2", hit(24)}, {10, "sta3", hit(25)}, {11, "sta1", hit(26)}}};
    level.nearer(kTable, 22).add(stars);
    lockedAway(level, kSideboard, 23, {12},
               {.pieces = "fol", .targets = {7, 5, 3}, .needs = stars.isFull(), .solved = starBoxOpen});

    level.nearer(kSideboard, 26)
        .add(DropSet{.on = "clock", .slots = {{12, "arr1", hourHandOn}, {13, "arr2", minuteHandOn}}});
    lockedAway(
        level, kSideboard, 27, {14, 15},
        {.pieces = "hol", .targets = {4, 7}, .needs = {hourHandOn, minuteHandOn}, .solved = clockCaseOpen});
}

// The letter in the clock case is a wish list for the ribbon box; its crackers become the cracker chest's
// wheels, and the chest's photographs, hung in the big frame, set the sewing box.
void crackers(Level& level) {
    level.closeUp("img28", Viewing{15}).add(ClueClip{"per1", letterUnfolded});
    lockedAway(level, kTable, 29, {16, 17, 18},
               {.pieces = "jol",
                .targets = {3, 5, 6},
                .needs = letterUnfolded,
                .solved = ribbonBoxOpen,
                .effects = {spend(15)}});

    level.nearer(kHearth, 30).add(ClueScene{portraitSeen});
    // The chest's wheels are the crackers themselves, so a wheel turns only once it is placed.
    lockedAway(level, kTable, 31, {19, 20, 21, 22, 23},
               {.pieces = "kol", .targets = {8, 5, 6}, .needs = portraitSeen, .solved = crackerChestOpen},
               false);
    level.scene("img31").add(DropSet{
        .on = "kolhit", .slots = {{16, "kol1", hit(37)}, {17, "kol2", hit(38)}, {18, "kol3", hit(39)}}});

    const DropSet portraits{.on = "numframe", .slots = slots("pic", 5, {.side = 19, .hit = 40})};
    level.nearer(kTable, 32).add(portraits);
    lockedAway(
        level, kSideboard, 33, {24, 25, 26},
        {.pieces = "mol", .targets = {3, 7, 9, 8, 6}, .needs = portraits.isFull(), .solved = sewingBoxOpen});

    // On the table the prizes of the chest have names of their own, and show only once it is open.
    Scene& table = level.scene(kTable);
    table.rebuild({}, {hide("itm0", 19, 23)}).rebuild(crackerChestOpen, {show("itm0", 19, 23)});
    for (int prize = 19; prize <= 23; ++prize) {
        table.rebuild(taken(prize), {hide(Path("itm0") + prize)});
    }
}

// The clover key opens the china cabinet's door on the code of its fourteen wheels; the bottle inside
// and three fruits fill the glasses, whose ice tells the wine box's code.
void glasses(Level& level) {
    Scene& cabinet = level.nearer(kSideboard, 34);
    cabinet.add(Drop{.item = 14, .on = "door2", .effects = {play("door2")}, .done = cabinetOpened})
        .add(InputLockAnimation{"door2", locked(45)})
        .add(WheelLock{.pieces = "part",
                       .targets = {4, 2, 3, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2, 3},
                       .needs = cabinetOpened,
                       .solved = cabinetUnlocked,
                       .effects = {show("itm27")}})
        .add(item(27));

    Scene& bar = level.nearer(kTable, 35);
    bar.add(Drop{.item = 27, .on = "glass", .effects = {play("glass")}, .done = decanterPoured})
        .add(InputLockAnimation{"glass", locked(85)});
    for (int fruit = 1; fruit <= 3; ++fruit) {
        const Path glass = Path("anim") + fruit;
        bar.add(Drop{.item = 23 + fruit,
                     .on = "glass",
                     .needs = decanterPoured,
                     .effects = {play(glass)},
                     .done = hit(48 + fruit)})
            .add(InputLockAnimation{glass, locked(27)});
        // The table's picture of each glass: empty, poured, then with its fruit.
        level.scene(kTable).rebuild({}, {when(hit(48 + fruit), {send(Path("glass") + fruit, 3)},
                                              {when(decanterPoured, {send(Path("glass") + fruit, 2)})})});
    }
    lockedAway(level, kSideboard, 36, {28},
               {.pieces = "nol", .targets = {5, 4, 2}, .needs = hits(49, 51), .solved = hit(52)});
}

// The match lights the candles and the fire; each shows a code, and their prizes lay the cake plate.
void candlesAndCakes(Level& level) {
    const When taperUsed = {candlesLit, fireLit};
    closeUp(level, kTable, 37, candlesLit)
        .add(Drop{
            .item = 28, .on = "canhit", .effects = {play("anim4")}, .done = candlesLit, .spent = taperUsed})
        .add(InputLockAnimation{"anim4", locked(56)});
    lockedAway(level, kTable, 38, {29},
               {.pieces = "rol", .targets = {3, 4, 6}, .needs = candlesLit, .solved = candleBoxOpen});

    closeUp(level, kHearth, 39, fireLit)
        .add(Drop{.item = 28,
                  .on = "fire1",
                  .effects = {send("fire1", 2), show("fire")},
                  .done = fireLit,
                  .spent = taperUsed});
    lockedAway(level, kSideboard, 40, {30, 31, 32},
               {.pieces = "sol", .targets = {6, 10, 8}, .needs = fireLit, .solved = logChestOpen});

    const DropSet cakes{.on = "plathit",
                        .slots = {{29, "plat1", platePut},
                                  {30, "cake3", hit(58), platePut},
                                  {31, "cake1", hit(59), platePut},
                                  {32, "cake2", hit(60), platePut}}};
    level.nearer(kTable, 41).add(cakes);
    lockedAway(level, kSideboard, 42, {33, 34},
               {.pieces = "vol", .targets = {2, 4, 3}, .needs = cakes.isFull(), .solved = pantryOpen});
}

// The knife carves the roast and the fork serves it: under it lies the key of the door by the fire.
void roastToDoor(Level& level) {
    level.nearer(kTable, 43)
        .add(MultiStageMachine{"chiken",
                               {{.startedBy = {byDrop(34, roastCarved)}, .timing = locked(55)},
                                {.startedBy = {byDrop(33, roastServed)},
                                 .timing = locked(85).lockingAt(57),
                                 .from = 56,
                                 .offers = {item(35)}}}});
    level.scene(kTable).givesFromCopy("img43");

    level.scene(kHearth)
        .add(Drop{.item = 35, .on = "edoor", .effects = {play("edoor")}})
        .add(ExitAnimation{.clip = "edoor", .timing = locked(80), .stopsSounds = false});
}

// Seen from the walls, the prizes lie behind their shut lids from the start.
void prizesOnWalls(Level& level) {
    level.scene(kHearth).add(CoveredPrizes{{6, 13}});
    level.scene(kTable).add(CoveredPrizes{{1, 16, 17, 18, 29}});
    level.scene(kSideboard).add(CoveredPrizes{{7, 12, 14, 15, 24, 25, 26, 28, 30, 31, 32, 33, 34}});
}

}  // namespace

Level level11() {
    Level level;
    level.wall(kHearth, {.left = kTable, .right = kSideboard});
    level.wall(kTable, {.right = kHearth});
    level.wall(kSideboard, {.left = kHearth});
    baubles(level);
    pouchAndPresent(level);
    clock(level);
    crackers(level);
    glasses(level);
    candlesAndCakes(level);
    roastToDoor(level);
    prizesOnWalls(level);
    return level;
}

}  // namespace levels
