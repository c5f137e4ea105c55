// The baker's house: five floors, from the shop up to a puppet stage in the attic. Only the trail of the
// ten sweets leads out; the other two end in something worth seeing.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// Each number from 6 to 68 is used once in this level. Those without a name here are written or
// reckoned in place: 16 to 19 for the parcels, 22 to 27 for the cakes, 28 to 30 for the biscuits,
// 32 to 34 for the tools, 42 to 47 for the houses, and 39, 40, 53 to 55 and 58 to 62 for doors and
// lids that open to a tap. A new flag has to keep clear of these too.
constexpr Flag tilesSeen = hit(6);
constexpr Flag tilesMatched = hit(7);
constexpr Flag crockOpen = hit(8);
constexpr Flag cakeUncovered = hit(9);
constexpr Flag tillOpen = hit(10);
constexpr Flag piesSeen = hit(11);
constexpr Flag pieTinOpen = hit(12);
constexpr Flag slateSeen = hit(13);
constexpr Flag liftOpen = hit(14);
constexpr Flag jugTipped = hit(15);
constexpr Flag spicesOpen = hit(20);
constexpr Flag loafCut = hit(21);
constexpr Flag breadBinOpen = hit(31);
constexpr Flag mouseDoorOpen = hit(35);
constexpr Flag domeLifted = hit(36);
constexpr Flag bookOpen = hit(37);
constexpr Flag plantMoved = hit(38);
constexpr Flag teapotMoved = hit(41);
constexpr Flag picturePainted = hit(48);
constexpr Flag flourChestOpen = hit(49);
constexpr Flag starsHung = hit(50);
constexpr Flag safeOpen = hit(51);
// No later lock waits on this flag. It changes how the carousel looks from the wall, and that
// trail ends there.
constexpr Flag carouselShown = hit(52);
constexpr Flag matMoved = hit(56);
constexpr Flag sweetJarOpen = hit(57);
constexpr Flag treeTrimmed = hit(63);
constexpr Flag treeMatched = hit(64);
constexpr Flag playbillSeen = hit(65);
constexpr Flag curtainsOpen = hit(66);
constexpr Flag santaWoken = hit(67);
constexpr Flag loftUnlocked = hit(68);

// Up to 25 a prize and its inventory item share one number, and from 26 on they part: prizes 26 to
// 35 are the sweets and all fill item 26, prize 36 fills item 27, and prize 37 fills item 28.
// item() and taken() go by the prize number, Drop and Viewing by the inventory item.
constexpr int kSweets = 26, kPlaybill = 27;  // Inventory items.

// Each sweet keeps a prize number of its own, so that it can be told apart once taken, but all of
// them share one inventory item. How many have been found is known only from countNum, which the
// tree reads.
Item sweet(int number) {
    return item(number).fills(kSweets).countedOn(countNum);
}

// The walls form one ladder: a hotspot on each floor but the last leads up, and .down leads back.
// The second half sets how the walls look when they are built again, so it has to agree with the
// close-ups set up in the later chapters.
void floors(Level& level) {
    level.wall("img1").add(Hotspot("click2", "img2").withClick());
    level.wall("img2", {.down = "img1"}).add(Hotspot("click3", "img3").withClick());
    level.wall("img3", {.down = "img2"}).add(Hotspot("click4", "img4").withClick());
    level.wall("img4", {.down = "img3"}).add(Hotspot("click5", "img5").withClick());
    level.wall("img5", {.down = "img4"});

    // Doors and lids that open to a tap.
    level.scene("img1").add(OneShot{"dur1", hit(53)});
    level.scene("img2").add(OneShot{"dur2", hit(54)}).add(OneShot{"dur3", hit(55)});
    level.scene("img3")
        .add(OneShot{"dur4", hit(58)})
        .add(OneShot{"dur5", hit(59)})
        .add(OneShot{"dur6", hit(60)});
    level.scene("img4").add(OneShot{"dor1", hit(39)}).add(OneShot{"dor2", hit(40)});
    level.scene("img5").add(OneShot{"dur7", hit(61)}).add(OneShot{"dur8", hit(62)});

    // On a wall a prize lies behind its shut door from the start.
    for (const int prize : {1, 3, 4, 14, 15, 25})
        level.scene("img1").rebuild(!taken(prize), {show(Path("itm") + prize)});
    // These are the prizes of the close-ups that open from img2: 7 from the spice cabinet, 16 from
    // the range and 24 from the flour chest. A prize moved to another floor has to change lists
    // here as well.
    for (const int prize : {7, 16, 24})
        level.scene("img2").rebuild(!taken(prize), {show(Path("itm") + prize)});
    // Prize 36 stands apart from the lists because its picture lies inside the door's clip and is
    // named after inventory item 27, which it fills, not after the prize.
    level.scene("img4").rebuild(!taken(36), {show("dooor1.itm27")});
}

// Four parcels go on the pantry's rack, whose tags open the spice cabinet: the whisk.
void parcels(Level& level) {
    level.closeUp("img6", from("img2", "click6")).add(ClueScene{tilesSeen});
    // The round brackets matter: std::vector(12, 2) is twelve tiles that must each stand at 2,
    // while braces would make a list of the two numbers 12 and 2.
    level.closeUp("img7", from("img1", "click7"))
        .add(Asleep{"rime", tilesSeen})
        .add(ToggleGrid{.pieces = "aol",
                        .targets = std::vector(12, 2),
                        .needs = tilesSeen,
                        .solved = tilesMatched,
                        .effects = uncover({1}, "door1")})
        .add(item(1));

    // cakeUncovered does two jobs: it marks the cake as lifted off its prize, parcel 5, and it is
    // the clue without which the till's wheels in img10 do not count as solved.
    level.closeUp("img9", from("img2", "click9").showing(2, cakeUncovered))
        .add(ClueClip{"cake", cakeUncovered})
        .add(ItemHolder{"cake", twoFrames(), {item(5)}});
    level.closeUp("img10", from("img1", "click10").showing(2, tillOpen))
        .add(Asleep{"rime", cakeUncovered})
        .add(WheelLock{.pieces = "bol",
                       .targets = {4, 6, 7, 5},
                       .needs = cakeUncovered,
                       .solved = tillOpen,
                       .effects = uncover({3})})
        .add(item(3));

    level.closeUp("img11", from("img3", "click11")).add(ClueScene{piesSeen});
    level.closeUp("img12", from("img1", "click12").showing(2, pieTinOpen))
        .add(Asleep{"rime", piesSeen})
        .add(WheelLock{.pieces = "col",
                       .targets = {4, 4, 4},
                       .needs = piesSeen,
                       .solved = pieTinOpen,
                       .effects = uncover({4})})
        .add(item(4));

    // All four parcels drop on the same area and none waits for another, so they can come in any
    // order, yet each has a fixed place. Item 2 is missing from the list because it belongs to the
    // loaf.
    Scene& rack = level.closeUp("img17", from("img3", "click17"));
    for (int place = 1; const int parcel : {1, 3, 4, 5}) {
        // Place and parcel number differ after the first: parcel 3 has place 2, so it shows gift2,
        // turns num2 to its second frame and sets hit(17).
        rack.add(Drop{.item = parcel,
                      .on = "gifthit",
                      .effects = {show(Path("gift") + place), send(Path("num") + place, 2)},
                      .done = hit(15 + place)});
        // The step comes last because the clip names and the flag above are all reckoned from the
        // same place.
        ++place;
    }
    // The lock needs all four parcel flags, 16 to 19, so the twelve numbers cannot be entered
    // early from a half-filled rack.
    level.closeUp("img18", from("img2", "click18"))
        .add(Asleep{"rime", hits(16, 19)})
        .add(WheelLock{.pieces = "fol",
                       .targets = {7, 10, 3, 8, 6, 5, 6, 3, 10, 9, 10, 7},
                       .needs = hits(16, 19),
                       .solved = spicesOpen,
                       .effects = uncover({7}, "door3")})
        .add(item(7));
}

// The loaf holds three cakes. Each, uncovered and given its fruit, gives up a biscuit: the rolling pin.
void cakes(Level& level) {
    level.closeUp("img8", from("img3", "click8").showing(2, crockOpen))
        .add(OneShot{"pot1", crockOpen})
        .add(ItemHolder{"pot1", twoFrames(), {item(2)}});
    // The three fruits must keep the running numbers 8, 9 and 10, since the loop below finds the
    // fruit for cake n as 7 + n.
    looseItem(level, "img1", 20, item(8));
    looseItem(level, "img3", 21, item(9));
    looseItem(level, "img2", 22, item(10));

    Scene& loaf = level.closeUp("img19", from("img3", "click19"))
                      .add(Drop{.item = 2, .on = "bred", .effects = {play("bred")}, .done = loafCut})
                      .add(InputLockAnimation{"bred", locked(17)});
    // Everything about a cake is reckoned from n. For cake 2 the cover is hit(23), the fruit is
    // item 9, the filling is hit(26) and the biscuit is item 12.
    for (int n = 1; n <= 3; ++n) {
        const Path cake = Path("cake") + n;
        const Flag uncovered = hit(21 + n), filled = hit(24 + n);
        // A tap sends the cake to frame 2, and the fruit then plays it on from frame 3. The drop
        // needs the uncovered flag, so a fruit cannot go into a cake that is still covered.
        loaf.add(OneShot{.clip = cake, .done = uncovered, .effects = {send(cake, 2)}})
            .add(Drop{
                .item = 7 + n, .on = cake, .needs = uncovered, .effects = {play(cake, 3)}, .done = filled})
            .add(ItemHolder{cake, plain(n == 1 ? 5 : 6), {item(10 + n)}});
    }

    // The slots take biscuits 11 to 13, the prizes of the loop above, and use flags 28 to 30. The
    // third one in, whichever it is, opens door4 on prize 14.
    level.closeUp("img23", from("img1", "click23"))
        .add(DropSet{.on = "bishit",
                     .slots = slots("bis", 3, {.side = 11, .hit = 28}),
                     .full = uncover({14}, "door4"),
                     .parts = DropSet::Parts::ShowFrame2})
        .add(item(14));
}

// The slate's baking times open the lift, which shows how to open the bread bin: the ladle.
void lift(Level& level) {
    level.closeUp("img13", from("img2", "click13")).add(ClueScene{slateSeen});
    // Solving the wheels goes straight to img15, and from then on the same hotspot on the wall
    // leads there too, so the solved lock is not met again.
    level.closeUp("img14", from("img3", "click14").divertedBy(liftOpen, "img15"))
        .add(Asleep{"rime", slateSeen})
        .add(WheelLock{.pieces = "dol",
                       .targets = {12, 12},
                       .needs = slateSeen,
                       .solved = liftOpen,
                       .effects = {goTo("img15")}});
    // This close-up has no hotspot of its own. It is reached only with the lift open, so it can
    // set the open frame without a test, while the wall below has to ask liftOpen first.
    level.closeUp("img15", "img3").first({send("wod", 2)});
    level.scene("img3").rebuild(liftOpen, {send("wod", 2)});

    // Its answer is shown only by the open lift.
    level.closeUp("img24", from("img1", "click24").showing(2, breadBinOpen))
        .add(Asleep{"rime", liftOpen})
        .add(WheelLock{
            .pieces = "kol", .targets = std::vector(6, 3), .solved = breadBinOpen, .effects = uncover({15})})
        .add(item(15));
}

// With its three tools back, the range gives the key to the mice's door.
void rangeToMice(Level& level) {
    // The tools are the prizes of three separate trails: 7 from the spice cabinet, 14 from the
    // biscuits and 15 from the bread bin. There is no flag for the whole set; isFull() is asked of
    // the set itself, which is why it is kept in a variable for the wall's hotspot as well.
    const DropSet tools{.on = "bithit",
                        .slots = {{7, "bit1", hit(32)}, {14, "bit2", hit(33)}, {15, "bit3", hit(34)}},
                        .full = uncover({16}),
                        .parts = DropSet::Parts::ShowFrame2};
    level.closeUp("img25", from("img2", "click25").showing(2, tools.isFull())).add(tools).add(item(16));
    level.closeUp("img26", from("img3", "click26").spentBy(mouseDoorOpen))
        .add(Drop{.item = 16, .on = "key1", .effects = {play("key1")}, .done = mouseDoorOpen})
        .add(InputLockAnimation{"key1", locked(20)});
}

// Six painted houses and a brush are hidden in the reading room.
void picture(Level& level) {
    level.closeUp("img16", from("img4", "click16").showing(10, jugTipped))
        .add(OneShot{"pot2", jugTipped})
        .add(ItemHolder{"pot2", plain(10), {item(6)}});
    level.closeUp("img27", from("img4", "click27"))
        .add(OneShot{"glass1", domeLifted})
        .add(ItemHolder{"glass1", plain(8), {item(17)}});
    looseItem(level, "img4", 28, item(18));
    // The book is opened from the inventory, not from a wall. House 19 takes the book's place
    // there, so the bench below has a slot for 19 and none for 18.
    level.closeUp("img29", Viewing{18})
        .add(OneShot{"book1", bookOpen})
        .add(ItemHolder{"book1", twoFrames(), {item(19).replaces(18)}});
    level.closeUp("img30", from("img4", "click30"))
        .add(OneShot{"pot3", plantMoved})
        .add(ItemHolder{"pot3", locked(18), {item(20)}});
    looseItem(level, "img4", 31, item(21));
    looseItem(level, "img4", 32, item(22));
    level.closeUp("img33", from("img4", "click33").showing(10, teapotMoved))
        .add(OneShot{"pot4", teapotMoved})
        .add(ItemHolder{"pot4", plain(10), {item(23)}});

    // The flags follow the order of the items, but the places do not: house 17 goes to pic4 and
    // house 22 to pic1. The pairs are therefore written out rather than counted up.
    const DropSet houses{.on = "bench",
                         .slots = {{17, "pic4", hit(42)},
                                   {19, "pic3", hit(43)},
                                   {20, "pic5", hit(44)},
                                   {21, "pic2", hit(45)},
                                   {22, "pic1", hit(46)},
                                   {23, "pic6", hit(47)}}};
    // Houses and brush drop on the same bench. The brush, item 6, is held back until all six
    // houses are in, and only then does the bench turn to its painted frame, which is the clue for
    // the flour chest.
    level.closeUp("img34", from("img4", "click34").showing(2, picturePainted))
        .add(houses)
        .add(Drop{.item = 6,
                  .on = "bench",
                  .needs = houses.isFull(),
                  .effects = {send("bench", 2)},
                  .done = picturePainted});
}

// The picture's weather vanes win the paper stars, and the stars the key to the carousel.
void vanesToCarousel(Level& level) {
    level.closeUp("img35", from("img2", "click35").showing(2, flourChestOpen))
        .add(Asleep{"rime", picturePainted})
        .add(WheelLock{.pieces = "mol",
                       .targets = {4, 6, 7, 3, 5, 8},
                       .needs = picturePainted,
                       .solved = flourChestOpen,
                       .effects = uncover({24})})
        .add(item(24));
    // The stars are a single inventory item, so one drop shows sta1 to sta6 together and sets the
    // one flag that the safe needs.
    level.closeUp("img36", from("img4", "click36"))
        .add(Drop{.item = 24, .on = "stahit", .effects = {show("sta", 1, 6)}, .done = starsHung});
    level.closeUp("img37", from("img1", "click37").showing(2, safeOpen))
        .add(Asleep{"rime", starsHung})
        .add(WheelLock{.pieces = "nol",
                       .targets = {8, 4, 3, 7, 6, 5},
                       .needs = starsHung,
                       .solved = safeOpen,
                       .effects = uncover({25})})
        .add(item(25));
    level.closeUp("img38", from("img4", "click38").showing(2, carouselShown))
        .add(Drop{.item = 25, .on = "key2", .effects = {play("key2")}, .done = carouselShown})
        .add(InputLockAnimation{"key2", locked(21)});
}

// Ten sweets from all over the house trim the gingerbread tree, and a mouse makes off with one.
void sweets(Level& level) {
    // The sweets run from 26 to 35 without a gap or a repeat. The tree asks for exactly this many,
    // so taking one out means lowering its count of ten too.
    looseItem(level, "img1", 39, sweet(26));
    looseItem(level, "img1", 40, sweet(27));
    level.closeUp("img41", from("img2", "click41").showing(2, matMoved))
        .add(OneShot{"mat", matMoved})
        .add(ItemHolder{"mat", twoFrames(), {sweet(28)}});
    looseItem(level, "img2", 42, sweet(29));
    looseItem(level, "img2", 43, sweet(30));
    level.closeUp("img44", from("img5", "click44"))
        .add(OneShot{"mutai", sweetJarOpen})
        .add(ItemHolder{"mutai", twoFrames(), {sweet(31)}});
    looseItem(level, "img3", 45, sweet(32));
    looseItem(level, "img3", 46, sweet(33));
    looseItem(level, "img5", 47, sweet(34));
    looseItem(level, "img5", 48, sweet(35));

    // The drop is refused until countNum stands at ten, although the sweets are in the inventory
    // from the first one on. The counter is cleared in the same step that uses them up.
    level.closeUp("img49", from("img5", "click49"))
        .add(Drop{.item = kSweets,
                  .on = "shit",  // The sweets' hit area.
                  .needs = countNum.reached(10),
                  .effects = {play("anim1"), countNum.clear()},
                  .done = treeTrimmed})
        .add(InputLockAnimation{"anim1", locked(90)});
    // The animation plays in the close-up on anim1; the wall has a clip of its own, anim01, that
    // shows the trimmed tree afterwards.
    level.scene("img5").restore(treeTrimmed, {show("anim01")});
}

// The tree's pattern wins the playbill, which opens the curtains on Santa and his key.
void stageToRoof(Level& level) {
    // Nine of the ten places must stand at 2 and the last at 1. The prize is number 36 but arrives
    // as inventory item 27, which is the number the close-up img54 looks for.
    level.closeUp("img50", from("img4", "click50"))
        .add(Asleep{"rime", treeTrimmed})
        .add(ToggleGrid{.pieces = "pol",
                        .targets = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
                        .needs = treeTrimmed,
                        .solved = treeMatched,
                        .effects = uncover({36}, "dooor1")})
        .add(item(36).fills(kPlaybill));
    level.closeUp("img54", Viewing{kPlaybill}).add(ClueScene{playbillSeen});
    // The playbill is spent as the curtains open, since no later step uses it.
    level.closeUp("img51", from("img5", "click51"))
        .add(Asleep{"rime", playbillSeen})
        .add(WheelLock{.pieces = "sol",
                       .targets = {3, 2, 3, 2},
                       .needs = playbillSeen,
                       .solved = curtainsOpen,
                       .effects = {spend(kPlaybill), send("toyStage", 2)}});

    // Santa answers a tap only once the curtains are open, and then leads to img52 for the key;
    // with prize 37 taken, that way is hidden. The loft is unlocked in the close-up img53, so the
    // wall tests loftUnlocked as its last step when it is shown again, and plays the door whose
    // end is the way out.
    level.scene("img5")
        .add(OneShot{"santa", santaWoken, curtainsOpen})
        .add(GateClip{"santa", twoFrames(), "click52", {goTo("img52")}})
        .rebuild(curtainsOpen, {hide("curr"), hide("cur")})
        .rebuild(taken(37), {hide("santa.click52")})
        .add(ExitAnimation{"edoor", locked(40), false})
        .last({when(loftUnlocked, {play("edoor"), hide("santa.san1")})});
    level.closeUp("img52", "img5").add(item(37).fills(28));
    // The 28 here is the inventory item that prize 37 fills, not the sweet with prize number 28
    // from under the mat.
    level.closeUp("img53", from("img5", "click53"))
        .add(Drop{.item = 28, .on = "key3", .effects = {play("key3")}, .done = loftUnlocked});
}

}  // namespace

Level level4() {
    // The level is given countNum here because the sweets add to it and the tree reads it and
    // clears it.
    Level level({.counters = {countNum}});
    // The walls are declared first, and the chapters after it hang their close-ups and loose items
    // on them. The chapters share nothing but the level, the flags and the counter.
    floors(level);
    parcels(level);
    cakes(level);
    lift(level);
    rangeToMice(level);
    picture(level);
    vanesToCarousel(level);
    sweets(level);
    stageToRoof(level);
    return level;
}

}  // namespace levels
