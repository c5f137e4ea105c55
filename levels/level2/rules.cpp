// The farm yard: a snowman keeps the key of the cabin, and the cabin leads to the key of the gate.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// The gaps between these numbers are taken by slot flags, which count up from a set's `.hit`:
// flowers 7 to 10, lights 28 to 33, batteries 35 and 36, horseshoes 42 and 43, stars 46 and 47,
// bells 48 and 49. The snowman uses 13 to 20. A new flag must keep clear of all of them.
constexpr Flag slateSeen = hit(5);
constexpr Flag henHouseOpen = hit(6);
constexpr Flag rabbitFed = hit(11);
constexpr Flag sackCut = hit(12);
constexpr Flag headOn = hit(19);
constexpr Flag cabinUnlocked = hit(21);
constexpr Flag leftDoorOpen = hit(22);
constexpr Flag rightDoorOpen = hit(23);
constexpr Flag matMoved = hit(24);
constexpr Flag clocksSeen = hit(25);
constexpr Flag tinOpen = hit(26);
constexpr Flag giftCut = hit(27);
constexpr Flag chestOpen = hit(34);
constexpr Flag weatherSet = hit(37);
constexpr Flag windSet = hit(38);
constexpr Flag snowSet = hit(39);
constexpr Flag clothesSet = hit(40);
constexpr Flag cupboardOpen = hit(41);
constexpr Flag coinPaid = hit(45);
constexpr Flag mapUnfolded = hit(50);
constexpr Flag mailboxOpen = hit(51);
constexpr Flag gateUnlocked = hit(52);
constexpr Flag treeBatteryIn = hit(54);
constexpr Flag lowerWireIn = hit(55);
constexpr Flag upperWireIn = hit(56);

/// A set whose empty places are seen from the start.
DropSet places(Path target, std::vector<Slot> wanted, Effects full) {
    return {.on = target, .slots = wanted, .full = full, .parts = DropSet::Parts::ShowFrame2};
}

/// The knife has two uses, in either order, and goes with the second.
Drop cut(Path target, Flag done) {
    // `needs` shuts out a second cut of the same target. Cutting `way` sets `sackCut` but leaves
    // `giftCut` unset, so item 11 stays; once both flags hold, it is spent. A third thing to cut
    // would have to add its flag to `spent`.
    return {.item = 11,
            .on = target,
            .needs = !done,
            .effects = {play(target)},
            .done = done,
            .spent = {sackCut, giftCut}};
}

// Each of these lies alone in its close-up, which closes for good once it is taken.
void thingsLyingAbout(Level& level) {
    struct Find {
        int wall, closeUp, item;
    };
    // {4, 18, 11} puts item 11, the knife, in close-up 18 off `img4`. Some of these items fill
    // sets that count on unbroken numbers, such as 5 to 8 for the flowers, so renumbering one here
    // means changing its set too.
    constexpr Find finds[] = {{1, 5, 1},   {1, 10, 5},  {1, 31, 22}, {2, 14, 8},  {2, 21, 13}, {2, 32, 23},
                              {3, 24, 16}, {3, 26, 18}, {3, 27, 19}, {3, 33, 24}, {3, 41, 31}, {4, 6, 2},
                              {4, 12, 6},  {4, 13, 7},  {4, 18, 11}, {4, 22, 14}};
    for (const Find& find : finds) looseItem(level, Path("img") + find.wall, find.closeUp, item(find.item));
}

// The hen house has an eye for the snowman, the rabbit his nose and the sack his scarf.
void snowmanParts(Level& level) {
    level.closeUp("img8", from("img2", "click8")).add(ClueScene{slateSeen});
    level.closeUp("img9", from("img1", "click9").showing(2, henHouseOpen))
        .add(WheelLock{.pieces = "aol",
                       .targets = {5, 4, 6, 2},
                       .needs = slateSeen,
                       .solved = henHouseOpen,
                       .effects = uncover({4})})
        .add(item(4));

    // Four slots from side 5 and hit 7 take items 5 to 8 and set flags 7 to 10. The same full set
    // uncovers item 9 and changes the picture on the wall.
    const DropSet flowers = places("flowhit", slots("flow", 4, {.side = 5, .hit = 7}), uncover({9}));
    level.closeUp("img15", from("img2", "click15").showing(2, flowers.isFull())).add(flowers).add(item(9));
    level.closeUp("img16");  // Nothing leads here.
    level.closeUp("img17", from("img4", "click17").showing(15, rabbitFed))
        .add(Drop{.item = 9, .on = "rabbit", .effects = {play("rabbit")}, .done = rabbitFed})
        .add(ItemHolder{"rabbit", locked(15), {item(10)}});

    level.closeUp("img19", from("img2", "click19").showing(15, sackCut))
        .add(cut("way", sackCut))
        .add(ItemHolder{"way", locked(15), {item(12)}});
}

// Once he is whole he gives up the cabin's key.
void snowmanToCabin(Level& level) {
    // A slot names its item, its part, the flag it sets and, for some, a flag it waits for. Item
    // 13 sets `headOn`, so before it is placed only the two hands and the face itself can go on.
    // The eighth part sends `door1` to frame 2, where item 15 is held.
    level.closeUp("img20", from("img1", "click20"))
        .add(DropSet{.on = "toy",
                     .slots = {{1, "hand1", hit(13)},
                               {2, "hand2", hit(14)},
                               {3, "eye1", hit(15), headOn},
                               {4, "eye2", hit(16), headOn},
                               {10, "nose", hit(17), headOn},
                               {12, "cloth", hit(18), headOn},
                               {13, "face1", headOn},
                               {14, "cap", hit(20), headOn}},
                     .full = {send("door1", 2)}})
        .add(ItemHolder{"door1", twoFrames(), {item(15)}});

    // The end state of `lock1` is given twice, once for the reveal after the clip and once in
    // `restoredBy`. Keep the two alike, or the lock could look different depending on how the
    // scene was reached.
    level.closeUp("img23", from("img1", "click23"))
        .add(Drop{.item = 15,
                  .on = "keyhit",
                  .effects = {play("keyhit").restoredBy({send("lock1", 2)})},
                  .done = cabinUnlocked})
        .add(RevealAnimation{"keyhit", locked(30), {send("lock1", 2)}});
    level.scene("img1").add(Hotspot{"click3", "img3"}).rebuild(cabinUnlocked, {hide("room1")});
}

// A battery, two wires and six lights. Lit, the lights show the chest's code.
void tree(Level& level) {
    level.scene("img3")
        .add(OneShot{"dor1", leftDoorOpen})
        .add(InputLockAnimation{"dor1", locked(20)})
        .add(OneShot{"dor2", rightDoorOpen})
        .add(InputLockAnimation{"dor2", locked(20)});
    level.closeUp("img25", from("img3", "click25").showing(2, matMoved))
        .add(OneShot{"mat", matMoved})
        .add(ItemHolder{"mat", twoFrames(), {item(17)}});

    level.closeUp("img28", from("img3", "click28")).add(ClueScene{clocksSeen});
    level.closeUp("img29", from("img3", "click29").showing(2, tinOpen))
        .add(WheelLock{.pieces = "bol",
                       .targets = {7, 8, 9},
                       .needs = clocksSeen,
                       .solved = tinOpen,
                       .effects = uncover({20})})
        .add(item(20));
    level.closeUp("img30", from("img3", "click30"))
        .add(cut("gift", giftCut))
        .add(ItemHolder{"gift", locked(17), {item(21)}});

    // The current reaches lights that are not hung yet too, so that they come on as they are.
    const DropSet current{.on = "gtree",
                          .slots = {{16, "batt", treeBatteryIn},
                                    {17, "wire2", lowerWireIn, treeBatteryIn},
                                    {18, "wire1", upperWireIn, treeBatteryIn}},
                          .full = {sendEach("lig", {2, 2, 2, 2, 2, 2})}};
    // Items 19 to 24 go here and 16 to 18 into `current`. Both sets take drops on `gtree`, so
    // their item numbers must not overlap.
    const DropSet lights{.on = "gtree", .slots = slots("lig", 6, {.side = 19, .hit = 28})};
    level.closeUp("img34", from("img3", "click34")).add(current).add(lights);

    // A full set of lights already implies the other three conditions: item 20 comes out of the
    // tin, which needs `clocksSeen`, and item 21 out of the gift.
    level.closeUp("img35", from("img3", "click35").showing(2, chestOpen))
        .add(WheelLock{.pieces = "col",
                       .targets = {6, 8, 5, 4, 7, 3},
                       .needs = {clocksSeen, tinOpen, giftCut, lights.isFull()},
                       .solved = chestOpen,
                       .effects = uncover({25, 26})})
        .add(items(25, 26));
}

// The weather station's forecast, copied to the board in the cabin, gives the cupboard's number.
void forecast(Level& level) {
    const DropSet batteries = places("bathit", slots("bat", 2, {.side = 25, .hit = 35}), {send("wintr", 2)});
    // Item 3 is the snowman's `eye1`, without which there is no cabin key, while the batteries lie
    // in the chest inside the cabin. So item 3 must stay free to take before the batteries are in;
    // tying it to them would leave the player stuck.
    level.closeUp("img7", from("img1", "click7")).add(batteries).add(item(3));

    // All four rows wait for the same two batteries. `targets` may differ in length: `fol` has
    // five positions, the others four. Mind the last argument as well, since `fol` shows `num3`
    // and `gol` shows `num2`.
    const auto row = [&](Path pieces, std::vector<int> targets, Flag solved, Path number) {
        return WheelLock{.pieces = pieces,
                         .targets = targets,
                         .needs = batteries.isFull(),
                         .solved = solved,
                         .effects = {show(number)}};
    };
    level.closeUp("img36", from("img3", "click36"))
        .add(row("dol", {4, 7, 6, 7}, weatherSet, "num1"))
        .add(row("fol", {7, 4, 8, 8, 5}, windSet, "num3"))
        .add(row("gol", {7, 6, 8, 8}, snowSet, "num2"))
        .add(row("hol", {8, 7, 4, 7}, clothesSet, "num4"));

    level.closeUp("img37", from("img3", "click37").showing(2, cupboardOpen))
        .add(WheelLock{.pieces = "jol",
                       .targets = {5, 6, 7, 8},
                       .needs = {weatherSet, windSet, snowSet, clothesSet},
                       .solved = cupboardOpen,
                       .effects = uncover({27, 28})})
        .add(items(27, 28));
}

// Horseshoes win a coin, the coin a star, the stars two bells and the bells a map.
void horseshoesToMap(Level& level) {
    const DropSet horseshoes = places("sthit", slots("st", 2, {.side = 27, .hit = 42}), uncover({29}));
    level.closeUp("img38", from("img4", "click38").showing(2, horseshoes.isFull()))
        .add(horseshoes)
        .add(item(29));

    level.closeUp("img39", from("img3", "click39").showing(12, coinPaid))
        .add(Drop{.item = 29, .on = "mutai", .effects = {play("mutai")}, .done = coinPaid})
        .add(ItemHolder{"mutai", locked(12), {item(30)}});

    // Star 30 is what the coin buys, and star 31 lies about in close-up 41. Items 32 and 33 then
    // fill the two bell slots.
    const DropSet stars = places("starhit", slots("star", 2, {.side = 30, .hit = 46}), uncover({32, 33}));
    level.closeUp("img40", from("img3", "click40").showing(2, stars.isFull())).add(stars).add(items(32, 33));

    const DropSet bells = places("bellhit", slots("bell", 2, {.side = 32, .hit = 48}), uncover({34}));
    level.closeUp("img42", from("img4", "click42").showing(2, bells.isFull())).add(bells).add(item(34));
}

void mapToGate(Level& level) {
    level.closeUp("img43", Viewing{34}).add(ClueClip{"pap", mapUnfolded});
    // Item 34 is looked at but never dropped on anything, so no drop can use it up, and the lock
    // spends it instead. Doing so on solving, not on unfolding, lets the player go back to the map
    // while setting the wheels.
    level.closeUp("img44", from("img1", "click44"))
        .add(WheelLock{.pieces = "rol",
                       .targets = {8, 7, 7, 5},
                       .needs = mapUnfolded,
                       .solved = mailboxOpen,
                       .effects = uncover({35}) + Effects{spend(34)}})
        .add(item(35));

    // `gateUnlocked` is all that passes from this close-up to the wall. There the rebuild sets
    // `lock2` again and plays `edoor`, which keeps its input lock and hands on to `eanim`, whose
    // `releasing(55)` ends it. Breaking that chain would leave the input locked.
    level.closeUp("img45", from("img4", "click45"))
        .add(Drop{.item = 35, .on = "ekey", .effects = {play("ekey").once()}, .done = gateUnlocked})
        .add(RevealAnimation{"ekey", locked(21), {send("lock2", 2)}});
    // The gate swings as soon as the player steps back from its lock.
    level.scene("img4")
        .rebuild(gateUnlocked, {send("lock2", 2), play("edoor")})
        .add(ChainAnimation{"edoor", locked(18).unreleased(), "eanim"})
        .add(ExitAnimation{"eanim", releasing(55)});
}

// On a wall these prizes lie behind their shut hatches from the start.
void prizesOnWalls(Level& level) {
    // Each number belongs to the wall whose close-up uncovers it and whose picture changes by
    // `showing(2, ...)`: the bells behind `click42` on `img4` uncover 34, so 34 stands under
    // `img4`. Item 35 is uncovered too, but the mailbox has no `showing` and so no entry.
    level.scene("img1").add(CoveredPrizes{{4}});
    level.scene("img2").add(CoveredPrizes{{9}});
    level.scene("img3").add(CoveredPrizes{{20, 25, 26, 27, 28, 32, 33}});
    level.scene("img4").add(CoveredPrizes{{29, 34}});
}

}  // namespace

// The helpers only add rules, so the order of play follows from flags and items, not from these
// calls. No wall names `img3` as a neighbour; the way in is `click3` on `img1`.
Level level2() {
    Level level;
    level.wall("img1", {.left = "img4", .right = "img2"});
    level.wall("img2", {.left = "img1"});
    level.wall("img3", {.down = "img1"});
    level.wall("img4", {.right = "img1"});
    thingsLyingAbout(level);
    snowmanParts(level);
    snowmanToCabin(level);
    tree(level);
    forecast(level);
    horseshoesToMap(level);
    mapToGate(level);
    prizesOnWalls(level);
    return level;
}

}  // namespace levels
