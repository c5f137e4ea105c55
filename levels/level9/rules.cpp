// The caverns: from a cave mouth through an old mine to a pool, a buried shrine and the vault behind it.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// Hits carry the progress from one puzzle to the next, and items carry it between walls. The gaps
// in these numbers are taken by sets of slots: 24 to 26 by the lanterns, 39 to 42 by the coins, 43
// to 45 by the sceptres, 48 to 51 by the wheels of the standing stone and 55 to 57 by the caps. A
// new flag must keep clear of those runs too, or one puzzle would count as a part of another.
constexpr Flag lockerOpen = hit(6);
constexpr Flag boulder1Split = hit(7), boulder2Split = hit(8), boulder3Split = hit(9);
constexpr Flag safeOpen = hit(10);
constexpr Flag trunkOpen = hit(11);
constexpr Flag steleOpen = hit(12);
constexpr Flag padlockOff = hit(13);
constexpr Flag slabMoved = hit(14);
constexpr Flag pailTipped = hit(15);
constexpr Flag crystal1Set = hit(16), crystal2Set = hit(17), crystal3Set = hit(18);
constexpr Flag toolChestOpen = hit(19);
constexpr Flag discsLit = hit(20);
constexpr Flag owlWoken = hit(21), lizardWoken = hit(22), frogWoken = hit(23);
constexpr Flag nicheOpen = hit(27);
constexpr Flag leftHalfSet = hit(28), rightHalfSet = hit(29);
constexpr Flag gateOpen = hit(30);
constexpr Flag paintingSeen = hit(31);
constexpr Flag altarOpen = hit(32);
constexpr Flag goldChestOpen = hit(33);
constexpr Flag tallyRunning = hit(34);
constexpr Flag sunStoneRolled = hit(35);
constexpr Flag amphoraMoved = hit(36);
constexpr Flag coverMoved = hit(37);
constexpr Flag urnMoved = hit(38);
constexpr Flag towerOpen = hit(46);
constexpr Flag chartSeen = hit(47);
constexpr Flag standingStoneOpen = hit(52);
constexpr Flag kingCrowned = hit(53);
constexpr Flag tombOpen = hit(54);
constexpr Flag seaChestOpen = hit(58);
constexpr Flag casketOpen = hit(59);

/// The wall's copy of this close-up gives its item too.
Scene& inReach(Level& level, Path scene, Path wall, Path hotspot) {
    // The scene is named here and again in the next line, so it is copied both times, and the
    // hotspot alone can be moved.
    level.scene(wall).givesFromCopy(scene);
    return level.closeUp(scene, from(wall, std::move(hotspot)));
}

/// The pick sticks in a boulder until the piece of key inside is taken; the last piece wears it out.
void splitBoulder(Scene& scene, Path stone, int end, Flag split, int piece) {
    // Dropping the pick uses it up, and taking the piece gives it back through give(1). Once
    // pieces 2 to 4 are all taken, replaces() removes it for good, whichever boulder came last.
    // The test on !split keeps the pick from being spent on a stone that is already open. A fourth
    // boulder would need the range in allTaken() widened.
    scene.add(Drop{.item = 1, .on = stone, .needs = !split, .effects = {play(stone)}, .done = split})
        .add(ItemHolder{stone, plain(end), {item(piece).then({give(1)}).replaces(1, allTaken(2, 4))}});
}

/// An idol that is given its insect opens the hatch on its lantern.
void feedIdol(Scene& scene, int insect, Path socket, Flag woken, Path hatch, int lantern) {
    // Three steps hang together by clip names: the drop plays the socket, the end of that clip at
    // frame 4 sends the hatch to frame 2, and the hatch then offers the lantern. A wrong name
    // breaks the chain and leaves the lantern out of reach.
    scene.add(Drop{.item = insect, .on = socket, .effects = {play(socket)}, .done = woken})
        .add(RevealAnimation{socket, plain(4), {send(hatch, 2)}})
        .add(ItemHolder{hatch, twoFrames(), {item(lantern)}});
}

// A pick breaks three boulders, and the pieces in them make the key to the crystal lamp.
void pickToPadlock(Level& level) {
    // The pick lies behind click6 and needs no tool, which lets the chain of boulders begin.
    level.scene("img3").add(OneShot{"dor1", lockerOpen});
    looseItem(level, "img6", from("img3", "click6"), item(1));
    splitBoulder(inReach(level, "img7", "img1", "click7"), "stone1", 6, boulder1Split, 2);
    splitBoulder(inReach(level, "img8", "img2", "click8"), "stone2", 5, boulder2Split, 3);
    splitBoulder(inReach(level, "img9", "img3", "click9"), "stone3", 5, boulder3Split, 4);

    // Any one of the three pieces opens this view from the tray. The whole key, item 5, takes the
    // place of all three, so no loose piece is left behind.
    level.closeUp("img10", Viewing{{2, 3, 4}})
        .add(CollectionDisplay{.parts = collected("key", {2, 3, 4}),
                               .combined = item(5).replaces(2).replaces(3).replaces(4)});
    // This hotspot works until padlockOff is set, and the lamp's hotspot on the same wall from
    // then on, so the two never answer together.
    level.closeUp("img11", from("img3", "click11").needs(!padlockOff))
        .add(Drop{.item = 5, .on = "keyanim", .effects = {play("keyanim")}, .done = padlockOff})
        .add(RevealAnimation{"keyanim", locked(16), {send("lock1", 2)}});
}

// Each of three crystals makes the lamp throw a part of the tool chest's code.
void crystals(Level& level) {
    // Crystals 6, 7 and 8 come from three different walls and can be found in any order.
    inReach(level, "img12", "img2", "click12")
        .add(OneShot{"stone4", slabMoved})
        .add(ItemHolder{"stone4", plain(10), {item(6)}});
    level.closeUp("img13", from("img3", "click13"))
        .add(OneShot{"under1", pailTipped})
        .add(ItemHolder{"under1", twoFrames(), {item(7)}});
    looseItem(level, "img14", from("img1", "click14"), item(8));

    // The grille over the lamp goes with the padlock, at once in the padlock's own close-up too.
    Scene& lamp = level.closeUp("img15", from("img3", "click15").needs(padlockOff).showing(2, padlockOff))
                      .add(Asleep{"grille", padlockOff});
    // The wall is fetched once, as each crystal adds a rule to it as well as to the lamp.
    Scene& pool = level.scene("img3");
    // The first pair is written out in full to fix the type of the list, which the bare braces
    // after it cannot do. Crystal n is item 5 + n and has its own beam, anim1 to anim3.
    for (const auto& [n, placed] : {std::pair{1, crystal1Set}, {2, crystal2Set}, {3, crystal3Set}}) {
        const Path beam = Path("anim") + n;
        // All three drops aim at mach. It is hidden while a beam plays and shown again at the end,
        // or there would be nothing to drop the next crystal on.
        lamp
            .add(Drop{
                .item = 5 + n, .on = "mach", .effects = {play(beam), hide("mach").once()}, .done = placed})
            .add(RevealAnimation{beam, locked(27), {show("mach")}});
        // The wall keeps a colour for each crystal that is set, so the clue can also be read from
        // there.
        pool.rebuild(placed, {send(Path("color") + n, 2)});
    }

    // The same three crystals wake the rime and free the wheels. A change to one condition has to
    // be made in the other.
    level.closeUp("img16", from("img2", "click16").showing(2, toolChestOpen))
        .add(Asleep{"rime", crystal1Set && crystal2Set && crystal3Set})
        .add(WheelLock{.pieces = "aol",
                       .targets = {2, 8, 5, 3, 10, 11, 6, 9, 7, 4},
                       .needs = {crystal1Set, crystal2Set, crystal3Set},
                       .solved = toolChestOpen,
                       .effects = uncover({9})})
        .add(item(9));
}

// The mine cart's number lights three discs, which show the codes to three jewelled insects.
void insects(Level& level) {
    // The cart's lock needs nothing beforehand. Solving it sends cir1 to frame 15 and cir2 and
    // cir3 to 18, and its one flag frees the three locks below, which can then be opened in any
    // order.
    level.closeUp("img17", from("img3", "click17"))
        .add(WheelLock{.pieces = "bol",
                       .targets = {3, 1, 2, 9},
                       .solved = discsLit,
                       .effects = {sendEach("cir", {15, 18, 18})}});
    level.closeUp("img18", from("img2", "click18").showing(2, safeOpen))
        .add(WheelLock{.pieces = "col",
                       .targets = {3, 7},
                       .needs = discsLit,
                       .solved = safeOpen,
                       .effects = uncover({10})})
        .add(item(10));
    level.closeUp("img19", from("img1", "click19").showing(2, trunkOpen))
        .add(WheelLock{.pieces = "dol",
                       .targets = {5, 9},
                       .needs = discsLit,
                       .solved = trunkOpen,
                       .effects = uncover({11})})
        .add(item(11));
    level.closeUp("img20", from("img3", "click20").showing(2, steleOpen))
        .add(WheelLock{.pieces = "fol",
                       .targets = {7, 4},
                       .needs = discsLit,
                       .solved = steleOpen,
                       .effects = uncover({12})})
        .add(item(12));
}

// The idols' lanterns light the way to the star's other half, and the whole star opens the gate.
void lanternsToGate(Level& level) {
    // The insects do not go to the idols in the order they are found: the owl takes 12, the lizard
    // 10 and the frog 11. The lanterns come out as 13 to 15, in the order of the idols.
    feedIdol(inReach(level, "img21", "img1", "click21"), 12, "fly1", owlWoken, "fly01", 13);
    feedIdol(inReach(level, "img22", "img2", "click22"), 10, "fly2", lizardWoken, "fly02", 14);
    feedIdol(inReach(level, "img23", "img3", "click23"), 11, "fly3", frogWoken, "fly03", 15);

    // Lanterns 13 to 15 set hits 24 to 26, and the niche on the next wall waits for all three.
    const DropSet lanterns{.on = "sprhit", .slots = slots("spr", 3, {.side = 13, .hit = 24})};
    level.closeUp("img24", from("img2", "click24")).add(lanterns);
    // The wheels are in another close-up than the lanterns, so the condition is taken from the set
    // itself.
    level.closeUp("img25", from("img3", "click25"))
        .add(WheelLock{.pieces = "gol",
                       .targets = {3, 3, 3, 4, 3, 3},
                       .needs = lanterns.isFull(),
                       .solved = nicheOpen,
                       .effects = uncover({16})})
        .add(item(16));

    // The first half is the only way into this close-up, so it stays in the tray until the star is taken.
    level.closeUp("img26", Viewing{9})
        .add(DropSet{.on = "starhit",
                     .slots = {{9, "star2", leftHalfSet}, {16, "star1", rightHalfSet}},
                     .full = {hide("star", 1, 2), show("itm17")},
                     .each = {give(9)}})
        .add(item(17).replaces(9));

    // The star sets gateOpen, which the hotspot to img4 needs. Everything beyond the gate
    // therefore depends on this drop.
    level.scene("img3").add(
        Drop{.item = 17, .on = "st", .effects = {send("st", 2), play("room1")}, .done = gateOpen});
}

// The shrine and the vault hold the four wheels of the standing stone.
void paintingAndTally(Level& level) {
    // Seeing the painting sets the flag, with nothing to solve there. It hangs on img1, while the
    // altar that waits for it stands on img4, behind the gate.
    level.closeUp("img27", from("img1", "click27")).add(ClueScene{paintingSeen});
    level.closeUp("img28", from("img4", "click28"))
        .add(WheelLock{.pieces = "hol",
                       .targets = {7, 8, 5, 5, 8, 4},
                       .needs = paintingSeen,
                       .solved = altarOpen,
                       .effects = {send("dooor1", 2), show("itm18")}})
        .add(item(18));

    looseItem(level, "img29", from("img5", "click29"), item(19));
    // Item 19 starts the tally and sends num1 to num4 to frame 13. The chest's wheels do not count
    // before that.
    level.closeUp("img30", from("img5", "click30"))
        .add(Drop{.item = 19,
                  .on = "numhit",
                  .effects = {show("cog"), sendEach("num", {13, 13, 13, 13})},
                  .done = tallyRunning});
    level.closeUp("img31", from("img5", "click31").showing(4, goldChestOpen))
        .add(WheelLock{.pieces = "jol",
                       .targets = {7, 8, 9, 10},
                       .needs = tallyRunning,
                       .solved = goldChestOpen,
                       .effects = uncover({20})})
        .add(item(20));
}

void coins(Level& level) {
    // Of the four coins this one lies on img5, so inReach() ties it to that wall.
    inReach(level, "img32", "img5", "click32")
        .add(OneShot{"ston1", sunStoneRolled})
        .add(ItemHolder{"ston1", plain(10), {item(21)}});
    level.closeUp("img33", from("img4", "click33").showing(15, amphoraMoved))
        .add(OneShot{"pot1", amphoraMoved})
        .add(ItemHolder{"pot1", locked(15), {item(22)}});
    level.closeUp("img34", from("img4", "click34").showing(2, coverMoved))
        .add(OneShot{"plat1", coverMoved})
        .add(ItemHolder{"plat1", twoFrames(), {item(23)}});
    level.closeUp("img35", from("img4", "click35").showing(10, urnMoved))
        .add(OneShot{"pot2", urnMoved})
        .add(ItemHolder{"pot2", plain(10), {item(24)}});
    // These three do by hand what inReach() does, for close-ups that were opened with a plain
    // from().
    level.scene("img4").givesFromCopy("img33").givesFromCopy("img34").givesFromCopy("img35");

    // Coins 21 to 24 set hits 39 to 42. Item 25, which the full set uncovers, is one of the wheels
    // for the standing stone.
    const DropSet offering{.on = "coinhit",
                           .slots = slots("coin", 4, {.side = 21, .hit = 39}),
                           .full = uncover({25}),
                           .parts = DropSet::Parts::ShowFrame2};
    level.closeUp("img36", from("img4", "click36").showing(2, offering.isFull())).add(offering).add(item(25));
    // A coin laid on the wall's copy would otherwise catch the tap meant for click36 below it.
    // Each slot brings its own flag and part, so the loop follows any change to the set.
    for (const Slot& slot : offering.slots)
        level.scene("img4").rebuild(slot.flag, {passTapsOn(Path("click36") / slot.part)});
}

void sceptres(Level& level) {
    looseItem(level, "img37", from("img5", "click37"), item(26));
    looseItem(level, "img38", from("img4", "click38"), item(27));
    looseItem(level, "img39", from("img5", "click39"), item(28));

    // Sceptres 26 to 28 set hits 43 to 45, just below towerOpen at 46.
    const DropSet rack{.on = "stkhit", .slots = slots("stk", 3, {.side = 26, .hit = 43})};
    level.closeUp("img40", from("img5", "click40")).add(rack);
    level.closeUp("img41", from("img4", "click41").showing(2, towerOpen))
        .add(WheelLock{.pieces = "lol",
                       .targets = {2, 4, 3},
                       .needs = rack.isFull(),
                       .solved = towerOpen,
                       .effects = uncover({29})})
        .add(item(29));
}

// The standing stone gives up a crown, the king shows the way to three caps, and the penguins to the key.
void crownToDaylight(Level& level) {
    level.closeUp("img42", from("img2", "click42")).add(ClueScene{chartSeen});
    // The wheels are items 18, 20, 25 and 29, which do not follow on from one another, so the
    // slots are written out. The parts rol1 to rol4 are also the pieces of the lock: the player
    // first puts the wheels in and then turns them. Hence the lock needs the chart and all four
    // hits.
    level.closeUp("img43", from("img1", "click43").showing(2, standingStoneOpen))
        .add(Asleep{"rime", chartSeen})
        .add(DropSet{.on = "rolhit",
                     .slots = {{18, "rol1", hit(48)},
                               {20, "rol2", hit(49)},
                               {25, "rol3", hit(50)},
                               {29, "rol4", hit(51)}}})
        .add(WheelLock{.pieces = "rol",
                       .targets = {6, 8, 5, 9},
                       .needs = {chartSeen, hits(48, 51)},
                       .solved = standingStoneOpen,
                       .effects = uncover({30})})
        .add(item(30));
    // As with the coins, a wheel in place must let taps through to the hotspot. Wheel n has hit 47
    // + n, so rol1 goes with 48 and rol4 with 51.
    for (int n = 1; n <= 4; ++n)
        level.scene("img1").rebuild(hit(47 + n), {passTapsOn(Path("click43.rol") + n)});

    level.closeUp("img44", from("img5", "click44"))
        .add(Drop{.item = 30, .on = "dai", .effects = {show("kadaiyam")}, .done = kingCrowned});
    // One hatch covers three caps, items 31 to 33, so they are shown together and can be taken one
    // by one.
    level.closeUp("img45", from("img3", "click45").showing(2, tombOpen))
        .add(Asleep{"rime", kingCrowned})
        .add(WheelLock{.pieces = "sol",
                       .targets = {3, 4, 2, 5, 7, 6},
                       .needs = kingCrowned,
                       .solved = tombOpen,
                       .effects = {send("hatch", 2), show("itm", 31, 33)}})
        .add(items(31, 33));

    // The caps sit on parts inside penq and set hits 55 to 57. The third sends the whole clip to
    // frame 2, and the set's isFull() wakes the chest.
    const DropSet penguins{
        .on = "penq", .slots = slots("penq.cap", 3, {.side = 31, .hit = 55}), .full = {send("penq", 2)}};
    level.closeUp("img46", from("img5", "click46")).add(penguins);
    level.closeUp("img47", from("img3", "click47").showing(2, seaChestOpen))
        .add(Asleep{"rime", penguins.isFull()})
        .add(WheelLock{.pieces = "pol",
                       .targets = {7, 2, 6},
                       .needs = penguins.isFull(),
                       .solved = seaChestOpen,
                       .effects = uncover({34})})
        .add(item(34));

    // The casket is opened in the tray. What lies in it replaces the casket, so this view cannot
    // be reached again afterwards.
    level.closeUp("img48", Viewing{34})
        .add(OneShot{"box1", casketOpen})
        .add(ItemHolder{"box1", twoFrames(), {item(35).replaces(34)}});
    // The input lock begun by eanim is held through edoor and released with escap, the clip that
    // ends the level. Unlike the other clips, escap leaves the sounds running.
    level.scene("img5")
        .add(Drop{.item = 35, .on = "eanim", .effects = {play("eanim")}})
        .add(ChainAnimation{"eanim", locked(15).unreleased(), "edoor"})
        .add(ChainAnimation{"edoor", plain(10), "escap"})
        .add(ExitAnimation{.clip = "escap", .timing = releasing(31), .stopsSounds = false});
}

}  // namespace

Level level9() {
    Level level;
    // The covered prizes are item numbers, listed on the wall from which their close-up opens: 11
    // lies in the trunk and 30 in the standing stone.
    level.wall("img1", {.right = "img2"}).add(CoveredPrizes{{11, 30}});
    level.wall("img2", {.left = "img1"})
        .add(Hotspot("click3", "img3").withClick())
        .add(CoveredPrizes{{9, 10}});
    // The way on from here is barred until the star is set. The ways down are free, so the player
    // can always go back for something left behind.
    level.wall("img3", {.down = "img2"})
        .add(Hotspot("click4", "img4").needs(gateOpen).withClick())
        .add(CoveredPrizes{{12, 31, 32, 33, 34}});
    level.wall("img4", {.down = "img3"})
        .add(Hotspot("click5", "img5").withClick())
        .add(CoveredPrizes{{18, 25, 29}});
    level.wall("img5", {.down = "img4"}).add(CoveredPrizes{{20}});
    // The walls exist by now, and the builders fetch them by name to add their own rules.
    pickToPadlock(level);
    crystals(level);
    insects(level);
    lanternsToGate(level);
    paintingAndTally(level);
    coins(level);
    sceptres(level);
    crownToDaylight(level);
    return level;
}

}  // namespace levels
