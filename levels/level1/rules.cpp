// The parlour: a room decorated for Christmas, and a door whose key has been locked away.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// Each number stands for one fact of the level and must stay unique. Those missing between 5 and
// 41 belong to the slots of the drop sets: 9 to 14 in img11, 19 to 22 in img14, 25 and 26 in
// img17, 27 to 29 in img18 and 36 to 38 in img25. A new flag that took one of them would be set by
// filling a slot.
constexpr Flag fernMoved = hit(5);
constexpr Flag vaseMoved = hit(6);
constexpr Flag basketTipped = hit(7);
constexpr Flag matTurned = hit(8);
constexpr Flag glassLifted = hit(15);
constexpr Flag caseOpened = hit(16);
constexpr Flag cupboardOpen = hit(17);
constexpr Flag ribbonCut = hit(18);
constexpr Flag cardRead = hit(23);
constexpr Flag crackersPulled = hit(24);
constexpr Flag samplerSeen = hit(30);
constexpr Flag gridSolved = hit(31);
constexpr Flag scrollSeen = hit(32);
constexpr Flag cabinetOpen = hit(33);
constexpr Flag postcardSeen = hit(34);
constexpr Flag clocksSet = hit(35);
constexpr Flag recordPlayed = hit(39);
constexpr Flag letterOpened = hit(40);
constexpr Flag safeOpen = hit(41);

// Six baubles lie about the room. Laid in the glass case, they show the cupboard's code.
void baubles(Level& level) {
    // The flag joins the two views: the tap in the close-up sets fernMoved, and the hotspot on
    // img1 shows frame 2 from then on.
    level.closeUp("img5", from("img1", "click5").showing(2, fernMoved))
        .add(OneShot{"pot1", fernMoved})
        .add(InputLockAnimation{"pot1", locked(15)})
        .add(item(1));
    level.closeUp("img6", from("img3", "click6").showing(15, vaseMoved))
        .add(OneShot{"pot2", vaseMoved})
        .add(InputLockAnimation{"pot2", locked(15)})
        .add(item(2));
    // Nothing has to be moved aside here, so there is no flag to follow; taking item 3 is itself
    // what spends the hotspot.
    level.closeUp("img7", from("img2", "click7").spentBy(taken(3))).add(item(3));
    // The hotspot's frame 20 matches the 20 in the timing of pot4, so change the two numbers
    // together.
    level.closeUp("img8", from("img3", "click8").showing(20, basketTipped))
        .add(OneShot{"pot4", basketTipped})
        .add(InputLockAnimation{"pot4", locked(20)})
        .add(item(4));
    level.closeUp("img9", from("img4", "click9").spentBy(taken(5))).add(item(5));
    level.closeUp("img10", from("img3", "click10").showing(2, matTurned))
        .add(OneShot{"mat", matTurned})
        .add(item(6));

    // The slots take items 1 to 6 and record them in hits 9 to 14. The glass must be lifted first.
    // The set has a name because its isFull() is the condition for the clue further down.
    const DropSet baubleCase{
        .on = "ballhit", .slots = slots("ball", 6, {.side = 1, .hit = 9}), .needs = glassLifted};
    // The glass can reach its lifted state in two ways: by the end of its animation, or by the
    // restoring steps when the tap was made earlier. Both send glass1 to frame 2, so a change to
    // one must be made to the other.
    level.closeUp("img11", from("img3", "click11").showing(2, glassLifted).showing(3, caseOpened))
        .add(OneShot{.clip = "glass",
                     .done = glassLifted,
                     .effects = {play("glass").restoredBy({hide("glass"), send("glass1", 2)})}})
        .add(RevealAnimation{"glass", locked(30), {send("glass1", 2)}})
        .add(baubleCase)
        .add(ClueClip{"glass1", caseOpened, baubleCase.isFull()})
        .add(InputLockAnimation{"glass1", locked(40).lockingAt(4)});
}

// From the cupboard's scissors to the first toy, each thing opens the next.
void scissorsToPictures(Level& level) {
    // The wheels need caseOpened, so knowing the code beforehand does not open the cupboard. There
    // are six targets for the six pieces aol1 to aol6, and the same six are hidden once it is
    // solved; a change in their number touches both lists.
    level.closeUp("img12", from("img1", "click12").showing(2, cupboardOpen))
        .add(WheelLock{.pieces = "aol",
                       .targets = {3, 8, 7, 4, 5, 2},
                       .needs = caseOpened,
                       .solved = cupboardOpen,
                       .effects = {send("door1", 2), hide("aol", 1, 6)}})
        .add(item(7));

    // The scissors open the present, which holds four biscuits.
    level.closeUp("img13", from("img1", "click13"))
        .add(Drop{.item = 7, .on = "riban", .effects = {play("anim1")}, .done = ribbonCut})
        .add(RevealAnimation{"anim1", locked(30), {send("riban", 2)}})
        .add(RevealAnimation{"riban", twoFrames(), {send("door2", 2)}})
        .add(items(8, 11));

    // Items 8 to 11 from the present fill st1 to st4 and set hits 19 to 22. When the set is full
    // the four single pieces give way to the one clip stset, and the opened door gives item 12.
    level.closeUp("img14", from("img1", "click14"))
        .add(DropSet{.on = "sthit",
                     .slots = slots("st", 4, {.side = 8, .hit = 19}),
                     .full = {send("door3", 2), hide("st", 1, 4), hide("sthit"), show("stset")}})
        .add(item(12));

    // The lens reads the card's small print, as often as the player likes.
    level.closeUp("img15", from("img1", "click15"))
        .add(Drop{.item = 12,
                  .on = "lenhit",
                  .effects = {play("anim2").once()},
                  .done = cardRead,
                  .spent = never()})
        .add(InputLockAnimation{"anim2", locked(54)});

    // The lens is spent here and not at the card, where its drop is never spent. Since this lock
    // needs cardRead, the lens cannot be lost before it has done its work.
    level.closeUp("img16", from("img4", "click16").showing(2, crackersPulled))
        .add(WheelLock{.pieces = "bol",
                       .targets = {5, 8, 4, 3},
                       .needs = cardRead,
                       .solved = crackersPulled,
                       .effects = {play("anim3"), play("anim4"), spend(12)}})
        .add(ItemHolder{"anim3", locked(30), {item(13)}})
        .add(ItemHolder{"anim4", locked(30), {item(14)}});

    // The two prizes of the lock above go in here: item 13 as bell1 with hit 25, item 14 as bell2
    // with hit 26. The open door then offers items 15 to 17.
    level.closeUp("img17", from("img2", "click17"))
        .add(DropSet{
            .on = "bellhit", .slots = slots("bell", 2, {.side = 13, .hit = 25}), .full = {send("door5", 2)}})
        .add(ItemHolder{"door5", twoFrames(), items(15, 17)});

    // Items 15 to 17 fill pic1 to pic3 and set hits 27 to 29. The pieces and mask1 are hidden as
    // door6 plays, which leaves item 18, the first toy, in view.
    level.closeUp("img18", from("img1", "click18"))
        .add(DropSet{.on = "pichit",
                     .slots = slots("pic", 3, {.side = 15, .hit = 27}),
                     .full = {play("door6"), hide("pichit"), hide("pic", 1, 3), hide("mask1")}})
        .add(item(18));
}

// The sampler, a scroll and a postcard lead to the other two toys.
void samplerToClocks(Level& level) {
    level.closeUp("img19", from("img2", "click19")).add(ClueScene{samplerSeen});
    // Seven rows of eight targets make 56, the same number that the solved effect hides, col1 to
    // col56. Each target is 1 or 2. The grid counts only after samplerSeen, so the pattern must
    // have been looked at first.
    level.closeUp("img20", from("img3", "click20"))
        .add(ToggleGrid{.pieces = "col",
                        .targets = {2, 1, 2, 2, 1, 2, 1, 1,  //
                                    2, 1, 2, 1, 1, 2, 1, 1,  //
                                    2, 1, 1, 2, 1, 1, 2, 1,  //
                                    2, 2, 2, 1, 2, 1, 1, 1,  //
                                    2, 1, 1, 1, 2, 1, 2, 2,  //
                                    2, 1, 1, 2, 1, 2, 2, 2,  //
                                    2, 2, 2, 1, 2, 2, 1, 1},
                        .needs = samplerSeen,
                        .solved = gridSolved,
                        .effects = {send("door7", 2), hide("col", 1, 56)}})
        .add(item(19));

    // This close-up is reached by viewing item 19, not through a hotspot on a wall. Looking at it
    // sets scrollSeen, which the next lock needs; that lock then spends the scroll, so it cannot
    // go unread.
    level.closeUp("img21", Viewing{19}).add(ClueScene{scrollSeen});
    level.closeUp("img22", from("img2", "click22"))
        .add(WheelLock{.pieces = "dol",
                       .targets = {3, 4, 3},
                       .needs = scrollSeen,
                       .solved = cabinetOpen,
                       .effects = {send("door8", 2), spend(19)}})
        .add(ItemHolder{"door8", twoFrames(), {item(20)}});

    level.closeUp("img23", Viewing{20})
        .add(ClueScene{postcardSeen})
        .add(HintAnimation{"sunHint", 8, clocksSet})
        .add(HintAnimation{"moonHint", 7, clocksSet})
        .scenery({"postcard"});
    // The solved lock spends item 20, whose postcard had to be seen before the wheels would count.
    // It also shows itm21 and itm22 by name, as opening the shutters does not do that by itself.
    level.closeUp("img24", from("img3", "click24"))
        .add(WheelLock{.pieces = "fol",
                       .targets = {6, 4},
                       .needs = postcardSeen,
                       .solved = clocksSet,
                       .effects = {send("shutters", 2), show("itm21"), show("itm22"), spend(20)}})
        .add(items(21, 22));
}

// The three toys win a record, the jukebox a letter, and the letter the key.
void toysToDoor(Level& level) {
    // The slots are written out because the toys are items 18, 21 and 22, which do not follow one
    // another as a counted run of slots requires. Item 18 comes from the picture puzzle, the
    // others from the clocks.
    level.closeUp("img25", from("img2", "click25"))
        .add(DropSet{.on = "toyhit",
                     .slots = {{18, "toy1", hit(36)}, {21, "toy2", hit(37)}, {22, "toy3", hit(38)}},
                     .full = {send("door9", 2), hide("toyhit"), hide("toy", 1, 3), show("toyset")}})
        .add(item(23));

    level.closeUp("img26", from("img3", "click26"))
        .add(Drop{.item = 23, .on = "juke", .effects = {play("juke")}, .done = recordPlayed})
        .add(ItemHolder{"juke", locked(20), {item(24)}});

    // Opening the letter sets letterOpened, the condition of the safe below; the safe spends item
    // 24 once solved and gives item 25.
    level.closeUp("img27", Viewing{24})
        .add(ClueClip{"letter1", letterOpened})
        .add(InputLockAnimation{"letter1", locked(10)});
    level.closeUp("img28", from("img4", "click28").showing(2, safeOpen))
        .add(WheelLock{.pieces = "gol",
                       .targets = {6, 10, 8},
                       .needs = letterOpened,
                       .solved = safeOpen,
                       .effects = {send("door11", 2), hide("gol", 1, 3), spend(24)}})
        .add(item(25));

    // This rule sits on the wall itself, not in a close-up. The drop records no done flag, since
    // no rule waits for it: playing edoor leads straight to the exit.
    level.scene("img4")
        .add(Drop{.item = 25, .on = "edoor", .effects = {play("edoor")}})
        .add(ExitAnimation{"edoor", locked(65).unreleased()});
}

}  // namespace

Level level1() {
    Level level;
    // The walls form a row, not a ring: img1 has no way left and img4 none right. They are set up
    // before the puzzles, which place their hotspots on them.
    level.wall("img1", {.right = "img2"});
    level.wall("img2", {.left = "img1", .right = "img3"});
    level.wall("img3", {.left = "img2", .right = "img4"});
    level.wall("img4", {.left = "img3"});
    baubles(level);
    scissorsToPictures(level);
    samplerToClocks(level);
    toysToDoor(level);
    return level;
}

}  // namespace levels
