// The Christmas village: six ribbons for the tree open the house, three stars in the house open the mirror,
// and the diamonds from the gift boxes give the key that the snowman keeps.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kStreet = "img1";  // where the room starts: the house, its doorstep and a street light
constexpr const char* kYard = "img2";    // the ribbon tree and the snowman
constexpr const char* kIgloo = "img3";
constexpr const char* kGarden = "img4";   // the star tree, the barrels and the gift boxes
constexpr const char* kParlour = "img5";  // inside the house

constexpr Flag shoeTipped = hit(6);
constexpr Flag flameSeen = hit(7);
constexpr Flag iceDrawerOpen = hit(8);
constexpr Flag iceBoxOpen = hit(9);
constexpr Flag windowSeen = hit(10);
constexpr Flag stickDrawerOpen = hit(11);
constexpr Flag iglooOpen = hit(12);
constexpr Flag candyFallen = hit(13);
constexpr Flag iceWallOpen = hit(14);
constexpr Flag churnOpen = hit(15);
constexpr Flag blueChurnOpen = hit(16);
constexpr Flag treeOpen = hit(27);
constexpr Flag houseOpen = hit(28);
constexpr Flag starDrawerOpen = hit(29);
constexpr Flag pillowMoved = hit(30);
constexpr Flag treeStarOpen = hit(34);
constexpr Flag mirrorOpen = hit(35);
constexpr Flag barrelsOpen = hit(36);
constexpr Flag firstBallRolled = hit(37), secondBallRolled = hit(38);
constexpr Flag knifeDrawerOpen = hit(39);
constexpr Flag greenBoxOpen = hit(40), redBoxOpen = hit(41);
constexpr Flag diamondDrawerOpen = hit(46);

// A key dropped on its door plays the animation that opens the door.
Scene& keyDoor(Scene& scene, int key, Path door, Path movie, int end) {
    return scene
        .add(Drop{.item = key, .on = door, .effects = {play(movie).once()}})
        // Input comes back on the frame that opens the door: leaving a frame earlier would lose the key.
        .add(RevealAnimation{movie, locked(end), {send(door, 2)}});
}

void walls(Level& level) {
    level.wall(kStreet, {.right = kYard});
    level.wall(kYard, {.left = kStreet, .right = kIgloo});
    level.wall(kIgloo, {.left = kYard, .right = kGarden});
    level.wall(kGarden, {.left = kIgloo});
    level.wall(kParlour, {.down = kStreet});
}

// Four clues open four boxes about the village, each with a ribbon for the tree.
void ribbonsAbout(Level& level) {
    level.closeUp("img6", from(kStreet, "shoehit")).add(ClueClip{"shoe", shoeTipped});
    level.closeUp("img7", from(kYard, "pophit"))
        .add(openedByItsClip("pvr", {6, 3, 4, 5}, shoeTipped, iceBoxOpen, {send("popice", 2)}))
        .add(recordingHolder("popice", iceBoxOpen, {item("ribban2", 3)}));

    level.closeUp("img8", from(kIgloo, "redpophit")).add(ClueScene{flameSeen});
    level.closeUp("img9", from(kStreet, "stonehit"))
        .add(openedByItsClip("mri", {9, 7, 10}, flameSeen, iceDrawerOpen,
                             {send("icedrow", 2), hide("mri", 1, 3)}))
        .add(recordingHolder("icedrow", iceDrawerOpen, {item("ribban3", 4)}));

    level.closeUp("img10", from(kStreet, "gstarhit")).add(ClueScene{windowSeen});
    level.closeUp("img11", from(kYard, "stickhit"))
        .add(openedByItsClip("str", {2, 1, 2}, windowSeen, stickDrawerOpen, {send("drow1", 2)}))
        .add(recordingHolder("drow1", stickDrawerOpen, {item("ribban4", 5)}));

    // The toy's hand drops a candy that shows the ice wall's code; it may be played again.
    level.closeUp("img14", from(kIgloo, "toyshit"))
        .onTap("toyhand", {play("toycandy")})
        .add(FlagSetter{"toycandy", locked(15), candyFallen})
        .rebuild(candyFallen, {send("toycandy", 15)});
    level.closeUp("img15", from(kIgloo, "colballvhit"))
        .add(openedByItsClip("rob", {3, 4, 2}, candyFallen, iceWallOpen,
                             {send("icewall", 2), hide("rob", 1, 3)}))
        .add(recordingHolder("icewall", iceWallOpen, {item("ribban5", 6)}));

    level.scene(kStreet).givesFromCopy("img9");
    level.scene(kIgloo).givesFromCopy("img15");
}

// The key in the ice opens the igloo, where the first ribbon lies.
void igloo(Level& level) {
    level.closeUp("img12", from(kGarden, "iceknifehit")).add(item("key1", 1));
    keyDoor(level.closeUp("img13", from(kIgloo, "aglihit")), 1, "aglidoor", "movie1", 36)
        .add(FlagSetter{"aglidoor", twoFrames(), iglooOpen})
        .rebuild(iglooOpen, {send("aglidoor", 2)})
        .add(item("ribban1", 2));
}

// The paper from the churn, hung on each street light, shows one sign of the blue churn's code.
void streetLights(Level& level) {
    level.closeUp("img16", from(kStreet, "ppothit")).add(Container{"ppot", churnOpen, {item("paper", 7)}});
    level.scene(kStreet).givesFromCopy("img16");

    const char* const lightWalls[] = {kStreet, kYard, kIgloo, kGarden};
    for (int light = 1; light <= 4; ++light) {
        const Path movie = Path("litpap") + light;
        level
            .closeUp(Path("img") + (16 + light),
                     from(lightWalls[light - 1], Path("light" + std::to_string(light) + "hit")))
            .add(Drop{.item = 7,
                      .on = Path("lit") + light,
                      .effects = {play(movie).once()},
                      .done = hit(16 + light),
                      .spent = never()})
            .add(InputLockAnimation{movie, locked(25).releasingAt(24)});
    }

    level.closeUp("img21", from(kIgloo, "bpothit"))
        .add(openedByItsClip("sym", {8, 6, 4, 7}, hits(17, 20), blueChurnOpen,
                             {send("bpot", 2), hide("sym", 1, 4), spend(7)}))
        .add(recordingHolder("bpot", blueChurnOpen, {item("ribban6", 8)}));
    level.scene(kIgloo).givesFromCopy("img21");
}

// Six ribbons on the tree give the key to the house.
void ribbonTree(Level& level) {
    level.closeUp("img22", from(kYard, "rtreehit"))
        .add(DropSet{.on = "ribuse",
                     .slots = {{2, "rib1", hit(21)},
                               {3, "rib2", hit(22)},
                               {4, "rib3", hit(23)},
                               {5, "rib4", hit(24)},
                               {6, "rib5", hit(25)},
                               {8, "rib6", hit(26)}},
                     .full = {send("tree", 2)}})
        .add(recordingHolder("tree", treeOpen, {item("key2", 9)}));

    const GateClip houseDoor{"housedoor", twoFrames(), "room", {goTo(kParlour)}, {set(houseOpen)}};
    keyDoor(level.closeUp("img23", from(kStreet, "househit")), 9, "housedoor", "movie2", 36)
        .add(houseDoor)
        .rebuild(houseOpen, {send("housedoor", 2)});
    // The open door on the street leads in as well.
    level.scene(kStreet).add(houseDoor);
}

// Three stars from the house for the star tree, whose star holds the key to the mirror.
void stars(Level& level) {
    level.closeUp("img24", from(kParlour, "drowhit"))
        .add(Container{"drow1", starDrawerOpen, {item("star1", 10)}});
    level.closeUp("img25", from(kParlour, "sofahit"))
        .add(OneShot{"pillo", pillowMoved})
        .add(item("star2", 11));
    // The lamp is shut again at every visit, and a tap opens it.
    level.closeUp("img26", from(kParlour, "lamphit"))
        .onTap("lamp", {send("lamp", 2)})
        .add(ItemHolder{"lamp", twoFrames(), {item("star3", 12)}});

    level.closeUp("img27", from(kGarden, "startree"))
        .add(DropSet{.on = "rstaruse",
                     .slots = {{10, "rstar1", hit(31)}, {11, "rstar2", hit(32)}, {12, "rstar3", hit(33)}},
                     .full = {send("treestar", 2)}})
        .add(recordingHolder("treestar", treeStarOpen, {item("key3", 13)}));
    level.scene(kParlour).givesFromCopy("img24");
    level.scene(kGarden).givesFromCopy("img27");
}

// The open mirror shows how to turn the barrels, and in the barrels lie the two balls.
void barrels(Level& level) {
    keyDoor(level.closeUp("img28", from(kParlour, "mirrorhit")), 13, "mirro", "movie3", 34)
        .add(FlagSetter{"mirro", twoFrames(), mirrorOpen})
        .rebuild(mirrorOpen, {send("mirro", 2)});

    Scene& garden = level.scene(kGarden);
    garden.add(Asleep{"rime", mirrorOpen});
    garden.add(
        openedByItsClip("rac", {2, 4}, mirrorOpen, barrelsOpen, {send("barrel1", 2), send("barrel2", 2)}));
    // Each barrel holds a picture of its ball until the ball is taken from its close-up.
    const char* const balls[] = {"ball1", "ball2"};
    for (int n = 1; n <= 2; ++n) {
        const Path barrel = Path("barrel") + n, ball = balls[n - 1];
        garden.add(FlagSetter{barrel, twoFrames(), barrelsOpen})
            .onFrame(barrel, 2, {when(taken(balls[n - 1]), {hide(ball)})});
        level.closeUp(Path("img") + (28 + n), from(kGarden, Path(ball.text + "hit")).needs(barrelsOpen))
            .add(item(balls[n - 1], 13 + n));
    }
}

// The balls roll along the board to show the code of the drawer with the knife.
void board(Level& level) {
    level.closeUp("img31", from(kYard, "woodhit"))
        .add(Drop{.item = 14, .on = "boad", .effects = {play("movie4").once()}})
        .add(Drop{.item = 15, .on = "boad", .effects = {play("movie5").once()}})
        .add(FlagSetter{"movie4", locked(16), firstBallRolled})
        .add(FlagSetter{"movie5", locked(16), secondBallRolled})
        .rebuild(firstBallRolled, {send("movie4", 16)})
        .rebuild(secondBallRolled, {send("movie5", 16)});
    level.scene(kYard)
        .rebuild({}, {hide("iceb1"), hide("iceb2")})
        .rebuild(firstBallRolled, {show("iceb1")})
        .rebuild(secondBallRolled, {show("iceb2")});

    level.scene("img24")
        .add(Asleep{"rime", {firstBallRolled, secondBallRolled}})
        .add(openedByItsClip("air", {2, 4}, {firstBallRolled, secondBallRolled}, knifeDrawerOpen,
                             {send("drow2", 2), hide("air", 1, 2)}))
        .add(recordingHolder("drow2", knifeDrawerOpen, {item("knife", 16)}));
}

// The knife cuts both gift boxes open; their four diamonds open the last drawer, which has the snowman's key.
void diamonds(Level& level) {
    const When bothOpen{greenBoxOpen, redBoxOpen};
    level
        .closeUp("img32", from(kGarden, "gifthit"))
        // A knife over both boxes cuts the green one.
        .add(Drop{.item = 16,
                  .on = "pbox",
                  .effects = {play("movie6").restoredBy({send("pbox", 2)})},
                  .done = greenBoxOpen,
                  .spent = bothOpen,
                  .chain = "knife"})
        .add(Drop{.item = 16,
                  .on = "rbox",
                  .effects = {play("movie7").restoredBy({send("rbox", 2)})},
                  .done = redBoxOpen,
                  .spent = bothOpen,
                  .chain = "knife"})
        .add(RevealAnimation{"movie6", locked(18), {send("pbox", 2)}})
        .add(RevealAnimation{"movie7", plain(18), {send("rbox", 2)}})
        .add(recordingHolder("pbox", greenBoxOpen, {item("gdaimond", 17), item("rdaimond", 18)}))
        .add(recordingHolder("rbox", redBoxOpen, {item("bdaimond", 19), item("ydaimond", 20)}));
    level.scene(kGarden).givesFromCopy("img32");

    level.scene("img24")
        .add(DropSet{.on = "drow3",
                     .slots = {{17, "gdai", hit(42)},
                               {18, "rdai", hit(43)},
                               {19, "bdai", hit(44)},
                               {20, "ydai", hit(45)}},
                     .full = {send("drow3", 2), hide("gdai"), hide("rdai"), hide("bdai"), hide("ydai")}})
        .add(recordingHolder("drow3", diamondDrawerOpen, {item("finalkey", 21)}));
}

// The snowman's key opens the village gate. Input stays off from the drop to the end: the key is spent.
void snowman(Level& level) {
    level.closeUp("img33", from(kYard, "snowmanhit"))
        .add(Drop{.item = 21, .on = "snowmanuse", .effects = {play("movie8").once()}})
        .add(ChainAnimation{"movie8", locked(36).unreleased().withoutStop(), "gate"})
        .add(ExitAnimation{.clip = "gate", .timing = locked(48), .marksFinish = true});
}

}  // namespace

Level level15() {
    Level level({.style = RoomLayout::Style::Named,
                 .clickSound = false,
                 .pickUpSound = false,
                 .resumeWithMusic = false});
    for (const auto chapter :
         {walls, ribbonsAbout, igloo, streetLights, ribbonTree, stars, barrels, board, diamonds, snowman})
        chapter(level);
    return level;
}

}  // namespace levels
