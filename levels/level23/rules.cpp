// The Christmas house: the parlour with the tree and the toy machine, the hearth room with its pillows and
// firewood, and the kitchen, where the layer cake is built for Santa, who waits at the back door.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kParlour = "img1", *kHearth = "img2", *kKitchen = "img3";

constexpr Flag treeShaken = hit(4), potLifted = hit(5), tilesInOrder = hit(6);
constexpr Flag machineLit = hit(11), displaySeen = hit(12);
constexpr Flag sweetsFed = hit(14), starDoorOpen = hit(15);
constexpr Flag picturesWhole = hit(20), pictureDoorOpen = hit(21);
constexpr Flag carolsSeen = hit(22), bellDoorOpen = hit(23);
constexpr Flag dragonFed = hit(24), giftOpen = hit(25), stoveOpen = hit(26);
constexpr Flag cakesWhole = hit(27), cakeDoorOpen = hit(28);
constexpr Flag clothLifted = hit(29), sackOpen = hit(30), parcelOpen = hit(31);
constexpr Flag boardLit = hit(33), longDoorOpen = hit(34), bookOpen = hit(35), bookDoorOpen = hit(36);
constexpr Flag pillowsOpen = hit(37);
constexpr Flag woodLaid = hit(40), iceMelted = hit(41), iceSeen = hit(42), iceDoorOpen = hit(43);
constexpr Flag chestOpen = hit(44), birdFed = hit(45), birdDoorOpen = hit(46);
constexpr Flag bellsSeen = hit(47), bellsDoorOpen = hit(48);
constexpr Flag candlesSeen = hit(49), buttonDoorOpen = hit(50);
constexpr Flag lastGiftOpen = hit(51), wheelDoorOpen = hit(52);

// Inventory items that are used more than once or by name.
constexpr int kFirewoodTorch = 4;  // The lit taper: it starts the machine, lights the wood, tops the cake.

ItemHolder opensOn(Path door, int prize, int end = 15) {
    return {door, locked(end), {item(prize, door.where)}};
}

// Three toys, one from the tree, one from the mantel and one from under the kitchen pot, wind the toy
// machine; the key from the swap door drives it, and the taper lights its display.
void machine(Level& level) {
    openedByTap(level.nearer(kParlour, 4), {"tree", locked(20), {item(1).countedOn(countNum)}}, treeShaken);
    looseItem(level, kHearth, 5, item(2).countedOn(countNum));
    openedByTap(level.nearer(kKitchen, 6), {"pot", locked(10), {item(3).countedOn(countNum)}}, potLifted);
    looseItem(level, kKitchen, 7, item(kFirewoodTorch));

    level.nearer(kParlour, 8)
        .add(TileSwapPuzzle{
            .door = "door1",
            .neighbours = {{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8}, {6, 1}, {5, 7, 2}, {6, 8, 3}, {4, 7}},
            .start = {8, 7, 6, 5, 4, 3, 2, 1},
            .solved = tilesInOrder})
        .add(opensOn("door1", 5));

    const auto toy = [](int side, int flag) {
        return byDrop(side, hit(flag)).then({countNum.countDown(), show(Path("mach") / "b" + side)});
    };
    Scene& carousel =
        level.closeUp("img9", from(kParlour, 9).divertedBy(machineLit, "img10"))
            .add(MultiStageMachine{"mach",
                                   {{.startedBy = {toy(1, 7), toy(2, 8), toy(3, 9)}, .timing = plain(8)},
                                    {.startedBy = {byDrop(5, hit(10))}, .timing = locked(28)},
                                    {.startedBy = {byDrop(kFirewoodTorch, machineLit).kept()},
                                     .timing = locked(80),
                                     .leadsTo = "img10",
                                     .through = "click10"}}});
    // Each bauble stays in its socket.
    for (int n = 1; n <= 3; ++n) carousel.rebuild(hit(6 + n), {show(Path("mach") / "b" + n)});
    level.closeUp("img10").add(ClueScene{displaySeen});
}

// The machine's display opens the kitchen dresser; its sweets go to the laddu plate, which shows the star
// door's seven numbers. The star door keeps the picture frame, behind which four pictures hide their cards.
void sweetsAndPictures(Level& level) {
    openedByCode(
        level.nearer(kKitchen, 11),
        {.pieces = "aol", .door = "door2", .targets = {4, 6, 3}, .needs = displaySeen, .solved = hit(13)},
        {item(6), item(7)});
    level.closeUp("img12", from(kHearth, 12).spentBy(taken(7)));
    level.nearer(kKitchen, 13)
        .add(Drop{.item = 7, .on = "laddu", .effects = {play("laddu")}, .done = sweetsFed});
    openedByCode(level.nearer(kParlour, 14),
                 {.pieces = "bol",
                  .door = "door3",
                  .targets = {3, 4, 8, 6, 7, 9, 5},
                  .needs = sweetsFed,
                  .solved = starDoorOpen},
                 {item(8)});

    Scene& frame = level.closeUp("img15", Viewing{8});
    for (int n = 1; n <= 4; ++n)
        frame.add(OneShot{Path("pic") + n, hit(15 + n), {}, {hide(Path("pic") + n)}});
    for (const int card : {12, 9, 10, 11})
        frame.add(item(card).countedOn(countNum1).replaces(8, allTaken(9, 12)));

    level.closeUp("img16", Viewing{{9, 10, 11, 12}})
        .add(CollectionDisplay{collected("pic", {9, 10, 11, 12}), {}, picturesWhole});
    openedByCode(level.nearer(kKitchen, 17),
                 {.pieces = "col",
                  .door = "door4",
                  .targets = {4, 2, 5, 3},
                  .needs = picturesWhole,
                  .solved = pictureDoorOpen,
                  .effects = {spend(9), spend(10), spend(11), spend(12), countNum1.clear()}},
                 {item(13)});
}

// The carol sheet opens the bell cupboard; its bone wakes the toy dragon, whose box holds a gift for the
// stove. Three cake tins gathered from three doors give the cake door's code.
void dragonAndTins(Level& level) {
    level.nearer(kHearth, 18).add(ClueScene{carolsSeen});
    openedByCode(level.nearer(kKitchen, 19),
                 {.pieces = "dol",
                  .door = "door5",
                  .targets = {3, 4, 2, 6, 5},
                  .needs = carolsSeen,
                  .solved = bellDoorOpen},
                 {item(14)});
    openedWith(14, level.nearer(kKitchen, 20), {"dragon", locked(35), {item(15)}}, dragonFed);
    openedByTap(level.closeUp("img21", Viewing{15}), {"gift", twoFrames(), {item(16).replaces(15)}},
                giftOpen);
    openedWith(16, level.nearer(kHearth, 22), opensOn("door6", 17, 20), stoveOpen);

    level.closeUp("img23", Viewing{{6, 13, 17}})
        .add(CollectionDisplay{collected("cake", {6, 13, 17}), {}, cakesWhole});
    openedByCode(level.nearer(kKitchen, 24),
                 {.pieces = "fol",
                  .door = "door7",
                  .targets = {5, 4, 6},
                  .needs = cakesWhole,
                  .solved = cakeDoorOpen,
                  .effects = {spend(6), spend(13), spend(17)}},
                 {item(18)});
}

// Five masks lie about the house; together they open the mask door, whose key lights the advent board, whose
// numbers open the long door. Its book's page opens the book door, whose pin opens the pillows' stars.
void masksAndStars(Level& level) {
    looseItem(level, kParlour, 25, item(19).countedOn(countNum2));
    openedByTap(level.closeUp("img26", from(kHearth, 26).spentBy(taken(20))),
                {"cloth", locked(10), {item(20).countedOn(countNum2)}}, clothLifted);
    openedByTap(level.nearer(kHearth, 27), {"mutai", twoFrames(), {item(21).countedOn(countNum2)}}, sackOpen);
    looseItem(level, kKitchen, 28, item(22).countedOn(countNum2));
    openedByTap(level.nearer(kHearth, 29), {"gift1", twoFrames(), {item(23).countedOn(countNum2)}},
                parcelOpen);

    level.nearer(kParlour, 30)
        .add(DropSet{.on = "door8",
                     .slots = slots(Path("door8") / "mask", 5, {.side = 19, .hit = 61}),
                     .full = {play("door8")},
                     .parts = DropSet::Parts::ShowFrame2,
                     .counter = countNum2})
        .add(opensOn("door8", 24));

    level.nearer(kKitchen, 31)
        .add(Drop{.item = 24, .on = "board", .effects = {play("board")}, .done = boardLit})
        .add(InputLockAnimation{"board", locked(23)});
    openedByCode(level.nearer(kParlour, 32),
                 {.pieces = "gol",
                  .door = "door9",
                  .targets = {8, 5, 10, 10, 12, 4, 6, 10, 7, 9, 11, 8, 2, 9},
                  .needs = boardLit,
                  .solved = longDoorOpen},
                 {item(25)});
    level.closeUp("img33", Viewing{25}).add(ClueClip{"book", bookOpen, {}, {send("book", 2)}});
    openedByCode(level.nearer(kKitchen, 34),
                 {.pieces = "hol",
                  .door = "door10",
                  .targets = {7, 6, 4, 5, 3},
                  .needs = bookOpen,
                  .solved = bookDoorOpen,
                  .effects = {spend(25)}},
                 {item(26)});

    // The first pillow opens the second as it comes to rest, so a revisit puts them back in that order.
    level.nearer(kHearth, 35)
        .add(Drop{.item = 26, .on = "pillo1", .effects = {play("pillo1")}, .done = pillowsOpen})
        .add(ItemHolder{"pillo1", locked(15), {item(27).countedOn(countNum2)}, {play("pillo2")}})
        .add(ItemHolder{"pillo2", locked(15), {item(28).countedOn(countNum2)}})
        .rebuild(pillowsOpen, {send("pillo2", 15)});

    level.nearer(kParlour, 36)
        .add(DropSet{.on = "door11",
                     .slots = slots(Path("door11") / "star", 2, {.side = 27, .hit = 38}),
                     .full = {play("door11")},
                     .parts = DropSet::Parts::ShowFrame2,
                     .counter = countNum2})
        .add(opensOn("door11", 29));
}

// The star door's matches light the firewood; the taper then stirs the fire, and its heat melts the window's
// ice off the number under it.
void fireAndIce(Level& level) {
    level.nearer(kHearth, 37)
        .add(MultiStageMachine{
            "wood",
            {{.startedBy = {byDrop(29, woodLaid)}, .timing = locked(45)},
             {.startedBy = {byDrop(kFirewoodTorch, iceMelted).kept().repeatable()}, .timing = plain(50)}}});
    level.nearer(kParlour, 38).rebuild(iceMelted, {send("ice", 2), set(iceSeen)});
    openedByCode(
        level.nearer(kHearth, 39),
        {.pieces = "jol", .door = "door12", .targets = {9, 7, 5, 6}, .needs = iceSeen, .solved = iceDoorOpen},
        {item(30)});
}

// The chest's seed feeds the bird, which points the bird door's hands; the bell chart and the candle picture
// give two more codes, and three wheels from three places make the last door's lock.
void birdBellsAndWheels(Level& level) {
    openedByTap(level.nearer(kParlour, 40), opensOn("door13", 31), chestOpen);
    level.nearer(kKitchen, 41)
        .add(Drop{.item = 31,
                  .on = "bird",
                  .effects = {play("bird"), play("arr1"), play("arr2")},
                  .done = birdFed});
    openedByCode(
        level.nearer(kHearth, 42),
        {.pieces = "kol", .door = "door14", .targets = {4, 10}, .needs = birdFed, .solved = birdDoorOpen},
        {item(32)});
    level.nearer(kKitchen, 43).add(ClueScene{bellsSeen});
    openedByCode(level.nearer(kHearth, 44),
                 {.pieces = "pol",
                  .door = "door15",
                  .targets = {4, 5, 4, 5},
                  .needs = bellsSeen,
                  .solved = bellsDoorOpen},
                 {item(33)});

    level.nearer(kParlour, 45).add(ClueScene{candlesSeen});
    level.nearer(kHearth, 46)
        .add(Asleep{"rime", candlesSeen})
        .add(PressInOrderLock{.door = "door16", .buttons = 4, .needs = candlesSeen, .solved = buttonDoorOpen})
        .add(opensOn("door16", 35));
    openedByTap(level.closeUp("img47", Viewing{35}), {"gift2", twoFrames(), {item(34).replaces(35)}},
                lastGiftOpen);

    level.nearer(kHearth, 48)
        .add(DropSet{.on = "door17",
                     .slots = {{32, Path("door17") / "tol1", hit(53)},
                               {33, Path("door17") / "tol2", hit(54)},
                               {34, Path("door17") / "tol3", hit(55)}}})
        .add(WheelLock{.pieces = "tol",
                       .door = "door17",
                       .targets = {7, 7, 7},
                       .solved = wheelDoorOpen,
                       .restoresPieces = false})
        .add(opensOn("door17", 36));
}

// Four layers, bottom first, and the taper's flame on top: the cake is Santa's, and he leaves with it.
void cakeAndSanta(Level& level) {
    level.nearer(kKitchen, 49)
        .add(DropSet{.on = "cake",
                     .slots = {{18, Path("cake") / "c1", hit(56)},
                               {30, Path("cake") / "c2", hit(57)},
                               {36, Path("cake") / "c3", hit(58)},
                               {kFirewoodTorch, Path("cake") / "c4", hit(59)}},
                     .full = {play("cake")},
                     .order = DropSet::Order::Strict})
        .add(opensOn("cake", 37));

    level.scene(kKitchen)
        .add(Drop{.item = 37, .on = "santa", .effects = {play("santa").once()}})
        // Tapped, he only thinks harder of his cake.
        .onTap("santa", {nudge(Path("santa") / "wish")})
        .add(ChainAnimation{"santa", locked(40).unreleased(), "eanim"})
        .add(ExitAnimation{"eanim", locked(50)});
}

}  // namespace

Level level23() {
    Level level({.clickSound = false, .counters = {countNum, countNum1, countNum2}});
    level.wall(kParlour).add(Hotspot("click2", kHearth)).add(SnowfallEffect{});
    level.wall(kHearth, {.down = kParlour}).add(Hotspot("click3", kKitchen));
    level.wall(kKitchen, {.down = kHearth}).add(SnowfallEffect{});
    for (const auto chapter : {machine, sweetsAndPictures, dragonAndTins, masksAndStars, fireAndIce,
                               birdBellsAndWheels, cakeAndSanta})
        chapter(level);
    return level;
}

}  // namespace levels
