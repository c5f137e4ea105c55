// A snowy yard of stone cupboards, meters and bells, and a hut with a cake, a fire and a bird at the gate.
// The hut is walked into from the close-up of its door, once three queens stand before it.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kYard = "img1";    // where the room starts: the hut, the rocks, the puzzle box
constexpr const char* kStones = "img2";  // the stone cupboards, the meters, the bells and the coin box
constexpr const char* kHut = "img3";

constexpr Flag giftsOpen = hit(4);
constexpr Flag stoneDoorOpen = hit(5);
constexpr Flag firstRockIn = hit(6);
constexpr Flag secondRockIn = hit(7);
constexpr Flag airBlown = hit(8);
constexpr Flag twoRocksOpen = hit(9);
constexpr Flag chestOpen = hit(10);
constexpr Flag hutOpen = hit(14);
constexpr Flag iceBroken = hit(15);
constexpr Flag woodDoorOpen = hit(20);
constexpr Flag snowDug = hit(21);
constexpr Flag iceCleared = hit(22);
constexpr Flag keyTurned = hit(23);
constexpr Flag bellBoxOpen = hit(30);
constexpr Flag pipeOpen = hit(31);
constexpr Flag pipeClueSeen = hit(32);
constexpr Flag drawerOpen = hit(36);
constexpr Flag cakeDone = hit(41);
constexpr Flag candleLit = hit(42);
constexpr Flag candleDoorOpen = hit(43);
constexpr Flag starDoorOpen = hit(44);
constexpr Flag starPlaced = hit(45);

const When bellsPlaced = hits(24, 29);
const When coinsIn = hits(33, 35);

// A door, drawer or lid that slides aside and records the opening itself; its wheels stay on their plate,
// showing the code that opened it.
WheelLock doorLock(Path pieces, std::vector<int> code, When clue, Flag open, Path door) {
    WheelLock lock = openedByItsClip(std::move(pieces), std::move(code), std::move(clue), open,
                                     {send(std::move(door), 2)}, false);
    lock.restoresPieces = true;
    return lock;
}

void walls(Level& level) {
    level.wall(kYard, {.right = kStones});
    level.wall(kStones, {.left = kYard});
    level.wall(kHut, {.down = kYard});
}

// The gift box opens on the stone cupboard's code; behind the stone door stands the first queen.
void firstQueen(Level& level) {
    level.closeUp("img4", from(kStones, "lighthit"))
        .add(WheelLock{.pieces = "gra",
                       .targets = {13, 14},
                       .solved = giftsOpen,
                       .effects = {send("gifts", 2)},
                       .setsSolved = false,
                       .turnsWhenSolved = true})
        .add(FlagSetter{"gifts", twoFrames(), giftsOpen});
    level.closeUp("img5", from(kStones, "cubhit"))
        .add(Asleep{"rime", giftsOpen})
        .add(doorLock("pvr", {5, 3, 4, 2}, giftsOpen, stoneDoorOpen, "stonedoor"))
        .add(FlagSetter{"stonedoor", twoFrames(), stoneDoorOpen})
        .add(item("quen1", 1));
}

// Two rocks on the meters blow the air through them; where the needles stop, the twin rock's code shows.
void secondQueen(Level& level) {
    level.closeUp("img27", from(kYard, "rock1hit")).add(item("rock1", 4));
    level.closeUp("img28", from(kYard, "rock2hit")).add(item("rock2", 5));

    const Effect blow = when(hits(6, 7), {play("air1").once(), play("air2").once()});
    level.closeUp("img6", from(kStones, "meterhit"))
        .add(Drop{.item = 4, .on = "rock1use", .effects = {play("rock1use").once(), set(firstRockIn), blow}})
        .add(Drop{.item = 5, .on = "rock2use", .effects = {play("rock2use").once(), set(secondRockIn), blow}})
        .add(FlagSetter{"rock1use", plain(15), firstRockIn})
        .add(FlagSetter{"rock2use", plain(15), secondRockIn})
        .add(FlagSetter{"air1", locked(73).releasingAt(72), airBlown})
        .add(FlagSetter{"air2", plain(65), airBlown})
        .restore(firstRockIn, {send("rock1use", 15)})
        .restore(secondRockIn, {send("rock2use", 15)})
        .restore(airBlown, {send("air1", 73), send("air2", 65)});

    level.closeUp("img7", from(kStones, "tworockhit"))
        .add(Asleep{"rime", airBlown})
        .add(doorLock("mri", {10, 7}, airBlown, twoRocksOpen, "tworock"))
        .add(recordingHolder("tworock", twoRocksOpen, {item("quen2", 2)}));
}

// Ten wheels on the puzzle box by the hut; the wall's clock and flowers give them.
void thirdQueen(Level& level) {
    level.closeUp("img8", from(kYard, "puzhit"))
        .add(doorLock("str", {7, 6, 4, 2, 3, 8, 5, 9, 7, 5}, {}, chestOpen, "chest"))
        .add(recordingHolder("chest", chestOpen, {item("quen3", 3)}));
}

// The three queens stand before the hut, and its door opens. Shut, the door covers the way in.
void hut(Level& level) {
    level.closeUp("img9", from(kYard, "roomhit"))
        .add(DropSet{.on = "room",
                     .slots = {{1, "f1", hit(11)}, {2, "f2", hit(12)}, {3, "f3", hit(13)}},
                     .full = {play("room").once(), hide("f", 1, 3)}})
        .add(FlagSetter{"room", locked(13), hutOpen})
        .restore(hutOpen, {send("room", 13), hide("f", 1, 3)})
        .add(Hotspot{"roomin", kHut});
}

// The hammer breaks the ice block over four switches; with all of them on, the hut's wooden door opens.
void woodenDoor(Level& level) {
    level.closeUp("img14", from(kHut, "hamerhit")).add(item("hamer", 6));
    level.closeUp("img10", from(kStones, "lingamhit"))
        .add(Drop{.item = 6, .on = "lingam", .effects = {play("lingam").once()}})
        .add(FlagSetter{"lingam", locked(26), iceBroken})
        .restore(iceBroken, {send("lingam", 26)})
        .add(SwitchSet{.switches = switches("green", 4, {.on = 16}), .needs = iceBroken});

    level.closeUp("img11", from(kHut, "wooddoor1hit"))
        .add(Asleep{"rime", hits(16, 19)})
        .add(doorLock("rob", {5, 10, 9, 7}, hits(16, 19), woodDoorOpen, "doorwood1"))
        .add(FlagSetter{"doorwood1", twoFrames(), woodDoorOpen})
        .add(item("morv", 7));
}

// The shovel digs the scraper out of the snow; on the frozen lens the scraper frees the key.
void iceKey(Level& level) {
    level.closeUp("img29", from(kHut, "takerhit")).add(item("taker", 8));
    level.closeUp("img12", from(kStones, "snowhit"))
        .add(Drop{.item = 8, .on = "snowuse", .effects = {play("snowuse").once()}})
        .add(ItemHolder{"snowuse", locked(36), {item("snowtaker", 9)}, {set(snowDug)}})
        .restore(snowDug, {send("snowuse", 36)});

    level.anywhere().add(ItemOverlay{
        .item = 7,
        .clip = "snowuse2",
        .close = "cls1",
        .second =
            ItemOverlay::SecondState{9, "icemovie", iceCleared, "clsc1", {item("icekey", 10).replaces(7)}},
        .shutsOthers = false});
}

// The ice key opens the locked door with the six bells; hung in the bell frame, they give the box its code.
void bells(Level& level) {
    level.closeUp("img15", from(kHut, "wooddoor2hit"))
        .add(Keyhole{10, "key1use", "movie1", locked(33), keyTurned})
        .add(item("bell1", 11))
        .add(item("bell2", 12))
        .add(item("bell3", 13))
        .add(item("bell4", 14))
        .add(item("bell5", 15))
        .add(item("bell6", 16));
    level.closeUp("img16", from(kStones, "bellshit"))
        .add(DropSet{.on = "belluse", .slots = slots("bel", 6, {.side = 11, .hit = 24})});

    level.closeUp("img17", from(kHut, "wooddoor3hit"))
        .add(Asleep{"rime", bellsPlaced})
        .add(openedByItsClip("bal", {3, 4, 2, 7, 5, 3}, bellsPlaced, bellBoxOpen, {send("box2op", 2)}))
        .add(FlagSetter{"box2op", twoFrames(), bellBoxOpen})
        .add(item("pipe", 17));
}

// The sign by the hut reads the pipe's three wheels; the pipe spills three coins.
void pipe(Level& level) {
    level.closeUp("img18", from(kYard, "symhit")).add(ClueScene{pipeClueSeen});

    Scene inside;
    inside.add(Asleep{"rime", pipeClueSeen})
        .add(WheelLock{.pieces = "gow",
                       .targets = {3, 4, 2},
                       .needs = pipeClueSeen,
                       .solved = pipeOpen,
                       .effects = {send("pipeop", 2)},
                       .restoresPieces = false,
                       .turnsWhenSolved = true})
        .add(ItemHolder{"pipeop", twoFrames(), {item("coin1", 18), item("coin2", 19), item("coin3", 20)}});
    level.anywhere().add(ItemOverlay{.item = 17,
                                     .clip = "pipeuse",
                                     .close = "cls2",
                                     .inside = inside,
                                     .spentOnClose = {taken("coin1"), taken("coin2"), taken("coin3")},
                                     .shutsOthers = false});
}

// Three coins roll through the coin box and show the pillar drawer's code; the drawer has four berries.
void coins(Level& level) {
    Scene& box = level.closeUp("img20", from(kStones, "coinboxhit"));
    const int ends[] = {28, 19, 19};
    for (int n = 1; n <= 3; ++n) {
        const Path movie = Path("coinmov") + n;
        box.add(Drop{.item = 17 + n, .on = "coinuse", .effects = {play(movie).once()}})
            .add(FlagSetter{movie, locked(ends[n - 1]), hit(32 + n)})
            .restore(hit(32 + n), {send(movie, ends[n - 1])});
    }
    level.closeUp("img19", from(kYard, "pillerhit"))
        .add(Asleep{"rime", coinsIn})
        .add(doorLock("dra", {4, 2, 3}, coinsIn, drawerOpen, "pillerdrow"))
        .add(recordingHolder(
            "pillerdrow", drawerOpen,
            {item("berry1", 21), item("berry2", 22), item("berry3", 23), item("berry4", 24)}));
}

// Berries on the cake give a candle; lit at the fire, it opens the candle door and the last stone's code.
void candle(Level& level) {
    level.closeUp("img21", from(kHut, "cakehit"))
        .add(DropSet{
            .on = "cake", .slots = slots("sb", 4, {.side = 21, .hit = 37}), .full = {send("cake", 2)}})
        .add(recordingHolder("cake", cakeDone, {item("candle", 25)}));
    level.closeUp("img22", from(kHut, "firehit"))
        .add(Drop{.item = 25, .on = "canduse", .effects = {play("candmovie").once()}})
        .add(ItemHolder{"candmovie", locked(20), {item("candon", 26)}, {set(candleLit)}})
        .restore(candleLit, {send("candmovie", 20)});
    // The drop records the door as open at once: the candle is spent, and the door turns without a lock.
    level.closeUp("img23", from(kHut, "wooddoor4hit"))
        .add(Drop{.item = 26, .on = "candonuse", .effects = {play("canddoor").once(), set(candleDoorOpen)}})
        .add(FlagSetter{"canddoor", plain(15), candleDoorOpen})
        .restore(candleDoorOpen, {send("canddoor", 15)});
}

// The second stone door hides the star; on the winter tree it lights the bird's code.
void star(Level& level) {
    level.closeUp("img24", from(kStones, "stonecubhit"))
        .add(Asleep{"rime", candleDoorOpen})
        .add(doorLock("sto", {2, 3, 4, 5}, candleDoorOpen, starDoorOpen, "stonedoor2"))
        .add(FlagSetter{"stonedoor2", twoFrames(), starDoorOpen})
        .add(item("mstar", 27));
    level.closeUp("img25", from(kStones, "banerhit"))
        .add(Drop{.item = 27, .on = "wintrel", .effects = {play("mstarmovie").once()}})
        .add(RevealAnimation{"mstarmovie", locked(70).withoutStop(), {send("wintrel", 2)}})
        .add(FlagSetter{"wintrel", twoFrames(), starPlaced})
        .restore(starPlaced, {send("wintrel", 2)});
}

// The bird's six wheels open the gate out of the yard.
void gate(Level& level) {
    level.closeUp("img26", from(kHut, "birdhit"))
        .add(Asleep{"rime", starPlaced})
        .add(WheelLock{.pieces = "gto",
                       .targets = {3, 5, 7, 2, 4, 6},
                       .needs = starPlaced,
                       .solved = gameFinish,
                       .effects = {play("gate")},
                       .setsSolved = false,
                       .turnsWhenSolved = true})
        .add(ExitAnimation{
            .clip = "gate", .timing = locked(85).releasingAt(84), .stopsSounds = false, .marksFinish = true});
}

}  // namespace

Level level18() {
    Level level({.style = RoomLayout::Style::Named, .clickSound = false, .pickUpSound = false});
    for (const auto chapter : {walls, firstQueen, secondQueen, thirdQueen, hut, woodenDoor, iceKey, bells,
                               pipe, coins, candle, star, gate})
        chapter(level);
    return level;
}

}  // namespace levels
