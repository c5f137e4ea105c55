// The polar harbour: a penguin keeps the way to the hut, and the sleigh waits for its landing light.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// Puzzles hand control to one another through numbered hits: a drop, switch or wheel lock sets
// one, and a later hotspot or lock needs it. Many hits are named here, but others are dealt out in
// runs by slots(), switches() and the loops further down. The signal gear, for example, takes 15
// to 18, so signalsSet follows at 19. Check those runs as well as this list before using a number,
// because two puzzles sharing one hit would solve each other.
constexpr Flag shedOpen = hit(11);
constexpr Flag signalsSet = hit(19);
constexpr Flag crockOpen = hit(20);
constexpr Flag blockSplit = hit(21);
constexpr Flag dominoChestOpen = hit(27);
constexpr Flag lighthouseLit = hit(28);
constexpr Flag compassBoxOpen = hit(29);
constexpr Flag penguinFed = hit(30);
constexpr Flag seaCabinetOpen = hit(35);
constexpr Flag snowmanHasNose = hit(36);
constexpr Flag storeOpen = hit(39);
constexpr Flag logSawn = hit(40);
constexpr Flag kegOpen = hit(41);
constexpr Flag bellLockerOpen = hit(46);
constexpr Flag jarOpen = hit(52);
constexpr Flag pillowMoved = hit(53);
constexpr Flag bunkLockerOpen = hit(54);
constexpr Flag humbugCracked = hit(55);
constexpr Flag stoveLit = hit(56);
constexpr Flag caddyOpen = hit(57);
constexpr Flag wallCupboardOpen = hit(58);
constexpr Flag chartSeen = hit(59);
constexpr Flag seaChestOpen = hit(60);
constexpr Flag giftOpen = hit(69);
constexpr Flag hutOpen = hit(71);

// kFish is a place in the tray, not an item number: items 7, 12, 15, 16 and 17 all fill place 7.
// Adding or removing a fish changes kFishWanted and also the offset in find().
constexpr int kFish = 7, kFishWanted = 5;

// The five fish share one place in the tray, so later items lie four places below their number.
Item fish(int number, Here here = Here::current()) {
    // Passing here on hands item() the value made for the call to fish(). Left out, item() would
    // make its own inside this function.
    return item(number, here).fills(kFish).countedOn(countNum);
}
// Meant for items from 18 on, when fish 12, 15, 16 and 17 have used four numbers without a place
// of their own. A Drop names the place, while taken() and the itm pictures name the item: find(24)
// is tested with taken(24) but dropped as 20.
Item find(int number, Here here = Here::current()) {
    return item(number, here).fills(number - 4);
}

// Not every hotspot on img1 may use this. The lump of ice behind click7 is needed for the crate
// and its fish, so it has to be reachable before the penguin is fed.
Hotspot pastPenguin(Path clip) {
    return from("img1", std::move(clip)).needs(penguinFed);
}

// The room's switches only show clues, and start afresh on every visit.
SwitchSet clueSwitches(std::vector<Switch> all, SwitchSet::Action action) {
    // Losing the switches' state on leaving does not shut what they opened, since each wheel lock
    // that waits for them keeps a solved flag of its own.
    return {.switches = std::move(all), .action = action, .repeatable = true, .restored = false};
}

// Three lumps of ice thaw to fruit, and the fruit opens the crate.
void frozenFruit(Level& level) {
    // The number in taken() must be that of the item given inside, because it is what retires the
    // hotspot once nothing is left to fetch.
    level.closeUp("img5", from("img3", "click5").spentBy(taken(1))).add(item(1));
    level.closeUp("img6", from("img3", "click6").spentBy(taken(2))).add(item(2));
    level.closeUp("img7", from("img1", "click7").spentBy(taken(3))).add(item(3));
    // Items 1 to 3 go into ice1 to ice3 and set hits 5 to 7. The last of them, in whatever order,
    // plays all three clips, whose holders then give items 4 to 6. The clips start together and
    // have the same length, so the one locked() timing on ice1 covers them all.
    level.closeUp("img8", from("img2", "click8"))
        .add(DropSet{.on = "icehit",
                     .slots = slots("ice", 3, {.side = 1, .hit = 5}),
                     .full = {play("ice1"), play("ice2"), play("ice3")}})
        .add(ItemHolder{"ice1", locked(26), {item(4)}})
        .add(ItemHolder{"ice2", plain(26), {item(5)}})
        .add(ItemHolder{"ice3", plain(26), {item(6)}});

    // The set is kept in a variable because its isFull() is needed again for the wall. Fruit 4 to
    // 6 sets hits 8 to 10.
    const DropSet crate{.on = "apphit",
                        .slots = slots("app", 3, {.side = 4, .hit = 8}),
                        .full = {show("itm7"), send("door1", 2)}};
    level.closeUp("img9", from("img2", "click9")).add(crate).add(fish(7));
    // The wall has fruit pictures of its own, which must go too once the crate is full.
    level.scene("img2").rebuild(crate.isFull(), {hide("app", 1, 3)});
}

// Ship's gear from the shed and the igloos hoists the flags of the signal locker.
void signalFlags(Level& level) {
    level.scene("img2").add(OneShot{"dor1", shedOpen});
    level.scene("img3")
        .add(OneShot{"dor2", hit(12)})
        .add(OneShot{"dor3", hit(13)})
        .add(OneShot{"dor4", hit(14)});
    level.closeUp("img10", from("img2", "click10").spentBy(taken(8))).add(item(8));
    level.closeUp("img11", from("img3", "click11").spentBy(taken(9))).add(item(9));
    level.closeUp("img12", from("img3", "click12").spentBy(taken(10))).add(item(10));
    level.closeUp("img13", from("img3", "click13").spentBy(taken(11))).add(item(11));

    // Items 8 to 11 set hits 15 to 18. The wheels share this close-up with the gear but stay dead
    // until all four pieces hang, so knowing the code early does not help.
    const DropSet gear{.on = "symhit", .slots = slots("sym", 4, {.side = 8, .hit = 15})};
    level.closeUp("img14", from("img3", "click14"))
        .add(gear)
        .add(WheelLock{.pieces = "aol",
                       .targets = {2, 7, 2, 10, 5, 6, 6, 6},
                       .needs = gear.isFull(),
                       .solved = signalsSet,
                       .effects = uncover({12}, "lid")})
        .add(fish(12));
}

// The pick in the crock frees the fish in the block of ice.
void crockAndPick(Level& level) {
    // Fish 12 took a number but no new place, so from here items lie one place lower: 13 in place
    // 12, and 14 in place 13.
    level.closeUp("img47", from("img3", "click47").spentBy(taken(13))).add(item(13).fills(12));
    // The crock is opened from the tray, by viewing place 12, and not from a wall. Taking the pick
    // replaces the crock, which also closes this way in.
    level.closeUp("img15", Viewing{12})
        .add(OneShot{"pot1", crockOpen})
        .add(ItemHolder{"pot1", locked(21), {item(14).fills(13).replaces(12)}});
    // Place 13 is the pick, item 14. The frame in showing() is the one at which the holder's clip
    // ends, so a change to the length of the clip touches both numbers.
    level.closeUp("img16", from("img3", "click16").showing(21, blockSplit))
        .add(Drop{.item = 13, .on = "icecube", .effects = {play("icecube")}, .done = blockSplit})
        .add(ItemHolder{"icecube", locked(21), {fish(15)}});
}

// The dominoes and the lighthouse give away the last two fish, and five buy off the penguin.
void lastFish(Level& level) {
    // Five switches take hits 22 to 26, just below dominoChestOpen at 27. The same object supplies
    // the condition for the chest, which keeps the two in step.
    const SwitchSet dominoes = clueSwitches(switches("sd", 5, {.on = 22}), SwitchSet::Action::Step);
    level.closeUp("img17", from("img2", "click17")).add(dominoes);
    level.closeUp("img18", from("img3", "click18").showing(2, dominoChestOpen))
        .add(WheelLock{.pieces = "bol",
                       .targets = {7, 3, 2, 4, 5, 2, 8, 6, 2, 7},
                       .needs = dominoes.isComplete(),
                       .solved = dominoChestOpen,
                       .effects = uncover({16}, "lid")})
        .add(fish(16));

    // A set of one switch. The compass box can test lighthouseLit directly instead of asking the
    // set whether it is complete.
    level.closeUp("img19", from("img2", "click19"))
        .add(
            clueSwitches({{.clip = "ligt", .on = lighthouseLit, .control = "leg"}}, SwitchSet::Action::Step));
    level.closeUp("img20", from("img2", "click20").showing(2, compassBoxOpen))
        .add(WheelLock{.pieces = "col",
                       .targets = {8, 6, 7, 5, 4},
                       .needs = lighthouseLit,
                       .solved = compassBoxOpen,
                       .effects = uncover({17}, "lid")})
        .add(fish(17));

    // With four fish the drop is refused, and with the fifth it is accepted. The count is then
    // cleared, as the whole catch goes in one drop, and penguinFed opens the hotspots made by
    // pastPenguin().
    level.scene("img1")
        .add(Drop{.item = kFish,
                  .on = "penq",
                  .needs = countNum.reached(kFishWanted),
                  .effects = {play("penq"), countNum.clear().once()},
                  .done = penguinFed})
        .add(InputLockAnimation{"penq", locked(35)});
}

// Three points of the star are won with the peep-show, a carrot and two drumsticks.
void peepShowAndToys(Level& level) {
    // Steps 2, 3 and 4 each set a hit, 32 to 34, and the count wraps at 5, so a player who misses
    // a picture can go round again. The cabinet's wheels wait for isComplete().
    const StepCounter peepShow{.clip = "st1",
                               .passes = {{2, hit(32)}, {3, hit(33)}, {4, hit(34)}},
                               .companion = "st2",
                               .wrapsAt = 5,
                               .tapped = hit(31),
                               .restored = false};
    level.closeUp("img21", pastPenguin("click21")).add(peepShow);
    level.closeUp("img22", from("img3", "click22").showing(2, seaCabinetOpen))
        .add(WheelLock{.pieces = "dol",
                       .targets = {4, 3, 5, 6, 3, 4, 5, 6, 4, 3, 6, 5, 6, 3, 5, 4},
                       .needs = peepShow.isComplete(),
                       .solved = seaCabinetOpen,
                       .effects = uncover({18}, "lid")})
        .add(find(18));

    level.closeUp("img23", pastPenguin("click23")).add(find(19));
    // Place 15 is item 19, from the close-up just above.
    level.closeUp("img24", from("img2", "click24").showing(14, snowmanHasNose))
        .add(Drop{.item = 15, .on = "snow1", .effects = {play("snow1")}, .done = snowmanHasNose})
        .add(ItemHolder{"snow1", locked(14), {find(20)}});

    level.closeUp("img25", pastPenguin("click25").spentBy(taken(21))).add(find(21));
    level.closeUp("img26", pastPenguin("click26").spentBy(taken(22))).add(find(22));
    // Items 21 and 22 lie in places 17 and 18, so the slots count from side 17 and set hits 37 and
    // 38. With both in, the cap plays and gives up item 23.
    level.closeUp("img27", from("img2", "click27"))
        .add(DropSet{.on = "toy", .slots = slots("stick", 2, {.side = 17, .hit = 37}), .full = {play("cap")}})
        .add(ItemHolder{"cap", plain(11), {find(23)}});
}

// The other two lie behind things to count: sawn rounds of wood, and strokes of the bells.
void sawAndBells(Level& level) {
    // This door is a part of the wall and not a hotspot, so it names penguinFed itself.
    level.scene("img1").add(OneShot{"dor6", storeOpen, penguinFed});
    level.closeUp("img28", pastPenguin("click28").spentBy(taken(24))).add(find(24));
    // Place 20 is item 24. The keg below waits for logSawn, so the rounds have to be cut before
    // its wheels count.
    level.closeUp("img29", pastPenguin("click29").showing(47, logSawn))
        .add(Drop{.item = 20, .on = "wood", .effects = {play("wood")}, .done = logSawn})
        .add(InputLockAnimation{"wood", locked(47)});
    level.closeUp("img30", from("img2", "click30").showing(2, kegOpen))
        .add(WheelLock{.pieces = "fol",
                       .targets = {4, 3, 6, 5},
                       .needs = logSawn,
                       .solved = kegOpen,
                       .effects = uncover({25}, "lid")})
        .add(find(25));

    // The bells take hits 42 to 45. Each has a lock as long as its own clip, from 61 to 106
    // frames, which keeps the strokes of one bell from running into the next.
    const SwitchSet bells = clueSwitches(switches("bell", 4, {.on = 42}), SwitchSet::Action::Play);
    level.closeUp("img48", pastPenguin("click48"))
        .add(bells)
        .add(InputLockAnimation{"bell1", locked(75)})
        .add(InputLockAnimation{"bell2", locked(106)})
        .add(InputLockAnimation{"bell3", locked(91)})
        .add(InputLockAnimation{"bell4", locked(61)});
    level.closeUp("img31", pastPenguin("click31").showing(2, bellLockerOpen))
        .add(WheelLock{.pieces = "gol",
                       .targets = {6, 8, 7, 5},
                       .needs = bells.isComplete(),
                       .solved = bellLockerOpen,
                       .effects = uncover({26}, "lid")})
        .add(find(26));
}

// `room1` is the hut's shut door, `room2` the one that swings. Each point of its star lights a lamp.
void hutDoor(Level& level) {
    // Hits 47 to 51 are set by the loop below, as 46 plus the number of the point.
    const When starWhole = hits(47, 51);
    const Effect swingOpen = when(starWhole, {hide("room1"), show("room2"), play("room2")});
    // The swinging clip sets hutOpen when it ends. From then on click32 leads straight to img4 and
    // skips the door.
    Scene& door = level.closeUp("img32", pastPenguin("click32").divertedBy(hutOpen, "img4"))
                      .add(FlagSetter{"room2", plain(7), hutOpen})
                      .add(Hotspot{"click03", "img4"});
    int number = 0;
    // These are tray places, for items 18, 20, 23, 25 and 26. Their order decides which point each
    // one fills: place 14 goes to tri1 with hit 47, and place 22 to tri5 with hit 51.
    for (const int piece : {14, 16, 19, 21, 22}) {
        // The count goes up here, before the hit and the lamp are worked out from it, so this line
        // must stay first in the loop.
        const Path point = Path("room1.tri") + ++number;
        const Flag placed = hit(46 + number);
        // The hit is set ahead of swingOpen in the list, so that the test for a whole star counts
        // the point just dropped, whichever comes last.
        door.add(Drop{.item = piece,
                      .on = "room1",
                      .effects = {play(point), set(placed), swingOpen},
                      .done = placed})
            .add(RevealAnimation{point, plain(4), {send(Path("tr") + number, 2)}});
    }
    // A copy sets no flags, and the player may have left while the door was still swinging.
    level.scene("img1").rebuild(starWhole, {set(hutOpen)});
}

// Seven pieces of a jigsaw are hidden in the hut, and its chart leads to an eighth outside.
void jigsawPieces(Level& level) {
    level.scene("img4").add(OneShot{"dooor1", bunkLockerOpen}).add(OneShot{"dooor2", wallCupboardOpen});
    level.closeUp("img33", from("img4", "click33"))
        .add(OneShot{"chadi", jarOpen})
        .add(ItemHolder{"chadi", twoFrames(), {find(27)}});
    level.closeUp("img34", from("img4", "click34").showing(7, pillowMoved))
        .add(OneShot{"pillo", pillowMoved})
        .add(ItemHolder{"pillo", plain(6), {find(28)}});
    level.closeUp("img36", from("img4", "click36").spentBy(taken(30))).add(find(30));
    // Place 26 is item 30, from img36. It is a tool and not a piece of the jigsaw, as is item 32
    // in place 28, which lights the stove.
    level.closeUp("img35", from("img4", "click35").showing(9, humbugCracked))
        .add(Drop{.item = 26, .on = "mutai", .effects = {play("mutai")}, .done = humbugCracked})
        .add(ItemHolder{"mutai", plain(9), {find(29)}});
    level.closeUp("img37", from("img4", "click37").spentBy(taken(31))).add(find(31));
    level.closeUp("img41", from("img4", "click41").spentBy(taken(34))).add(find(34));
    level.closeUp("img44", from("img4", "click44").spentBy(taken(36))).add(find(36));

    level.closeUp("img38", from("img4", "click38").spentBy(taken(32))).add(find(32));
    level.closeUp("img39", from("img4", "click39"))
        .add(Drop{.item = 28, .on = "fire1", .effects = {play("fire1")}, .done = stoveLit});
    level.closeUp("img40", from("img4", "click40").showing(2, caddyOpen))
        .add(WheelLock{.pieces = "hol",
                       .targets = {5, 6, 4},
                       .needs = stoveLit,
                       .solved = caddyOpen,
                       .effects = uncover({33}, "lid")})
        .add(find(33));

    // Looking at the chart is enough to set chartSeen. The chest it serves stands on img1, so the
    // player has to go back out.
    level.closeUp("img42", from("img4", "click42")).add(ClueScene{chartSeen});
    level.closeUp("img43", pastPenguin("click43").showing(2, seaChestOpen))
        .add(WheelLock{.pieces = "jol",
                       .targets = {6, 7, 5, 8, 4, 3},
                       .needs = chartSeen,
                       .solved = seaChestOpen,
                       .effects = uncover({35}, "lid")})
        .add(find(35));
}

// The jigsaw gives a key, the key a lantern, and the lantern clears the sleigh for take-off.
void takeOff(Level& level) {
    // The slots are filled in the loop because the places have gaps, where slots() counts straight
    // on.
    DropSet jigsaw{.on = "pichit", .full = uncover({37}, "lid"), .parts = DropSet::Parts::ShowFrame2};
    int number = 0;
    // Places 26 and 28 are left out, being the tools. Place 23 becomes pic1 with hit 61 and place
    // 32 pic8 with hit 68, which leaves 69 for giftOpen.
    for (const int piece : {23, 24, 25, 27, 29, 30, 31, 32}) {
        ++number;
        jigsaw.slots.push_back({piece, Path("pic") + number, hit(60 + number)});
    }
    // isFull() has to be asked after the loop, when the set knows its eight slots.
    level.closeUp("img45", from("img4", "click45").showing(2, jigsaw.isFull())).add(jigsaw).add(find(37));
    level.closeUp("img46", from("img4", "click46"))
        .add(Drop{.item = 33, .on = "giftbox", .effects = {play("giftbox")}, .done = giftOpen})
        .add(ItemHolder{"giftbox", plain(10), {find(38)}});

    // Each clip starts the next, from eanim through edoor to santa, which ends the level. The
    // input lock of the first is left unreleased and given back by the last, so no tap can break
    // in between.
    level.scene("img3")
        .add(Drop{.item = 34, .on = "eanim", .effects = {play("eanim")}})
        .add(ChainAnimation{"eanim", locked(20).unreleased(), "edoor"})
        .add(ChainAnimation{"edoor", plain(10), "santa"})
        .add(ExitAnimation{"santa", releasing(50)});
}

// Seen from the walls, these prizes lie under their shut lids all along.
void prizesUnderLids(Level& level) {
    // The pictures go by item number, not by tray place, and each vanishes from the wall once its
    // prize is taken.
    const auto lieOn = [&](const char* wall, std::initializer_list<int> prizes) {
        for (const int prize : prizes) level.scene(wall).rebuild(!taken(prize), {show(Path("itm") + prize)});
    };
    // Each prize is listed under the wall from which its close-up is opened. Moving a lock to
    // another wall means moving its number here.
    lieOn("img1", {26, 35});
    lieOn("img2", {7, 17, 25});
    lieOn("img3", {16, 18});
    lieOn("img4", {33, 37});
}

}  // namespace

Level level8() {
    // countNum must be handed over here, since the fish count on it and the penguin reads it.
    Level level({.startWall = "img2", .counters = {countNum}});
    level.wall("img1", {.right = "img2"});
    level.wall("img2", {.left = "img1", .right = "img3"});
    level.wall("img3", {.left = "img2"});
    // img4 has no neighbour to the side. It is entered through the hut door and left by going down
    // to img1.
    level.wall("img4", {.down = "img1"});
    frozenFruit(level);
    signalFlags(level);
    crockAndPick(level);
    lastFish(level);
    peepShowAndToys(level);
    sawAndBells(level);
    hutDoor(level);
    jigsawPieces(level);
    takeOff(level);
    prizesUnderLids(level);
    return level;
}

}  // namespace levels
