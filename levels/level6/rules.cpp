// The Easter garden: hungry rabbits, a gate to the greenhouse, and a padlock on the door to the meadow.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// The numbers skipped between these flags are in use too: 4 to 11 by `vegetablePulled` and
// `rabbitFed`, 28 and 29 by `toadstoolWatered`, 55 to 58 by `holeDug`, and others by the slots and
// switches below, which are given their first number. A new flag must stay clear of them all.
constexpr Flag troughOpen = hit(20);
constexpr Flag bootLanded = hit(21);
constexpr Flag fishFed = hit(23);
constexpr Flag stumpUnlocked = hit(24);
constexpr Flag notesSeen = hit(25);
constexpr Flag shedOpen = hit(26);
constexpr Flag bugHotelOpen = hit(27);
constexpr Flag ringInBloom = hit(38);
constexpr Flag gateOpen = hit(39);
constexpr Flag firstSackOpen = hit(40);
constexpr Flag secondSackOpen = hit(41);
constexpr Flag millstoneRolled = hit(45);
constexpr Flag hiveOpen = hit(52);
constexpr Flag trailSeen = hit(53);
constexpr Flag lockerOpen = hit(54);
constexpr Flag cloversSeen = hit(63);
constexpr Flag birdhouseOpen = hit(64);
constexpr Flag crateOpen = hit(65);
constexpr Flag giftOpened = hit(66);
constexpr Flag cardSeen = hit(67);
constexpr Flag padlockOpen = hit(68);

// Takes 1 to 4, giving hits 4 to 7. A 5 would give hit 8, which is already `rabbitFed(1)`.
constexpr Flag vegetablePulled(int number) {
    return hit(3 + number);
}
constexpr Flag rabbitFed(int number) {
    return hit(7 + number);
}
constexpr Flag toadstoolWatered(int number) {
    return hit(27 + number);
}
constexpr Flag holeDug(int number) {
    return hit(54 + number);
}

// Four vegetables buy four eggs from the rabbits.
void vegetablesForEggs(Level& level) {
    Scene& rabbits = level.closeUp("img8", from("img1", "click8"));
    for (int k = 1; k <= 4; ++k) {
        const Path vegetable = Path("veg") + k, rabbit = Path("rab") + k;
        // Beds 1 and 2 are on `img1`, 3 and 4 on `img2`. For k = 3 the hotspot is `click6`, the
        // close-up `img6` and the vegetable item 3, for which the third rabbit gives item 7.
        const Hotspot bed = from(k <= 2 ? "img1" : "img2", Path("click") + (3 + k));
        level.closeUp(Path("img") + (3 + k), bed.showing(2, vegetablePulled(k)))
            .add(OneShot{vegetable, vegetablePulled(k)})
            .add(ItemHolder{vegetable, twoFrames(), {item(k)}});
        rabbits.add(Drop{.item = k, .on = "rabhit", .effects = {play(rabbit)}, .done = rabbitFed(k)})
            .add(ItemHolder{rabbit, locked(15), {item(4 + k)}});
    }
}

// Set in their cups and painted, the eggs show the stone trough's code.
void paintedEggs(Level& level) {
    looseItem(level, "img2", 11, item(9));
    looseItem(level, "img2", 12, item(10));
    looseItem(level, "img1", 13, item(11));
    looseItem(level, "img1", 14, item(12));

    const DropSet eggs{.on = "egghit", .slots = slots("egg", 4, {.side = 5, .hit = 12})};
    // The paints, items 9 to 12, go on the same target and the same `egg` clips as the eggs.
    // Waiting for `eggs.isFull()` keeps the two sets apart, so that no paint is used on an empty
    // cup, and `ShowFrame2` marks a painted egg on a clip that is already showing.
    const DropSet paints{.on = "egghit",
                         .slots = slots("egg", 4, {.side = 9, .hit = 16}),
                         .needs = eggs.isFull(),
                         .parts = DropSet::Parts::ShowFrame2};
    level.closeUp("img9", from("img2", "click9")).add(eggs).add(paints);

    level.closeUp("img10", from("img2", "click10"))
        .add(WheelLock{.pieces = "aol",
                       .targets = {2, 4, 2, 4},
                       .needs = paints.isFull(),
                       .solved = troughOpen,
                       .effects = {play("stone1")}})
        .add(ItemHolder{"stone1", plain(6), {item(13)}});
}

// The net lands a boot, the worm in it buys the fish's key, and the key opens the stump.
void pondToNotes(Level& level) {
    // Until the boot is landed, `anim1` loops between frames 2 and 65. The drop starts it at 66,
    // beyond the frame that sends it back, so it can run on to 72, where the holder offers item
    // 14.
    level.closeUp("img22", from("img1", "click22").showing(2, bootLanded).spentBy(taken(14)))
        .onFrame("anim1", 65, {play(itself, 2)})  // The boot bobs until it is landed.
        .add(Drop{.item = 13, .on = "water", .effects = {play("anim1", 66)}, .done = bootLanded})
        .add(ItemHolder{"anim1", plain(72), {item(14)}});
    level.closeUp("img23", Viewing{14}).add(item(15).replaces(14));

    level.closeUp("img24", from("img1", "click24"))
        .add(Drop{.item = 15, .on = "fishtank", .effects = {play("fishtank")}, .done = fishFed})
        .add(ItemHolder{"fishtank", locked(31), {item(16)}});

    level.closeUp("img21", from("img1", "click21").showing(16, stumpUnlocked))
        .add(Drop{.item = 16, .on = "wood", .effects = {play("wood")}, .done = stumpUnlocked})
        .add(ItemHolder{"wood", locked(16), {item(17)}});
    // Viewing the notes sets `notesSeen`, which both locks in `wateringCans` need, so a guessed
    // code opens neither.
    level.closeUp("img25", Viewing{17}).add(ClueScene{notesSeen});
}

// The gardener's notes give two codes, for a watering can each, and are kept until both cans are taken.
void wateringCans(Level& level) {
    // The cans may be taken in either order. With 18 taken and 19 not, this is false and the
    // notes, item 17, stay; the second can makes it true, whichever it is. Hence both items carry
    // the same condition.
    const When bothCans = allTaken(18, 19);
    level.closeUp("img26", from("img1", "click26"))
        .add(WheelLock{.pieces = "bol",
                       .targets = {7, 4, 9},
                       .needs = notesSeen,
                       .solved = shedOpen,
                       .effects = {hide("bol", 1, 3), play("door1")}})
        .add(ItemHolder{"door1", plain(10), {item(18).replaces(17, bothCans)}});
    level.closeUp("img28", from("img1", "click28"))
        .add(WheelLock{.pieces = "col",
                       .targets = {6, 9, 8, 4},
                       .needs = notesSeen,
                       .solved = bugHotelOpen,
                       .effects = {show("itm19"), send("hotelDoor", 2)}})
        .add(item(19).replaces(17, bothCans));
}

// Watered toadstools bear eight stars, and the ring that they fill blooms with the gate's code.
void starsToGate(Level& level) {
    // k = 1 gives `img29`, `mush1` and items 20 to 23; k = 2 gives `img30`, `mush2` and items 24
    // to 27. Either can will do for either toadstool, and `needs` refuses to water the same one
    // twice.
    for (int k = 1; k <= 2; ++k) {
        const Path toadstool = Path("mush") + k;
        level.closeUp(Path("img") + (28 + k), from("img2", Path("click") + (28 + k)))
            .add(Drop{.item = {18, 19},
                      .on = toadstool,
                      .needs = !toadstoolWatered(k),
                      .effects = {play(toadstool)},
                      .done = toadstoolWatered(k)})
            .add(ItemHolder{toadstool, locked(16), items(16 + 4 * k, 19 + 4 * k)});
    }

    // The eight slots take items 20 to 27, the full yield of the loop above, so a change to its
    // item numbers must be made here too.
    const DropSet stars{.on = "ring1", .slots = slots("ring1.star", 8, {.side = 20, .hit = 30})};
    level.closeUp("img31", from("img1", "click31"))
        .add(stars)
        .add(ClueClip{"ring2", ringInBloom, stars.isFull(), {play("ring1")}});

    level.closeUp("img32", from("img2", "click32").showing(2, gateOpen).divertedBy(gateOpen, "img3"))
        .add(WheelLock{.pieces = "dol",
                       .targets = {2, 4, 3, 2, 4, 5, 3, 5},
                       .needs = ringInBloom,
                       .solved = gateOpen,
                       .effects = {send("lock1", 2)}});
}

// Two bulbs lie in the greenhouse's sacks. Its bottles measure out the code for the third.
void bulbs(Level& level) {
    level.closeUp("img33", from("img3", "click33").showing(4, firstSackOpen))
        .add(OneShot{"bag1", firstSackOpen})
        .add(ItemHolder{"bag1", plain(4), {item(28)}});
    level.closeUp("img34", from("img3", "click34").showing(4, secondSackOpen))
        .add(OneShot{"bag2", secondSackOpen})
        .add(ItemHolder{"bag2", plain(3), {item(29)}});

    for (int k = 1; k <= 3; ++k) looseItem(level, "img3", 34 + k, item(30 + k));
    const DropSet bottles{.on = "bothit", .slots = slots("bot", 3, {.side = 31, .hit = 42})};
    level.closeUp("img38", from("img3", "click38")).add(bottles);
    // This lock reads the set that was added to `img38`, so all three bottles must be in place in
    // the greenhouse before the code works here.
    level.closeUp("img39", from("img2", "click39"))
        .add(WheelLock{.pieces = "fol",
                       .targets = {4, 2, 5},
                       .needs = bottles.isFull(),
                       .solved = millstoneRolled,
                       .effects = {play("stone3"), hide("fol", 1, 3)}})
        .add(ItemHolder{"stone3", plain(7), {item(30)}});
}

// The bulbs' tulips open the hive, and the bee's trail in it opens the locker with the spade.
void tulipsToSpade(Level& level) {
    // Items 28 and 29 come from the sacks and 30 from behind the millstone, so the pots can't be
    // completed until all of `bulbs` has been played.
    const SwitchSet pots{.switches = switches("st", 3, {.on = 46, .filled = 49}), .filledBy = {28, 29, 30}};
    level.closeUp("img40", from("img2", "click40")).add(pots);
    level.closeUp("img41", from("img1", "click41").showing(2, hiveOpen))
        .add(WheelLock{.pieces = "gol",
                       .targets = {2, 3, 5},
                       .needs = pots.isComplete(),
                       .solved = hiveOpen,
                       .effects = {show("itm34"), send("hiveDoor", 2)}})
        .add(item(34));
    // Seen from the garden, the map lies behind the hive's door all along.
    level.scene("img1").rebuild(!taken(34), {show("itm34")});

    level.closeUp("img42", Viewing{34}).add(ClueScene{trailSeen});
    // The map, item 34, is spent only by solving this lock, so until then it can be viewed again
    // for the code.
    level.closeUp("img43", from("img3", "click43"))
        .add(WheelLock{.pieces = "hol",
                       .targets = {3, 4, 6, 2, 5, 7},
                       .needs = trailSeen,
                       .solved = lockerOpen,
                       .effects = {show("itm35"), spend(34), hide("puz"), play("puz1")}})
        .add(item(35));
}

// The spade turns up four jewels, which open the seed cabinet.
void buriedJewels(Level& level) {
    Scene& plot = level.closeUp("img45", from("img1", "click45"));
    for (int k = 1; k <= 4; ++k) {
        const Path place = Path("lot") + k, spade = Path("sp") + k;
        // Each hole has its own drop, but `spent` names all four flags, so the spade is kept until
        // the last hole, in whatever order they are dug. `needs` keeps a hole from being dug
        // twice. When the spade's clip ends, `RevealAnimation` sends the plot to frame 2, where
        // the holder offers the jewel: item 36 for the first hole, 39 for the fourth.
        plot.add(Drop{.item = 35,
                      .on = place,
                      .needs = !holeDug(k),
                      .effects = {play(spade)},
                      .done = holeDug(k),
                      .spent = {holeDug(1), holeDug(2), holeDug(3), holeDug(4)},
                      .chain = "digging"})
            .add(RevealAnimation{spade, plain(8), {send(place, 2)}})
            .add(ItemHolder{place, twoFrames(), {item(35 + k)}});
    }

    level.closeUp("img46", from("img3", "click46"))
        .add(DropSet{.on = "daihit",
                     .slots = slots("dai", 4, {.side = 36, .hit = 59}),
                     .full = {hide("daihit"), hide("dai", 1, 4), play("dor1")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(ItemHolder{"dor1", plain(10), {item(40)}});
    level.closeUp("img47", Viewing{40}).add(ClueScene{cloversSeen});
}

// Scissors from the birdhouse open the gift from the crate, whose card has the padlock's code.
void giftToMeadow(Level& level) {
    level.closeUp("img48", from("img1", "click48"))
        .add(WheelLock{.pieces = "kol",
                       .targets = {1, 2, 2, 1},
                       .needs = cloversSeen,
                       .solved = birdhouseOpen,
                       .effects = {show("itm41"), spend(40), send("birdDoor", 2)}})
        .add(item(41));
    // Of the level's locks only this one has no `needs`, so it can be solved as soon as the
    // greenhouse is reached. The gift from it still stays shut until the scissors, item 41, are
    // found.
    level.closeUp("img44", from("img3", "click44"))
        .add(WheelLock{.pieces = "rol",
                       .targets = {8, 9, 9},
                       .solved = crateOpen,
                       .effects = {show("itm42"), send("crateLid", 2)}})
        .add(item(42));

    level.closeUp("img49", Viewing{42})
        .add(Drop{.item = 41, .on = "giftbox", .effects = {play("giftbox")}, .done = giftOpened})
        .add(ItemHolder{"giftbox", locked(32), {item(43).replaces(42)}});
    level.closeUp("img50", Viewing{43}).add(ClueScene{cardSeen});
    // The garden wall reads `padlockOpen` when it is rebuilt, and then starts `eanim` at 51, past
    // frame 50, which would send it back to 2.
    level.closeUp("img51", from("img1", "click51"))
        .add(WheelLock{.pieces = "sol",
                       .targets = {10, 3, 7, 5},
                       .needs = cardSeen,
                       .solved = padlockOpen,
                       .effects = {send("lock2", 2), spend(43)}});

    // The Easter bunny fidgets by the door, and leads the way out once the player is back to see it.
    level.scene("img1")
        .onFrame("eanim", 50, {play(itself, 2)})
        .rebuild(padlockOpen, {play("eanim", 51)})
        .add(ExitAnimation{.clip = "eanim", .timing = locked(150).lockingAt(51), .stopsSounds = false});
}

}  // namespace

// The chapters hand over to one another through item numbers and flags. For example, `paintedEggs`
// yields item 13, which `pondToNotes` drops in the water, and `buriedJewels` sets `cloversSeen`,
// which `giftToMeadow` needs. Renumbering an item in one chapter therefore means changing the
// chapter that uses it.
Level level6() {
    Level level({.startWall = "img2"});
    level.wall("img1", {.down = "img2"});
    level.wall("img2", {.down = "img1"});
    // Neither of the other walls leads here. The way in is the hotspot `click32`, once `gateOpen`
    // diverts it from its close-up.
    level.wall("img3", {.down = "img2"});
    vegetablesForEggs(level);
    paintedEggs(level);
    pondToNotes(level);
    wateringCans(level);
    starsToGate(level);
    bulbs(level);
    tulipsToSpade(level);
    buriedJewels(level);
    giftToMeadow(level);
    return level;
}

}  // namespace levels
