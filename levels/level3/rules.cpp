// The glacier: up from a frozen shore, through an ice cave, to the rocket that waits on the summit.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr Flag yellowFound = hit(4);
constexpr Flag blueFound = hit(5);
constexpr Flag violetFound = hit(6);
constexpr Flag redFound = hit(7);
constexpr Flag yellowLit = hit(9);
constexpr Flag violetLit = hit(10);
constexpr Flag redLit = hit(11);
constexpr Flag blueLit = hit(12);
constexpr Flag greenLit = hit(13);
constexpr Flag cofferOpen = hit(15);
constexpr Flag lineTied = hit(16);
constexpr Flag hookBaited = hit(17);
constexpr Flag iglooOpen = hit(18);
constexpr Flag iceBroken = hit(19);
constexpr Flag skySeen = hit(20);
constexpr Flag chestOpen = hit(21);
constexpr Flag boxWound = hit(22);
constexpr Flag dollOpened = hit(23);
constexpr Flag fireLit = hit(24);
constexpr Flag potThawed = hit(25);
constexpr Flag potSeen = hit(26);
constexpr Flag caskOpen = hit(27);
constexpr Flag chartUnfolded = hit(30);
constexpr Flag lockerOpen = hit(31);
constexpr Flag logOpened = hit(34);
constexpr Flag cargoOpen = hit(35);
constexpr Flag launched = hit(45);

// Four crystals lie under stones, and one in the summit's snow.
void crystals(Level& level) {
    level.closeUp("img19", from("img2", "click19").showing(5, yellowFound))
        .add(OneShot{"stone1", yellowFound})
        .add(item(1));
    level.closeUp("img20", from("img3", "click20").spentBy(taken(2))).add(item(2));
    level.closeUp("img14", from("img1", "click14").showing(8, blueFound))
        .add(OneShot{"stone2", blueFound})
        .add(item(3));
    level.closeUp("img13", from("img1", "click13").showing(9, redFound))
        .add(OneShot{"stone4", redFound})
        .add(item(4));
    level.closeUp("img12", from("img2", "click12").showing(2, violetFound))
        .add(OneShot{"stone3", violetFound})
        .add(item(5));
}

// The beam is a clip of its own, which starts as the beacon shows it and runs on after the beacon rests.
Effect lightUp(Path beacon, Path beam, int beamEnd) {
    const Effect start = play(beacon);
    return start.restoredBy(start.whenDone() + Effects{send(beacon / beam, beamEnd)});
}

// Each crystal lights a beacon, and each beacon shows one picture of the coffer's code.
void beacons(Level& level) {
    level.closeUp("img4", from("img1", "click4"))
        .add(Drop{.item = 1, .on = "under1", .effects = {play("under1")}, .done = yellowLit})
        .add(InputLockAnimation{"under1", locked(50)});
    level.closeUp("img5", from("img1", "click5"))
        .add(Drop{.item = 5, .on = "under2", .effects = {play("under2")}, .done = violetLit})
        .add(InputLockAnimation{"under2", locked(53)});
    level.closeUp("img6", from("img1", "click6"))
        .add(Drop{.item = 4, .on = "under3", .effects = {lightUp("under3", "red", 58)}, .done = redLit});
    level.closeUp("img7", from("img2", "click7"))
        .add(Drop{.item = 3, .on = "under4", .effects = {lightUp("under4", "blue", 55)}, .done = blueLit});
    level.closeUp("img10", from("img2", "click10"))
        .add(Drop{.item = 2, .on = "under5", .effects = {lightUp("under5", "green", 40)}, .done = greenLit});

    level.closeUp("img21", from("img2", "click21").showing(2, cofferOpen))
        .add(WheelLock{.pieces = "aol",
                       .targets = {4, 9, 3, 6, 8},
                       .needs = {yellowLit, violetLit, redLit, blueLit, greenLit},
                       .solved = cofferOpen,
                       .effects = {play("cofferHatch"), show("itm7")}})
        .add(item(7));
}

// The coffer's line and a fish lure the penguin off the igloo's key. The way out needs none of this.
void penguin(Level& level) {
    level.closeUp("img8", from("img2", "click8").spentBy(taken(6))).add(item(6));

    const DropSet rod{.on = "fishit",
                      .slots = {{7, "tred", lineTied}, {6, "fish", hookBaited}},
                      .full = {play("penq").restoredBy({send("penq", 15), hide("fish")})},
                      .order = DropSet::Order::Strict};
    level.closeUp("img11", from("img3", "click11"))
        .add(rod)
        .add(ItemHolder{"penq", plain(15), {item(8)}})
        .onFrame("penq", 8, {hide("fish")});

    // Seen from afar, the key lies beside the holder and not in it.
    level.scene("img3")
        .restore(rod.isFull(), {hide("penq"), show("fedPenguin"), show("itm8")})
        .rebuild(taken(8), {hide("itm8")})
        .add(Drop{.item = 8, .on = "door", .effects = {play("door")}, .done = iglooOpen});
}

// A winder out of the ice opens the music box out of the chest. In it is a doll, and in her are matches.
void matches(Level& level) {
    level.closeUp("img22", from("img3", "click22").spentBy(taken(9))).add(item(9));
    level.closeUp("img9", from("img2", "click9").spentBy(taken(10))).add(item(10));
    level.closeUp("img25", Viewing{9})
        .add(Drop{.item = 10,
                  .on = "itm11",
                  .effects = {hide("wholeBlock"), show("ice"), play("ice")},
                  .done = iceBroken})
        .add(item(11).needs(iceBroken).replaces(9));

    level.closeUp("img16", from("img3", "click16")).add(ClueScene{skySeen});
    level.closeUp("img17", from("img1", "click17").showing(2, chestOpen))
        .add(WheelLock{.pieces = "bol",
                       .targets = {3, 4, 6},
                       .needs = skySeen,
                       .solved = chestOpen,
                       .effects = {play("chestLid"), show("itm12")}})
        .add(item(12));

    level.closeUp("img26", Viewing{12})
        .add(Drop{.item = 11,
                  .on = "jukehit",
                  .effects = {play("clockwork"), show("itm13"), play("itm13")},
                  .done = boxWound})
        .add(item(13).needs(boxWound).replaces(12));
    level.closeUp("img23", Viewing{13})
        .add(OneShot{"juke", dollOpened})
        .add(ItemHolder{"juke", locked(23), {item(14).replaces(13)}});
}

// The matches thaw the pot, whose bottom shows how to open the cask with the first star.
void potToCask(Level& level) {
    // The drop itself locks, or leaving at once would waste the matches. Frame 2 cannot: anim1 rests there.
    level.closeUp("img27", from("img2", "click27"))
        .add(Drop{.item = 14,
                  .on = "pot",
                  .effects = {lockInput(), play("anim1").restsAt(2), play("thaw")},
                  .done = fireLit})
        .add(FlagSetter{"anim1", locked(143).lockingAt(10), potThawed})
        .onFrame("anim1", 143, {send(itself, 2)})
        .onTap("pot", {when(potThawed, {goTo("img24"), set(potSeen)})});
    level.closeUp("img24");

    level.closeUp("img30", from("img1", "click30").showing(2, caskOpen))
        .add(WheelLock{.pieces = "col",
                       .targets = {3, 5, 6},
                       .needs = potSeen,
                       .solved = caskOpen,
                       .effects = {play("caskHatch"), show("itm15"), show("itm22")}})
        .add(item(15))
        .add(item(22));
}

// The cask's logbook opens the cargo. Its three presents are hats, for which the snowmen give a star.
void logbookToSnowmen(Level& level) {
    level.closeUp("img37", Viewing{22}).add(ClueClip{"pap1", logOpened});
    level.closeUp("img36", from("img3", "click36"))
        .add(WheelLock{.pieces = "fol",
                       .targets = {1, 3, 2, 4},
                       .needs = logOpened,
                       .solved = cargoOpen,
                       .effects = {play("cargoHatch"), show("itm", 23, 25), spend(22)}})
        .add(items(23, 25));

    for (int gift = 1; gift <= 3; ++gift) {
        level.closeUp(Path("img") + (37 + gift), Viewing{22 + gift})
            .add(OneShot{Path("gift") + gift, hit(35 + gift)})
            .add(item(25 + gift).replaces(22 + gift));
    }

    level.closeUp("img28", from("img3", "click28"))
        .add(DropSet{.on = "hitit",
                     .slots = slots("het", 3, {.side = 26, .hit = 39}),
                     .full = {play("plinthHatch"), show("itm29")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(item(29));
}

// Two fossils win a tide chart, the chart two planets, and the planets a star.
void fossilsToOrrery(Level& level) {
    level.closeUp("img18", from("img2", "click18").spentBy(taken(16))).add(item(16));
    level.closeUp("img32", from("img3", "click32").spentBy(taken(17))).add(item(17));
    level.closeUp("img31", from("img1", "click31"))
        .add(DropSet{.on = "sthit",
                     .slots = slots("st", 2, {.side = 16, .hit = 28}),
                     .full = {play("stoneHatch"), show("itm18")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(item(18));

    level.closeUp("img33", Viewing{18}).add(ClueClip{"pap", chartUnfolded});
    level.closeUp("img34", from("img2", "click34").showing(2, lockerOpen))
        .add(WheelLock{.pieces = "dol",
                       .targets = {11, 8, 11, 6},
                       .needs = chartUnfolded,
                       .solved = lockerOpen,
                       .effects = {play("lockerHatch"), show("itm", 19, 20), spend(18)}})
        .add(items(19, 20));

    level.closeUp("img35", from("img2", "click35"))
        .add(DropSet{.on = "ball",
                     .slots = slots("ball", 2, {.side = 19, .hit = 32}),
                     .full = {play("orreryHatch"), show("itm21")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(item(21));
}

// The three stars free the plunger's handle; the pilot jumps aboard, and the rocket leaves.
void starsToLaunch(Level& level) {
    const DropSet shrine{.on = "starhit",
                         .slots = {{15, "star1", hit(42)}, {21, "star2", hit(43)}, {29, "star3", hit(44)}},
                         .full = {play("shrineHatch"), show("itm30")},
                         .parts = DropSet::Parts::ShowFrame2};
    level.closeUp("img29", from("img2", "click29").showing(2, shrine.isFull())).add(shrine).add(item(30));

    // Input is off from the first link on: leaving the summit would drop the chain, with the handle spent.
    level.scene("img3")
        .add(Drop{.item = 30, .on = "triger", .effects = {play("triger").once()}, .done = launched})
        .add(ChainAnimation{"triger", locked(50).unreleased(), "pen"})
        .add(ChainAnimation{.clip = "pen", .timing = plain(44), .next = "escape1", .playAt = 30})
        .add(ChainAnimation{
            .clip = "escape1", .timing = locked(30).unreleased(), .next = "edoor", .playAt = 22})
        .add(ExitAnimation{"edoor", releasing(40)});
}

// On a wall these prizes lie behind their shut hatches from the start.
void prizesOnWalls(Level& level) {
    level.scene("img1").add(CoveredPrizes{{12, 15, 22}});
    level.scene("img2").add(CoveredPrizes{{7, 19, 20, 30}});
}

}  // namespace

Level level3() {
    Level level;
    level.wall("img1").add(Hotspot{"click2", "img2"});
    level.wall("img2", {.down = "img1"}).add(Hotspot{"click3", "img3"});
    level.wall("img3", {.down = "img2"});
    level.closeUp("img15");  // Nothing leads here.
    crystals(level);
    beacons(level);
    penguin(level);
    matches(level);
    potToCask(level);
    logbookToSnowmen(level);
    fossilsToOrrery(level);
    starsToLaunch(level);
    prizesOnWalls(level);
    return level;
}

}  // namespace levels
