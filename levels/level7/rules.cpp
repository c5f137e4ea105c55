// The manor: a great hall between the entrance hall and a frozen passage, and a tower room beyond the ice.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr Flag mirrorOpen = hit(5);
constexpr Flag casketOpen = hit(9);
constexpr Flag cubbyOpen = hit(10);
constexpr Flag tuneSeen = hit(11);
constexpr Flag musicBoxOpen = hit(12);
constexpr Flag barrelOpen = hit(16);
constexpr Flag passageUnlocked = hit(17);
constexpr Flag fireLit = hit(24);
constexpr Flag iceMelted = hit(25);
constexpr Flag roseSeen = hit(26);
constexpr Flag roseOpen = hit(27);
constexpr Flag giftOpen = hit(30);
constexpr Flag greenBoxOpen = hit(31);
constexpr Flag redBoxOpen = hit(32);
constexpr Flag greenLollipopSet = hit(33);
constexpr Flag blueLollipopSet = hit(34);
constexpr Flag chestOpen = hit(37);
constexpr Flag arrowsSeen = hit(38);
constexpr Flag commodeOpen = hit(39);
constexpr Flag shutterRaised = hit(40);
constexpr Flag starsSeen = hit(41);
constexpr Flag strongboxOpen = hit(42);
constexpr Flag greenBagOpen = hit(43);
constexpr Flag starDoorOpen = hit(44);
constexpr Flag shieldOpen = hit(50);

// Something that a lock or a drop opens, and that records this itself.
struct Holder {
    Path clip;
    Flag opened;
    Items items;

    void addTo(Scene& scene) const { scene.add(ItemHolder{clip, twoFrames(), items, {set(opened)}}); }
};

void walls(Level& level) {
    level.wall("img1").add(Hotspot{"leftroomhit", "img2"}).add(Hotspot{"rightroomhit", "img3"});
    level.wall("img2").add(Hotspot{"downbtn1", "img1"});
    level.wall("img3").add(Hotspot{"downbtn2", "img1"}).add(Hotspot{"air1", "img4"}.shownBy(iceMelted));
    level.wall("img4").add(Hotspot{"air2", "img3"});
}

// Three ornaments open the casket, and the tune inside it opens the music box.
void ornaments(Level& level) {
    level.closeUp("img5", from("img2", "treehit")).add(item("apple", 1)).add(item("candy2", 13));
    level.closeUp("img6", from("img1", "bellhit")).add(item("star", 2));
    level.closeUp("img7", from("img1", "mirrorhit"))
        .add(Container{"mirror", mirrorOpen, {item("candystick", 3)}});
    level.closeUp("img8", from("img2", "box1hit"))
        .add(DropSet{.on = "symdoor",
                     .slots = {{1, "apl", hit(6)}, {2, "rstr", hit(7)}, {3, "stk", hit(8)}},
                     .full = {send("symdoor", 2), hide("apl"), hide("rstr"), hide("stk")}})
        .add(Holder{"symdoor", casketOpen, {item("paper", 11)}});

    level.anywhere().add(ItemOverlay{11, "sysuse", "cls2", Scene().add(ClueScene{tuneSeen})});
    level.closeUp("img10", from("img1", "lineboxhit"))
        .add(WheelLock{.pieces = "gra",
                       .targets = {5, 2, 4, 5, 1, 5, 1},
                       .needs = tuneSeen,
                       .solved = musicBoxOpen,
                       .effects = {send("candydoor", 2), spend(11), hide("gra", 1, 7)},
                       .setsSolved = false})
        .add(Asleep{"rime", tuneSeen})
        .add(Holder{"candydoor", musicBoxOpen, {item("candy1", 12)}});
}

// Three sweets open the barrel, which has the key to the passage.
void sweets(Level& level) {
    level.closeUp("img30", from("img2", "outdoor")).add(item("candy3", 14));
    level.closeUp("img11", from("img2", "beralhit"))
        .add(DropSet{.on = "canduse",
                     .slots = slots("cand", 3, {.side = 12, .hit = 13}),
                     .full = {send("baraltop", 2)}})
        .add(Holder{"baraltop", barrelOpen, {item("key1", 15)}});

    // The drop itself records the door as unlocked, for the player may walk off while the key turns.
    const Effect openDoor = send("rightdoor", 2);
    level.scene("img1")
        .add(Drop{.item = 15,
                  .on = "rightdoor",
                  .effects = {play("movie1").restoredBy({openDoor})},
                  .done = passageUnlocked})
        .add(RevealAnimation{"movie1", plain(36), {openDoor}});
}

// Six logs and a torch melt the ice on the tower stairs.
void firewood(Level& level) {
    level.closeUp("img9", from("img2", "woodhit1"))
        .add(Container{"wood1door", cubbyOpen, {item("stick1", 5)}});
    level.closeUp("img12", from("img1", "firehit")).add(item("firestick", 4));
    level.closeUp("img13", from("img1", "woodhit2")).add(item("stick2", 6));
    level.closeUp("img14", from("img1", "woodhit3")).add(item("stick3", 7));
    level.closeUp("img15", from("img3", "woodhit4")).add(item("stick4", 8));
    level.closeUp("img16", from("img3", "woodhit5")).add(item("stick5", 9));
    level.closeUp("img17", from("img3", "woodhit6")).add(item("stick6", 10));

    const DropSet logs{.on = "wooduse", .slots = slots("wd", 6, {.side = 5, .hit = 18})};
    level.closeUp("img18", from("img3", "icehit").divertedBy(fireLit, "img19"))
        .add(logs)
        .add(Drop{.item = 4, .on = "wooduse", .needs = logs.isFull(), .effects = {goTo("img19")}});
    level.closeUp("img19", "img3")
        .first({set(fireLit)})
        .add(FlagSetter{"icemovie", locked(42).lockingAt(1), iceMelted})
        .rebuild(iceMelted, {send("icemovie", 42)})
        .scenery({"fire"});
    level.scene("img3").rebuild(iceMelted, {hide("wd", 1, 6), send("icee", 2)});
    level.scene("img1").rebuild(iceMelted, {hide("archice")});
}

// The little rose window shows how to set the great one, whose biscuits open the present.
void towerRoom(Level& level) {
    level.closeUp("img20", from("img3", "smalldoor1")).add(ClueClip{"colordoor", roseSeen});
    level.closeUp("img21", from("img4", "circulehit"))
        .add(WheelLock{.pieces = "pvr",
                       .targets = {5, 6, 4, 3, 2, 1, 8, 7},
                       .needs = roseSeen,
                       .solved = roseOpen,
                       .effects = {send("biscut", 2), hide("pvr", 1, 8)},
                       .setsSolved = false})
        .add(Holder{"biscut", roseOpen, {item("biscut1", 16), item("biscut2", 17)}});
    level.closeUp("img22", from("img4", "gifthit"))
        .add(DropSet{
            .on = "biscutuse", .slots = slots("bis", 2, {.side = 16, .hit = 28}), .full = {play("giftdoor")}})
        .add(FlagSetter{"giftdoor", locked(34), giftOpen})
        .add(item("redbox", 19))
        .add(item("greenbox", 18));
    level.scene("img4").restore(roseOpen, {show("colorball")}).rebuild(giftOpen, {send("giftdoor2", 2)});
}

// Each box holds a lollipop, each lollipop winds a snowman out of the stone, and the snowmen open the chest.
void snowmen(Level& level) {
    const Container greenBox{"gbox", greenBoxOpen, {item("lolypopgreen", 20).replaces(18)}};
    const Container redBox{"rbox", redBoxOpen, {item("lolypopblue", 21).replaces(19)}};
    level.anywhere()
        .add(ItemOverlay{18, "greenuse", "cls3", Scene().add(greenBox)})
        .add(ItemOverlay{19, "reduse", "cls4", Scene().add(redBox)});

    level.closeUp("img23", from("img3", "stonehit"))
        .add(Drop{.item = 20, .on = "stone", .effects = {play("popmovie1")}, .done = greenLollipopSet})
        .add(Drop{.item = 21, .on = "stone", .effects = {play("popmovie2")}, .done = blueLollipopSet})
        .add(ItemHolder{"popmovie1", locked(21), {item("snow1", 22)}})
        .add(ItemHolder{"popmovie2", locked(20), {item("snow2", 23)}});
    level.scene("img3").restore(greenLollipopSet, {show("gpop")}).restore(blueLollipopSet, {show("bpop")});

    level.closeUp("img24", from("img1", "boxhit"))
        .add(DropSet{.on = "snowuse",
                     .slots = {{23, "ysnow", hit(35)}, {22, "rsnow", hit(36)}},
                     .full = {send("boxtop", 2)}})
        .add(Holder{"boxtop", chestOpen, {item("redbag", 24)}});
}

// The red bag's arrows open the commode. Its wheel winds up the shutter in the great hall.
void winch(Level& level) {
    level.anywhere().add(ItemOverlay{24, "redbaguse", "cls5", Scene().add(ClueClip{"rbag", arrowsSeen})});

    const Item wheel = item("wheel", 25);
    level.closeUp("img25", from("img2", "coldrowhit"))
        .add(WheelLock{.pieces = "mri",
                       .targets = {5, 6, 2, 3, 4},
                       .needs = arrowsSeen,
                       .solved = commodeOpen,
                       .effects = {send("coldrow2", 2), hide("mri", 1, 5), spend(24)},
                       .setsSolved = false})
        .add(Holder{"coldrow2", commodeOpen, {wheel}});
    // It is big enough to be taken from across the hall as well.
    level.scene("img2").add(Holder{"coldrow2", commodeOpen, {wheel.silent()}});

    level.scene("img1")
        .add(Drop{
            .item = 25, .on = "wheeluse", .effects = {show("wheelin"), play("chain")}, .done = shutterRaised})
        .add(InputLockAnimation{"chain", locked(36).releasingAt(35)})
        // It is wound only by the wheel dragged to it; a tap shows the wheel's outline that it waits for.
        .onTap("wheeluse", {nudge("wheeluse")});
}

// Five stars open the shield over the hearth, and behind it hangs the key to the front door.
void stars(Level& level) {
    level.closeUp("img26", from("img1", "starboxhit").needs(shutterRaised))
        .add(ClueScene{starsSeen})
        .add(item("starbig", 27));
    level.closeUp("img27", from("img2", "numboxhit"))
        .add(WheelLock{.pieces = "str",
                       .targets = {5, 7, 9, 10},
                       .needs = starsSeen,
                       .solved = strongboxOpen,
                       .effects = {send("numtop", 2), hide("str", 1, 4)},
                       .setsSolved = false})
        .add(Asleep{"rime", starsSeen})
        .add(Holder{"numtop", strongboxOpen, {item("greenbag", 26)}});

    const When emptied{taken("rstar"), taken("bstar"), taken("pstar")};
    const Container greenBag{
        "gbag",
        greenBagOpen,
        {item("rstar", 30).replaces(26, emptied), item("bstar", 31).replaces(26, emptied),
         item("pstar", 32).replaces(26, emptied)}};
    level.anywhere().add(ItemOverlay{26, "greenbaguse", "cls6", Scene().add(greenBag)});

    level.closeUp("img28", from("img3", "smalldoor2"))
        .add(Drop{.item = 27, .on = "bigstardoor", .effects = {send("bigstardoor", 2)}, .done = starDoorOpen})
        .add(item("gstar", 28))
        .add(item("ystar", 29));

    DropSet shield{.on = "colstaruse",
                   .slots = {{28, "greenstar", hit(45)},
                             {29, "yellowstar", hit(46)},
                             {30, "redstar", hit(47)},
                             {31, "bluestar", hit(48)},
                             {32, "pinkstar", hit(49)}},
                   .full = {send("colstaruse", 2)}};
    for (const Slot& slot : shield.slots) shield.full.push_back(hide(slot.part));
    level.closeUp("img29", from("img1", "colstarhit"))
        .add(shield)
        .add(Holder{"colstaruse", shieldOpen, {item("finalkey", 33)}});
}

// Nothing records that the key has been used, so input stays off from the drop to the end.
void frontDoor(Level& level) {
    level.scene("img30")
        .add(Drop{.item = 33, .on = "door", .effects = {play("doormovie")}})
        .add(ChainAnimation{"doormovie", locked(46).unreleased().withoutStop(), "door"})
        .add(ExitAnimation{"door", locked(55)});
}

}  // namespace

Level level7() {
    Level level({.style = RoomLayout::Style::Named, .startWall = "img2"});
    for (const auto chapter :
         {walls, ornaments, sweets, firewood, towerRoom, snowmen, winch, stars, frontDoor})
        chapter(level);
    return level;
}

}  // namespace levels
