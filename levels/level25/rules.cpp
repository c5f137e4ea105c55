// The party house: the front room with its pot, pillow and candle stand, the play room with the butterflies
// and the memory board, and the garden room, where the round device is made whole from eight pieces and a
// star key opens the door to the garden.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kFrontRoom = "img1", *kPlayRoom = "img2", *kGardenRoom = "img3";

constexpr Flag potLifted = hit(4), doorKeyed = hit(5), starsSeen = hit(6), heartDoorOpen = hit(7);
constexpr Flag jarLifted = hit(8), clothLifted = hit(9), clothDoorOpen = hit(10), boxOpen = hit(11);
constexpr Flag firstFly = hit(12), secondFly = hit(13), flyDoorOpen = hit(14), slotDoorOpen = hit(15);
constexpr Flag shapesSeen = hit(16), shapeDoorOpen = hit(17), giftOpen = hit(18), pillowOpen = hit(19);
constexpr Flag paperRead = hit(20), paperDoorOpen = hit(21), ringPlaced = hit(22), ringLit = hit(23);
constexpr Flag ringDoorOpen = hit(32), matLifted = hit(33), giftsOpen = hit(34), countDoorOpen = hit(35);
constexpr Flag matchboxOpen = hit(36), candlesLit = hit(41), candleDoorOpen = hit(42);
constexpr Flag leftUmbrella = hit(43), rightUmbrella = hit(44), umbrellaDoorOpen = hit(45);
constexpr Flag pairsFound = hit(46), balloonsSeen = hit(51), balloonDoorOpen = hit(52);

// The ring on the garden room's table is made of eight pieces, carried together as one tray item.
constexpr int kRing = 2;
constexpr int kPin = 7;    // Pops all four balloons.
constexpr int kWand = 16;  // Opens both umbrellas.
constexpr int kMatch = 15;

Item ringPiece(int prize, int part) {
    return item(prize).partOf(kRing, "b" + std::to_string(part));
}

ItemHolder opensOn(Path door, Item prize, int end = 15) {
    return {door, locked(end), {prize}};
}

// The old key from the pot opens the keyhole door; the star card, the cloth and the butterflies give three
// codes; the butterfly door's coin opens the coin door, inside which are the numbers of the coin lock.
void ringPieces(Level& level) {
    openedByTap(level.nearer(kFrontRoom, 4), {"pot", locked(10), {item(1)}}, potLifted);
    openedWith(1, level.nearer(kPlayRoom, 5), opensOn("door1", ringPiece(2, 1), 20), doorKeyed);

    level.nearer(kFrontRoom, 6).add(ClueScene{starsSeen});
    openedByCode(level.nearer(kGardenRoom, 7),
                 {.pieces = "aol",
                  .door = "door2",
                  .targets = {9, 5, 6, 7},
                  .needs = starsSeen,
                  .solved = heartDoorOpen},
                 {ringPiece(3, 2)});

    openedByTap(level.nearer(kPlayRoom, 8), {"pot1", locked(10), {item(4).fills(3)}}, jarLifted);
    level.nearer(kGardenRoom, 9).add(ClueClip{"cloth", clothLifted, {}, {send("cloth", 2)}});
    openedByCode(level.nearer(kFrontRoom, 10),
                 {.pieces = "bol",
                  .door = "door3",
                  .targets = {5, 7, 4, 4, 6, 5},
                  .needs = clothLifted,
                  .solved = clothDoorOpen},
                 {ringPiece(5, 3)});
    openedByTap(level.nearer(kFrontRoom, 11), {"box", twoFrames(), {ringPiece(6, 4)}}, boxOpen);

    // Each butterfly, touched, settles on the flower and opens one of its eyes.
    level.nearer(kPlayRoom, 12)
        .add(SwitchSet{.switches = {{"fly1", firstFly, {}, {send("eye", 2)}},
                                    {"fly2", secondFly, {}, {send("eye", 2)}}}});
    openedByCode(level.nearer(kGardenRoom, 13),
                 {.pieces = "col",
                  .door = "door4",
                  .targets = {3, 3, 2, 3},
                  .needs = {firstFly, secondFly},
                  .solved = flyDoorOpen},
                 {item(7).fills(4)});
    openedWith(4, level.nearer(kFrontRoom, 14), opensOn("door5", ringPiece(8, 5), 8), slotDoorOpen);

    level.nearer(kFrontRoom, 15).add(ClueScene{shapesSeen});
    openedByCode(level.nearer(kPlayRoom, 16),
                 {.pieces = "dol",
                  .door = "door6",
                  .targets = {3, 2, 4, 5, 6},
                  .needs = shapesSeen,
                  .solved = shapeDoorOpen},
                 {ringPiece(9, 6)});

    looseItem(level, kFrontRoom, 17, item(10).fills(5));
    openedByTap(level.closeUp("img18", Viewing{5}), {"gift", twoFrames(), {ringPiece(11, 7).replaces(5)}},
                giftOpen);

    openedWith(3, level.nearer(kFrontRoom, 19), opensOn("pillo", item(12).fills(6), 10), pillowOpen);
    level.closeUp("img20", Viewing{6}).add(ClueClip{"paper", paperRead, {}, {send("paper", 2)}});
    openedByCode(level.nearer(kPlayRoom, 21),
                 {.pieces = "fol",
                  .door = "door7",
                  .targets = {6, 3, 5, 2, 4},
                  .needs = paperRead,
                  .solved = paperDoorOpen,
                  .effects = {spend(6)}},
                 {ringPiece(13, 8)});
}

// Whole, the ring lights at its red button, and then its eight arrows answer a touch, each lighting its
// ball with a number; the ring door under the window wants all eight besides its code.
void ring(Level& level) {
    const When wholeRing{taken(2), taken(3), taken(5), taken(6), taken(8), taken(9), taken(11), taken(13)};
    std::vector<Switch> arrows = switches("tri", 8, {.on = 24});
    Scene& device = level.nearer(kGardenRoom, 22);
    for (int n = 1; n <= 8; ++n) {
        arrows[n - 1].also = {show(Path("ball") + n), hide(Path("wait") + n)};
        device.rebuild(ringLit && !arrows[n - 1].on, {show(Path("wait") + n)});
    }
    device
        .add(MultiStageMachine{
            "round",
            {{.startedBy = {byDrop(kRing, ringPlaced).needs(wholeRing)}, .timing = plain(2)},
             {.startedBy = {byInnerControl("redbtn", ringLit)},
              .timing = locked(30),
              .atEnd = {show("wait", 1, 8)}}}})
        .add(SwitchSet{.switches = arrows, .needs = ringLit});
    openedByCode(level.nearer(kFrontRoom, 23),
                 {.pieces = "gol",
                  .door = "door8",
                  .targets = {9, 3, 8, 2, 7, 6, 5, 4},
                  .needs = hits(24, 31),
                  .solved = ringDoorOpen},
                 {item(14).fills(kPin)});
}

// Four candles from about the house go on the stand, and the match from the coin lock's matchbox lights
// them one after another.
void candles(Level& level) {
    openedByTap(level.nearer(kGardenRoom, 26),
                {"gifts", locked(15), {item(17).fills(10).countedOn(countNum)}}, giftsOpen);
    looseItem(level, kGardenRoom, 27, item(18).fills(11).countedOn(countNum));
    looseItem(level, kPlayRoom, 28, item(19).fills(12).countedOn(countNum));
    looseItem(level, kFrontRoom, 29, item(20).fills(13).countedOn(countNum));

    openedByCode(level.nearer(kGardenRoom, 31),
                 {.pieces = "kol",
                  .door = "door9",
                  .targets = {9, 8, 7},
                  .needs = slotDoorOpen,
                  .solved = countDoorOpen},
                 {item(21).fills(14)});
    openedByTap(level.closeUp("img32", Viewing{14}),
                {"matchbox", locked(10), {item(22).fills(kMatch).replaces(14)}}, matchboxOpen);

    const DropSet stand{.on = "candle",
                        .slots = {{10, "candle1", hit(37)},
                                  {11, "candle2", hit(38)},
                                  {12, "candle3", hit(39)},
                                  {13, "candle4", hit(40)}},
                        .counter = countNum};
    // Each flame lights the next as it comes up, so a revisit sets them alight in the same order.
    const Effect lightAll = play("candle1").restoredBy(
        {send("candle1", 8), send("candle2", 8), send("candle3", 8), send("candle4", 8)});
    level.nearer(kFrontRoom, 33)
        .add(stand)
        .add(Drop{.item = kMatch,
                  .on = "candle",
                  .needs = stand.isFull(),
                  .effects = {lightAll},
                  .done = candlesLit,
                  .spent = {}})
        .add(ChainAnimation{"candle1", plain(8), "candle2"})
        .add(ChainAnimation{"candle2", plain(8), "candle3"})
        .add(ChainAnimation{"candle3", plain(8), "candle4"});
    openedByCode(level.nearer(kGardenRoom, 34),
                 {.pieces = "lol",
                  .door = "door10",
                  .targets = {5, 7, 9, 8},
                  .needs = candlesLit,
                  .solved = candleDoorOpen},
                 {item(23).fills(kWand)});
}

// The wand opens both umbrellas, under which the umbrella door's numbers hang; the mat hides a balloon,
// and the memory board gives another.
void umbrellasAndCards(Level& level) {
    openedByTap(level.nearer(kGardenRoom, 25), {"mat", twoFrames(), {item(16).fills(9)}}, matLifted);
    looseItem(level, kPlayRoom, 24, item(15).fills(8));

    for (const auto& [number, clip, shaken] :
         {std::tuple{35, "umberla1", leftUmbrella}, std::tuple{36, "umberla2", rightUmbrella}})
        level.nearer(kGardenRoom, number)
            .add(Drop{.item = kWand,
                      .on = clip,
                      .needs = !shaken,
                      .effects = {play(clip)},
                      .done = shaken,
                      .spent = {leftUmbrella, rightUmbrella}})
            .add(InputLockAnimation{clip, locked(16)});
    openedByCode(level.nearer(kPlayRoom, 37),
                 {.pieces = "pol",
                  .door = "door11",
                  .targets = {6, 5, 3, 2},
                  .needs = {leftUmbrella, rightUmbrella},
                  .solved = umbrellaDoorOpen},
                 {item(24).fills(17)});

    level.nearer(kPlayRoom, 38)
        .add(MemoryCards{.door = "door12", .pairs = 8, .solved = pairsFound})
        .add(opensOn("door12", item(25).fills(18)));
}

// The pin pops the four balloons, each holding a piece of a picture, and the tray shows each popped at
// once; whole, the picture gives the balloon door's code, and its star key opens the garden door.
void balloonsAndDoor(Level& level) {
    const std::vector<std::tuple<int, int, int>> balloons{
        {39, 8, 19}, {40, 9, 20}, {41, 18, 21}, {42, 17, 22}};
    for (int n = 1; n <= 4; ++n) {
        const auto [scene, carried, piece] = balloons[n - 1];
        const Path balloon = Path("ballon") + n;
        const Flag popped = hit(46 + n);
        level.closeUp(Path("img") + scene, Viewing{carried})
            .add(Drop{
                .item = kPin,
                .on = balloon,
                .needs = !popped,
                .effects = {play(balloon), hide(side(carried) / "whole"), show(side(carried) / "popped")},
                .done = popped,
                .spent = hits(47, 50)})
            .add(ItemHolder{balloon, locked(30), {item(25 + n).fills(piece).replaces(carried)}});
    }
    level.closeUp("img43", Viewing{{19, 20, 21, 22}})
        .add(CollectionDisplay{collected("bal", {26, 27, 28, 29}), {}, balloonsSeen});
    openedByCode(level.nearer(kPlayRoom, 44),
                 {.pieces = "vol",
                  .door = "door16",
                  .targets = {3, 4, 5, 2},
                  .needs = balloonsSeen,
                  .solved = balloonDoorOpen,
                  .effects = {spend(19), spend(20), spend(21), spend(22)}},
                 {item(30).fills(23)});

    level.scene(kGardenRoom)
        .add(Drop{.item = 23, .on = "edoor", .effects = {play("edoor").once()}})
        .add(ChainAnimation{"edoor", locked(25), "eanim"})
        .add(ExitAnimation{"eanim", locked(40)});
}

}  // namespace

Level level25() {
    Level level({.clickSound = false, .counters = {countNum}});
    level.wall(kFrontRoom).add(Hotspot("click2", kPlayRoom));
    level.wall(kPlayRoom, {.down = kFrontRoom}).add(Hotspot("click3", kGardenRoom));
    level.wall(kGardenRoom, {.down = kPlayRoom});
    level.closeUp("img30", from(kPlayRoom, 30));
    for (const auto chapter : {ringPieces, ring, candles, umbrellasAndCards, balloonsAndDoor}) chapter(level);
    return level;
}

}  // namespace levels
