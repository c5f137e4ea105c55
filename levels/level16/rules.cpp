// A house at Christmas: five rooms in a row, walked through one doorway at a time, from the parlour
// to the front door.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kParlour = "img1";  // where the room starts
constexpr const char* kHearth = "img2";
constexpr const char* kNursery = "img3";
constexpr const char* kStudy = "img4";
constexpr const char* kPorch = "img5";  // the front door

constexpr Flag pictureSeen = hit(6);
constexpr Flag giftBoxOpen = hit(7);
constexpr Flag pantryOpen = hit(12);
constexpr Flag chestOpen = hit(13);
constexpr Flag deskDrawerOpen = hit(14);
constexpr Flag secondSmileyIn = hit(16);
constexpr Flag cupboardOpen = hit(18);
constexpr Flag bagOpen = hit(19);
constexpr Flag leftDoorOpen = hit(26);
constexpr Flag rightDoorOpen = hit(27);
constexpr Flag flowerDrawerOpen = hit(28);
constexpr Flag toyCupboardOpen = hit(35);
constexpr Flag firstStickIn = hit(36);
constexpr Flag firstHeartOut = hit(37);
constexpr Flag secondHeartOut = hit(39);
constexpr Flag heartDrawerOpen = hit(42);
constexpr Flag mirrorCleaned = hit(43);
constexpr Flag booksOpen = hit(44);
constexpr Flag glassPlaced = hit(45);
constexpr Flag rocketOpen = hit(46);

using Arrow = WallTransition::Arrow;

// Each doorway is a short walk: the arrow starts it, and it arrives on the next wall at its frame 13.
void doorways(Level& level) {
    level.wall(kParlour).add(WallTransition{"box1", Arrow::Right, kHearth});
    level.wall(kHearth)
        .add(WallTransition{"box6", Arrow::Left, kParlour})
        .add(WallTransition{"box2", Arrow::Right, kNursery});
    level.wall(kNursery)
        .add(WallTransition{"box7", Arrow::Left, kHearth})
        .add(WallTransition{"box3", Arrow::Right, kStudy});
    level.wall(kStudy)
        .add(WallTransition{"box8", Arrow::Left, kNursery})
        .add(WallTransition{"box4", Arrow::Right, kPorch});
    level.wall(kPorch).add(WallTransition{"box5", Arrow::Left, kStudy});
}

// The picture over the parlour sofa gives the gift box's code; the box holds the yellow present.
void giftBox(Level& level) {
    level.closeUp("img10", from(kParlour, "framehit1")).add(ClueScene{pictureSeen});
    level.scene(kHearth)
        .add(openedByItsClip("gra", {5, 4}, pictureSeen, giftBoxOpen, {play("giftmovie")}, true))
        .add(FlagSetter{"giftmovie", locked(24).releasingAt(23), giftBoxOpen})
        // Replayed once the present is taken, the box opens empty.
        .onFrame("giftmovie", 10, {when(taken("gift4"), {hide("giftmovie.gift4")})})
        .onFrame("giftmovie", 24, {when(taken("gift4"), {hide("giftmovie.gift4")})});
    level.closeUp("img9", from(kHearth, "gifthit4"))
        .add(item("gift4", 4))
        .rebuild({}, {hide("gift4")})
        .rebuild({giftBoxOpen, !taken("gift4")}, {show("gift4")});
}

// Four presents lie about the house; under the parlour tree they open the pantry's lock.
void presents(Level& level) {
    level.closeUp("img6", from(kHearth, "gifthit1")).add(item("gift1", 1));
    level.closeUp("img7", from(kNursery, "gifthit2")).add(item("gift2", 2));
    level.closeUp("img8", from(kPorch, "gifthit3")).add(item("gift3", 3));

    Scene& tree = level.closeUp("img11", from(kParlour, "giftsuse"));
    const std::pair<int, const char*> places[]{{1, "bgift"}, {4, "ygift"}, {3, "pgift"}, {2, "ggift"}};
    for (int n = 0; n < 4; ++n)
        tree.add(Drop{.item = places[n].first,
                      .on = "giftuse",
                      .effects = {show(places[n].second)},
                      .done = hit(8 + n)});
}

// Three smileys come from three locks: the pantry's (the presents), the chest's (the candies) and the desk's
// (the leaves).
void smileys(Level& level) {
    level.closeUp("img12", from(kPorch, "cubhit"))
        .add(openedByItsClip("pvr", {5, 2, 3, 4}, hits(8, 11), pantryOpen,
                             {send("coldrow", 2), hide("pvr", 1, 4)}, false))
        .add(recordingHolder("coldrow", pantryOpen, {item("smily1", 5)}));

    level.scene(kNursery).add(SwitchSet{.switches = switches("candy", 4, {.on = 31})});
    level.closeUp("img13", from(kStudy, "cubhit2"))
        .add(openedByItsClip("mri", {3, 2, 3, 4}, hits(31, 34), chestOpen,
                             {send("coldrow2", 2), hide("mri", 1, 4)}, false))
        .add(recordingHolder("coldrow2", chestOpen, {item("smily2", 6)}));

    level.closeUp("img14", from(kHearth, "leefrhit")).add(ClueScene{hit(47)});
    level.closeUp("img15", from(kHearth, "leefbhit")).add(ClueScene{hit(48)});
    level.closeUp("img16", from(kNursery, "leefphit")).add(ClueScene{hit(49)});
    level.closeUp("img17", from(kStudy, "leefyhit")).add(ClueScene{hit(50)});
    level.closeUp("img18", from(kNursery, "drowhit"))
        .add(Asleep{"rime", hits(47, 50)})
        .add(openedByItsClip("str", {10, 9, 8, 6}, hits(47, 50), deskDrawerOpen,
                             {send("drow1", 2), hide("str", 1, 4)}, false))
        .add(recordingHolder("drow1", deskDrawerOpen, {item("smily3", 7)}));

    level.scene(kPorch).givesFromCopy("img12");
    level.scene(kStudy).givesFromCopy("img13");
    level.scene(kNursery).givesFromCopy("img18");
}

// The smileys open the porch cupboard and its knife; the knife slits the bag of diamonds.
void bagOfDiamonds(Level& level) {
    level.scene("img12")
        .add(DropSet{.on = "cubdoor",
                     .slots = slots("smi", 3, {.side = 5, .hit = 15}),
                     .full = {send("cubdoor", 2), hide("smi", 1, 3)}})
        .add(recordingHolder("cubdoor", cupboardOpen, {item("knife", 8)}));

    static constexpr const char* kDiamonds[]{"daimond1", "daimond2", "daimond3",
                                             "daimond4", "daimond5", "daimond6"};
    Items diamonds;
    for (int n = 0; n < 6; ++n) diamonds.push_back(item(kDiamonds[n], 9 + n));
    level.closeUp("img19", from(kStudy, "baghit"))
        .add(Drop{.item = 8, .on = "bag", .effects = {play("bagmovie")}})
        .add(ItemHolder{"bagmovie", locked(22).releasingAt(21), diamonds, {set(bagOpen)}})
        .rebuild(bagOpen, {send("bagmovie", 22)});
    // The slit bag shows on the study wall too, and its diamonds can be taken there.
    level.scene(kStudy).add(recordingHolder("bag2", bagOpen, diamonds)).rebuild(bagOpen, {send("bag2", 2)});
}

// Three diamonds in each door of the study cabinet: the left gives a star, the right a key.
void cabinet(Level& level) {
    Scene& cabinet = level.scene("img13");
    cabinet
        .add(DropSet{.on = "ldoor",
                     .slots = {{9, "bdai1", hit(20)}, {10, "rdai1", hit(21)}, {11, "ydai1", hit(22)}},
                     .full = {send("ldoor", 2), hide("bdai1"), hide("rdai1"), hide("ydai1")}})
        .add(DropSet{.on = "rdoor",
                     .slots = {{12, "bdai2", hit(23)}, {13, "rdai2", hit(24)}, {14, "ydai2", hit(25)}},
                     .full = {send("rdoor", 2), hide("bdai2"), hide("rdai2"), hide("ydai2")}})
        .add(recordingHolder("ldoor", leftDoorOpen, {item("star1", 16)}))
        .add(recordingHolder("rdoor", rightDoorOpen, {item("key1", 15)}));

    level.closeUp("img22", from(kParlour, "flowerhit"))
        .add(Drop{.item = 15, .on = "drow2", .effects = {play("keymovie")}})
        .add(RevealAnimation{"keymovie", locked(30).releasingAt(29), {send("drow2", 2)}})
        .add(recordingHolder("drow2", flowerDrawerOpen, {item("star2", 17)}))
        .rebuild(flowerDrawerOpen, {send("drow2", 2)});
}

// The stars light the two lamps on the mantelpiece. Beneath their light the toy cupboard's code shows.
void lamps(Level& level) {
    level.closeUp("img20", from(kHearth, "lamphit1"))
        .add(Drop{.item = 16, .on = "staruse1", .effects = {show("str1"), show("light1")}, .done = hit(29)});
    level.closeUp("img21", from(kHearth, "lamphit2"))
        .add(Drop{.item = 17, .on = "staruse2", .effects = {show("str2"), show("light2")}, .done = hit(30)});

    level.closeUp("img23", from(kNursery, "toycubhit"))
        .add(openedByItsClip("rob", {9, 6}, secondSmileyIn, toyCupboardOpen,
                             {send("toycuboard", 2), hide("rob", 1, 2)}, false))
        .add(recordingHolder("toycuboard", toyCupboardOpen, {item("stick1", 18), item("stick2", 19)}));
    level.scene(kNursery).givesFromCopy("img23");
}

// Each stick works a heart out of its money box; the two hearts open the nursery drawer with the cloth.
void hearts(Level& level) {
    level.scene("img9")
        .add(Drop{
            .item = 18, .on = "stick1use", .effects = {show("st1"), play("heartmov1")}, .done = firstStickIn})
        .add(ItemHolder{"heartmov1", locked(21).releasingAt(20), {item("heart1", 20)}, {set(firstHeartOut)}});
    // From across the hall the stick shows in the money box on the stool.
    level.scene(kHearth).restore(firstStickIn, {show("gifthit4.st1")});
    level.closeUp("img24", from(kParlour, "dininghit"))
        .add(
            Drop{.item = 19, .on = "stick2use", .effects = {show("st2"), play("heartmov2")}, .done = hit(38)})
        .add(
            ItemHolder{"heartmov2", locked(21).releasingAt(20), {item("heart2", 21)}, {set(secondHeartOut)}});

    level.closeUp("img26", from(kNursery, "drow2hit"))
        .add(DropSet{.on = "drow2",
                     .slots = {{20, "ht1", hit(40)}, {21, "ht2", hit(41)}},
                     .full = {send("drow2", 2), hide("ht1"), hide("ht2")}})
        .add(recordingHolder("drow2", heartDrawerOpen, {item("cloths", 22)}));
    level.scene(kNursery).givesFromCopy("img26");
}

// The cloth wipes the mirror, whose signs open the books; the glass in the window shows the rocket's code.
void mirrorAndRocket(Level& level) {
    level.closeUp("img25", from(kNursery, "mirrerhit"))
        .add(Drop{.item = 22, .on = "mirror", .effects = {play("morrormovie")}})
        .add(FlagSetter{"morrormovie", locked(40).releasingAt(39), mirrorCleaned})
        .rebuild(mirrorCleaned, {send("morrormovie", 40)});
    level.closeUp("img27", from(kHearth, "bookhit"))
        .add(openedByItsClip("sym", {3, 4, 2}, mirrorCleaned, booksOpen, {send("books", 2)}, true))
        .add(FlagSetter{"books", twoFrames(), booksOpen})
        .add(item("glass1", 23));

    level.scene("img7").add(
        Drop{.item = 23, .on = "glassuse", .effects = {show("glass26")}, .done = glassPlaced});
    level.closeUp("img28", from(kPorch, "rokethit"))
        .add(openedByItsClip("rac", {3, 7}, glassPlaced, rocketOpen, {send("rocketop", 2)}, true))
        .add(recordingHolder("rocketop", rocketOpen, {item("finalkey", 24)}))
        .rebuild(rocketOpen, {send("rocketop", 2)});
    level.scene(kPorch).givesFromCopy("img28");
}

// The key turns in the front door. Nothing records it, so the input stays off from the drop to the end.
void frontDoor(Level& level) {
    level.scene(kPorch)
        .add(Drop{.item = 24, .on = "doorkeyuse", .effects = {play("doormovie")}})
        .add(ChainAnimation{"doormovie", locked(30).unreleased(), "door"})
        .add(ExitAnimation{
            .clip = "door", .timing = locked(60).releasingAt(59), .stopsSounds = false, .marksFinish = true});
}

}  // namespace

Level level16() {
    Level level({.style = RoomLayout::Style::Named,
                 .clickSound = false,
                 .pickUpSound = false,
                 .resumeWithMusic = false});
    for (const auto chapter : {doorways, giftBox, presents, smileys, bagOfDiamonds, cabinet, lamps, hearts,
                               mirrorAndRocket, frontDoor})
        chapter(level);
    return level;
}

}  // namespace levels
