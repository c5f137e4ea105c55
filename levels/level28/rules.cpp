// The snowy yard: the fire, the woodpile and the lamp posts before the cabin, the shed behind the garden
// gate with its bowl, cans and red-button board, and the well yard, where a snow machine clears the heap
// that blocks the way out.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kCabin = "img1", *kShed = "img2", *kWellYard = "img3";

// Return walls are hit1 to hit3.
constexpr Flag wheelCardSeen = hit(4), wheelDoorOpen = hit(5), fireLit = hit(6), tilesInOrder = hit(7);
constexpr Flag dotsSeen = hit(8), dotDoorOpen = hit(9), woodBurnt = hit(10), colourDoorOpen = hit(11);
constexpr Flag firstSmallDoor = hit(12);  // hit12 to hit15, one for each colour wheel
constexpr Flag firstStar = hit(16);       // hit16 to hit19
constexpr Flag shutterOpen = hit(20), stoneRolled = hit(21), gridCardSeen = hit(22), gridDoorOpen = hit(23);
constexpr int kFirstLit = 24, kFirstFilled = 30;  // hit24 to hit29 lit, hit30 to hit35 filled
constexpr Flag lampCardSeen = hit(36), lampDoorOpen = hit(37), gateOpen = hit(38);
constexpr Flag snowmanSeen = hit(39), snowmanDoorOpen = hit(40), starsSeen = hit(41), starLockOpen = hit(42);
constexpr Flag treeSeen = hit(43), treeDoorOpen = hit(44), bowlLifted = hit(45);
constexpr Flag firstCan = hit(46);  // hit46 to hit49
constexpr Flag waterPoured = hit(50), bucketLowered = hit(51);
constexpr Flag boardWoken = hit(52), boardWound = hit(53), boardOpen = hit(54);
constexpr Flag machineFed = hit(55), machineRun = hit(56), leverPulled = hit(57), heapCleared = hit(58);

// Inventory items used by number.
constexpr int kMatch = 1, kTorch = 2, kLog = 5, kKey = 12, kGateKey = 16, kJug = 21, kScroll = 22,
              kBucket = 23, kHandle = 24, kFuel = 25;
// What fills a lit lamp: any of them fits any lamp.
const Sides kOils{3, 4, 6, 11, 13, 15};

// A card read by looking at it, and the cabinet whose wheels it sets. The wheels go on turning once the
// cabinet is open, and setting the code again swings it shut and open once more.
void cardForCabinet(Scene& card, Flag read, Scene& cabinet, WheelLock lock, int prize) {
    card.add(ClueScene{read});
    lock.needs = read;
    lock.turnsWhenSolved = true;
    openedByCode(cabinet, lock, {item(prize)});
}

// The card under the eaves opens the first cabinet; its match lights the fire, and the fire the torch.
void fire(Level& level) {
    cardForCabinet(level.nearer(kWellYard, 4), wheelCardSeen, level.nearer(kCabin, 5),
                   {.pieces = "aol", .door = "door1", .targets = {6, 5, 4}, .solved = wheelDoorOpen}, kMatch);
    openedWith(kMatch, level.nearer(kWellYard, 6), {"fire", locked(5), {item(kTorch)}}, fireLit);
}

// Three of the six oil flasks: behind the tile box, the dotted cabinet and the shutter the key opens.
void oils(Level& level) {
    level.nearer(kCabin, 7)
        .add(TileSwapPuzzle{.door = "door2",
                            .neighbours = {{3}, {3}, {1, 2, 7, 4, 5}, {3}, {8, 6, 3}, {5}, {3}, {5}},
                            .start = {8, 7, 6, 5, 4, 3, 2, 1},
                            .solved = tilesInOrder})
        .add(ItemHolder{"door2", locked(15), {item(3).countedOn(countNum)}});

    // A solved dotted cabinet keeps its wheels on the code.
    level.nearer(kCabin, 8).add(ClueScene{dotsSeen});
    level.nearer(kWellYard, 9)
        .add(Asleep{"rime", dotsSeen})
        .add(WheelLock{.pieces = "bol",
                       .door = "door3",
                       .targets = {6, 10, 7, 5},
                       .needs = dotsSeen,
                       .solved = dotDoorOpen,
                       .turnsWhenSolved = true})
        .add(ItemHolder{"door3", locked(15), {item(4).countedOn(countNum)}});

    looseItem(level, kWellYard, 14, item(kKey));
    openedWith(kKey, level.nearer(kCabin, 15), {"door6", locked(20), {item(13).countedOn(countNum)}},
               shutterOpen);
    // The stone hides a flask that has frozen and split: counted with the others, but no lamp takes it.
    openedByTap(level.nearer(kWellYard, 16), {"stone1", locked(15), {item(14).countedOn(countNum)}},
                stoneRolled);
}

// The burning log on the woodpile thaws the colour cabinet: each wheel on its colour opens its little
// door with a star, and the four colours together the cabinet itself. The stars open the star box.
void colours(Level& level) {
    looseItem(level, kWellYard, 10, item(kLog));
    level.nearer(kCabin, 11)
        .add(Drop{.item = kLog, .on = "wood", .effects = {play("wood")}, .done = woodBurnt})
        .add(InputLockAnimation{"wood", locked(30)});

    const std::vector<int> colours{5, 4, 3, 5};
    Scene& cabinet = level.nearer(kCabin, 12);
    cabinet.add(Asleep{"rime", woodBurnt})
        .add(WheelLock{.pieces = "col",
                       .door = "door4",
                       .targets = colours,
                       .needs = woodBurnt,
                       .solved = colourDoorOpen,
                       .restoresPieces = false,
                       .turnsWhenSolved = true})
        .add(ItemHolder{"door4", locked(15), {item(6).countedOn(countNum)}});
    for (int n = 1; n <= 4; ++n) {
        const Path wheel = Path("door4") / "col" + n;
        const Path smallDoor = Path("dor") + n;
        const Flag opened = hit(firstSmallDoor.number + n - 1);
        // A wheel has five colours; its sixth frame is the first again.
        cabinet.onFrame(wheel, 6, {send(itself, 1)})
            .onFrame(wheel, colours[n - 1], {when(woodBurnt && !opened, {set(opened), send(smallDoor, 2)})})
            .rebuild(opened, {send(smallDoor, 2)})
            .add(ItemHolder{smallDoor, twoFrames(), {item(6 + n).countedOn(countNum1)}});
    }

    level.nearer(kWellYard, 13)
        .add(DropSet{.on = "door5",
                     .slots = slots(Path("door5") / "star", 4, {.side = 7, .hit = firstStar.number}),
                     .full = {play("door5")},
                     .parts = DropSet::Parts::ShowFrame2,
                     .counter = countNum1})
        .add(ItemHolder{"door5", locked(15), {item(11).countedOn(countNum)}});
}

// Sixteen studs, eleven of them pressed, as the grid card shows, on the cabinet's door, which swings them
// away as it opens; the lamps, lit by the torch and filled, light the lamp cabinet's code; its key opens the
// garden gate.
void lamps(Level& level) {
    level.nearer(kCabin, 17).add(ClueScene{gridCardSeen});
    std::vector<int> pressed(16, 2);
    std::fill_n(pressed.begin(), 5, 1);
    level.nearer(kWellYard, 18)
        .add(Asleep{"rime", gridCardSeen})
        .add(ToggleGrid{.pieces = "dol",
                        .door = "door7",
                        .targets = pressed,
                        .needs = gridCardSeen,
                        .solved = gridDoorOpen,
                        .pressedWhenSolved = true})
        .add(ItemHolder{"door7", locked(15), {item(15).countedOn(countNum)}});

    const std::pair<const char*, int> posts[] = {{kWellYard, 19}, {kWellYard, 20}, {kCabin, 21},
                                                 {kCabin, 22},    {kCabin, 23},    {kWellYard, 24}};
    for (int n = 1; n <= 6; ++n) {
        const Path lamp = Path("lamp") + n;
        const Flag lit = hit(kFirstLit + n - 1), filled = hit(kFirstFilled + n - 1);
        level.nearer(posts[n - 1].first, posts[n - 1].second)
            .add(Drop{.item = kTorch,
                      .on = lamp,
                      .needs = !lit,
                      .effects = {play(lamp).restsAt(5)},
                      .done = lit,
                      .spent = hits(kFirstLit, kFirstLit + 5)})
            .add(Drop{.item = kOils,
                      .on = lamp,
                      .needs = lit && !filled,
                      .effects = {send(lamp, 6), countNum.countDown().once()},
                      .done = filled});
    }

    level.nearer(kCabin, 25).add(ClueScene{lampCardSeen});
    openedByCode(level.nearer(kWellYard, 26),
                 {.pieces = "gol",
                  .door = "door8",
                  .targets = {7, 6, 5, 4, 2, 3},
                  .needs = hits(kFirstFilled, kFirstFilled + 5) && lampCardSeen,
                  .solved = lampDoorOpen,
                  .turnsWhenSolved = true},
                 {item(kGateKey)});

    level.closeUp("img27", from(kCabin, 27).divertedBy(gateOpen, kShed))
        .add(Drop{.item = kGateKey, .on = "gate1", .effects = {play("gate1")}, .done = gateOpen})
        .add(GateClip{"gate1", locked(15), "click2", {goTo(kShed)}});
}

// Four cans for the can rack: behind the snowman cabinet, the star lock's door, the tree cabinet and the
// bowl. The rack gives a jug, the jug fills the trough, and the trough floats up a scroll.
void cans(Level& level) {
    cardForCabinet(level.nearer(kWellYard, 28), snowmanSeen, level.nearer(kShed, 29),
                   {.pieces = "kol", .door = "door9", .targets = {10, 9, 7, 5}, .solved = snowmanDoorOpen},
                   17);

    level.nearer(kShed, 30).add(ClueScene{starsSeen});
    level.nearer(kWellYard, 31)
        .add(Asleep{"rime", starsSeen})
        .add(WheelLock{.pieces = "lol",
                       .targets = {7, 6, 4, 5},
                       .needs = starsSeen,
                       .solved = starLockOpen,
                       .effects = {play("door10")}})
        .add(ItemHolder{"door10", locked(15), {item(18)}});

    cardForCabinet(level.nearer(kWellYard, 32), treeSeen, level.nearer(kShed, 33),
                   {.pieces = "mol", .door = "door11", .targets = {4, 6, 2, 3}, .solved = treeDoorOpen}, 19);
    openedByTap(level.nearer(kShed, 35), {"bowl", locked(10), {item(20)}}, bowlLifted);

    level.nearer(kShed, 36)
        .add(DropSet{.on = "door12",
                     .slots = slots(Path("door12") / "can", 4, {.side = 17, .hit = firstCan.number}),
                     .full = {play("door12")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(ItemHolder{"door12", locked(15), {item(kJug)}});
    openedWith(kJug, level.nearer(kWellYard, 37), {"water", locked(20), {item(kScroll)}}, waterPoured);
    level.closeUp("img38", Viewing{kScroll}).add(item(kBucket).replaces(kScroll));
    openedWith(kBucket, level.nearer(kCabin, 39), {"well", locked(35), {item(kHandle)}}, bucketLowered);
}

// The red button wakes the board, the crank winds it, and the button again opens it on a can of fuel.
// Fed, the snow machine shows its switch, which runs it as often as it is pressed; run, it is aimed by the
// lever, and its blower clears the heap.
void machineAndExit(Level& level) {
    level.nearer(kShed, 40).add(MultiStageMachine{
        "door",
        {{.startedBy = {byTap("redbtn", boardWoken)}, .timing = locked(11)},
         {.startedBy = {byDrop(kHandle, boardWound)}, .timing = locked(31)},
         {.startedBy = {byTap("redbtn", boardOpen)}, .timing = locked(42), .offers = {item(kFuel)}}}});
    level.nearer(kWellYard, 41)
        .add(MultiStageMachine{
            "mech",
            {{.startedBy = {byDrop(kFuel, machineFed)}, .timing = locked(12)},
             {.startedBy = {byInnerControl("tri", machineRun).repeatable()}, .timing = locked(35)}}})
        .add(Asleep{"tlock", machineRun})
        .add(OneShot{"triger", leverPulled, machineRun});
    level.nearer(kWellYard, 42)
        .add(Asleep{Path("snow") / "idle", leverPulled})
        .add(OneShot{Path("snow") / "trig", heapCleared, leverPulled, {play("snow")}})
        .add(SceneLink{"snow", locked(50), kWellYard});

    level.scene(kWellYard).add(ExitAnimation{"eanim", locked(60)}).last({when(heapCleared, {play("eanim")})});
}

}  // namespace

Level level28() {
    Level level({.clickSound = false, .counters = {countNum, countNum1}});
    level.wall(kCabin, {.left = kWellYard}).add(SnowfallEffect{});
    level.wall(kShed, {.down = kCabin}).add(SnowfallEffect{});
    level.wall(kWellYard, {.right = kCabin}).add(SnowfallEffect{});
    for (const auto chapter : {fire, oils, colours, lamps, cans, machineAndExit}) chapter(level);
    return level;
}

}  // namespace levels
