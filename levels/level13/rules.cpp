// The polar shore: five nets, a bear, a dog, a penguin and an octopus stand between you and the ice gate.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kJetty = "img5";  // the left end of the shore
constexpr const char* kIceHoles = "img4";
constexpr const char* kLanding = "img1";  // where the room starts, in the middle
constexpr const char* kCamp = "img2";
constexpr const char* kHarbour = "img3";  // the right end

constexpr Flag netsChestOpen = hit(11);
constexpr Flag tideBoardSeen = hit(12);
constexpr Flag sledBoxOpen = hit(13);
constexpr Flag totemSeen = hit(14);
constexpr Flag quayLockerOpen = hit(15);
constexpr Flag firstFishIn = hit(16), secondFishIn = hit(17);
constexpr Flag potHung = hit(18);
constexpr Flag stoneRolled = hit(19);
constexpr Flag craneLowered = hit(20);
constexpr Flag ropeLaid = hit(21);
constexpr Flag firstBallOn = hit(22), secondBallOn = hit(23);
constexpr Flag dogPlaying = hit(24);
constexpr Flag keyPlateSeen = hit(25);
constexpr Flag blueKeyIn = hit(26), goldKeyIn = hit(27);
constexpr Flag storeUnbolted = hit(28);
constexpr Flag penguinWarm = hit(30);
constexpr Flag fishRisen = hit(31);
constexpr Flag heartBoxOpen = hit(32);
constexpr Flag octopusGone = hit(33);
constexpr Flag starFitted = hit(34);
constexpr Flag iceSplit = hit(35);
constexpr Flag wheelFitted = hit(36);
constexpr Flag leverSet = hit(37);

// A lock of this shore turns only once its clue is found, and gives the item behind its door.
WheelLock shoreLock(Path pieces, std::vector<int> code, When clue, Flag open, Effects opens) {
    return {.pieces = std::move(pieces),
            .targets = std::move(code),
            .needs = std::move(clue),
            .solved = open,
            .effects = std::move(opens),
            .waitsForClue = true};
}

// Five nets hauled up from the sea show what the net chest's wheels want; the chest holds the pot.
void nets(Level& level) {
    Scene& haul = level.nearer(kLanding, 6);
    const std::vector<int> tops{15, 15, 15, 17, 17};
    for (int n = 1; n <= 5; ++n)
        haul.add(StepCounter{.clip = Path("net") + n,
                             .goal = Milestone{tops[n - 1], hit(5 + n), {show(Path("alp") + n)}},
                             .control = Path("but") + n});

    Scene& chest =
        level.closeUp("img7", from(kCamp, "click7").showing(2, netsChestOpen))
            .add(shoreLock("butt", {3, 7, 6, 5, 4}, hits(6, 10), netsChestOpen, uncover({1}, "lid")))
            .add(item(1));
    // The chest shows what its wheels wait for: an empty net for each net not yet hauled in.
    for (int n = 1; n <= 5; ++n) chest.rebuild(hit(5 + n), {hide(Path("waits") + n)});
}

// The tide board and the totem give away the boxes with the two fish.
void fishBoxes(Level& level) {
    level.nearer(kIceHoles, 8).add(ClueScene{tideBoardSeen});
    level.closeUp("img9", from(kLanding, "click9").showing(2, sledBoxOpen))
        .add(Asleep{"rime", tideBoardSeen})
        .add(shoreLock("col", {6, 2, 3}, tideBoardSeen, sledBoxOpen, uncover({2}, "lid")))
        .add(item(2));

    level.nearer(kLanding, 10).add(ClueScene{totemSeen});
    level.nearer(kHarbour, 11)
        .add(Asleep{"rime", totemSeen})
        .add(shoreLock("co", {2, 5, 4}, totemSeen, quayLockerOpen, {play("door1"), show("itm3")}))
        .add(item(3));
}

// The pot goes on the bear's fire first, then the two fish; the fed bear ambles off the crate it sat on.
// Its thought keeps up: the pot, then whichever fish the pot still lacks.
void bearsSupper(Level& level) {
    const Effects crossOffFish{when(firstFishIn, {hide("beer.wantsFish.plainFish")}),
                               when(secondFishIn, {hide("beer.wantsFish.stripedFish")})};
    level.scene(kCamp)
        .add(Drop{.item = 1,
                  .on = "beer",
                  .effects = {show("pot"), send("pot", 2), hide("beer.wantsPot"), show("beer.wantsFish")},
                  .done = potHung})
        .onFrame("pot", 2, {hide("pot.fish1"), hide("pot.fish2")})
        .add(DropSet{
            .on = "beer",
            .slots = {{2, "pot.fish1", firstFishIn, potHung}, {3, "pot.fish2", secondFishIn, potHung}},
            .full = {play("beer")},
            .each = crossOffFish})
        .rebuild(!(firstFishIn && secondFishIn), crossOffFish)
        .add(InputLockAnimation{"beer", locked(14).releasingAt(13)});
    looseItem(level, kCamp, 17, item(8));
}

// Under the stone lies one ball; the crane's net lowers the other once its lever is pulled.
void balls(Level& level) {
    looseItem(level, kIceHoles, 13, item(5));
    level.scene(kIceHoles).add(OneShot{"stone", stoneRolled}).add(InputLockAnimation{"stone", locked(10)});

    level.closeUp("img14", from(kHarbour, "click14").showing(2, craneLowered))
        .add(OneShot{"chep", craneLowered});
    level.scene(kHarbour).add(ItemHolder{"click14", twoFrames(), {item(6)}});
}

// A ball knotted to one end of the laid-out rope; with both on, the toy is done. The rope's own frame
// shows the balls already knotted on, so the ball needs no restoring of its own.
Drop knot(int ball, int end, Flag knotted, Flag otherEnd) {
    return {.item = ball,
            .on = "jainhit",
            .needs = ropeLaid,
            .effects = {show(Path("anim1.ball") + end).once(), when(otherEnd, {send("anim1", 3)})},
            .done = knotted};
}

// The rope from the bollard is laid out and a ball knotted to each end: a toy that the dog runs off with.
void dogsToy(Level& level) {
    level.nearer(kHarbour, 15).add(item(7));
    level
        .closeUp("img16", Viewing{7})
        // Laying it out again once it is done would unpick the toy.
        .add(Drop{.item = 7,
                  .on = "jainhit",
                  .needs = !ropeLaid,
                  .effects = {send("anim1", 2)},
                  .done = ropeLaid,
                  .spent = never()})
        .onFrame("anim1", 2,
                 {hide("anim1.ball1"), hide("anim1.ball2"), when(secondBallOn, {show("anim1.ball2")}),
                  when(firstBallOn, {show("anim1.ball1")})})
        .add(knot(5, 1, firstBallOn, secondBallOn))
        .add(knot(6, 2, secondBallOn, firstBallOn))
        .add(ItemHolder{"anim1", plain(3), {item(14).replaces(7)}, {hide("jainhit")}});

    looseItem(level, kLanding, 12, item(4));
    level.scene(kLanding)
        .add(Drop{.item = 14, .on = "dog", .effects = {play("dog")}, .done = dogPlaying})
        .add(InputLockAnimation{"dog", locked(20).releasingAt(19)});
}

// Two keys from the kennel and the crate, turned as the sign on the jetty shows, unbolt the ice store.
void iceStore(Level& level) {
    level.nearer(kJetty, 18).add(ClueScene{keyPlateSeen});
    level.closeUp("img19", from(kHarbour, "click19").showing(2, storeUnbolted))
        .add(Drop{.item = 4, .on = "keyhit", .effects = {send("ani1", 3)}, .done = blueKeyIn})
        .add(Drop{.item = 8, .on = "keyhit", .effects = {send("ani2", 3)}, .done = goldKeyIn})
        // A key in its hole turns round and round; only an empty hole shows the first face.
        .onFrame("ani1", 1, {when(blueKeyIn, {send(itself, 3)})})
        .onFrame("ani2", 1, {when(goldKeyIn, {send(itself, 3)})})
        .add(shoreLock("ani", {9, 9}, {keyPlateSeen, blueKeyIn, goldKeyIn}, storeUnbolted,
                       {send("lock1", 2)}));
    // From across the harbour the keys show upright as they go in, and bow down once the bolt is drawn.
    level.scene(kHarbour)
        .rebuild({}, {hide("key1"), hide("key2"), hide("key1down"), hide("key2down")})
        .rebuild(blueKeyIn, {show("key1")})
        .rebuild(goldKeyIn, {show("key2")})
        .rebuild(storeUnbolted, {hide("key1"), hide("key2"), show("key1down"), show("key2down")});
    looseItem(level, kHarbour, 26, item(16));
}

// The scarf warms the penguin, who leaves his rod; the rod brings up the fish that show the heart box's code.
void penguinAndFish(Level& level) {
    level.scene(kIceHoles)
        .add(Drop{.item = 16, .on = "penq", .effects = {play("penq")}, .done = penguinWarm})
        .add(ItemHolder{"penq", locked(30), {item(12).silent()}});
    level.nearer(kIceHoles, 20)
        .add(Drop{.item = 12,
                  .on = "fishit",
                  .effects = {send("heart1", 2), sendEach("fis", {2, 2, 2, 2})},
                  .done = fishRisen});
    level.nearer(kHarbour, 21)
        .add(Asleep{"rime", fishRisen})
        .add(shoreLock("ron", {3, 4, 7, 6}, fishRisen, heartBoxOpen, {play("door2"), show("itm13")}))
        .add(item(13));
}

// The octopus takes the shell back to sea and leaves the starfish, which opens the blue shed.
void starfish(Level& level) {
    level.scene(kHarbour)
        .add(Drop{.item = 13, .on = "octob", .effects = {play("octob")}, .done = octopusGone})
        .add(InputLockAnimation{"octob", locked(27).releasingAt(26)})
        .add(item(11));
    level.nearer(kCamp, 22).add(
        Drop{.item = 11, .on = "star", .effects = {send("star", 2)}, .done = starFitted});
    level.scene(kCamp).rebuild(starFitted, {send("door3", 2)});
    looseItem(level, kCamp, 23, item(15));
}

// The ice pick splits the block that holds the boathouse wheel; inside the boathouse hangs the lever.
void boathouse(Level& level) {
    level.nearer(kIceHoles, 24)
        .add(Drop{.item = 15, .on = "ice", .effects = {play("ice")}, .done = iceSplit})
        .add(ItemHolder{"ice", locked(35), {item(9)}});
    level.scene(kIceHoles).givesFromCopy("img24");

    level.closeUp("img25", from(kIceHoles, "click25").needs(wheelFitted).showing(2, wheelFitted))
        .add(item(10));
    level.scene(kIceHoles)
        .add(Drop{.item = 9, .on = "click25", .effects = {send("click25", 2)}, .done = wheelFitted})
        .rebuild(taken(10), {hide("click25.itm10")});
}

// The lever on the jetty parts the ice gate, and the boat takes you out to sea.
void outToSea(Level& level) {
    level.scene(kJetty)
        .add(Drop{.item = 10, .on = "triger", .effects = {play("trianim")}, .done = leverSet})
        .add(ChainAnimation{"trianim", locked(30).unreleased(), "edoor"})
        .add(ChainAnimation{"edoor", plain(77), "eanim"})
        // Holds the input off to the very end: the lever is spent, and leaving now would lose the exit.
        .add(ExitAnimation{"eanim", releasing(63)});
}

}  // namespace

Level level13() {
    Level level;
    level.wall(kLanding, {.left = kIceHoles, .right = kCamp});
    level.wall(kCamp, {.left = kLanding, .right = kHarbour});
    level.wall(kHarbour, {.left = kCamp});
    level.wall(kIceHoles, {.left = kJetty, .right = kLanding});
    level.wall(kJetty, {.right = kIceHoles});
    nets(level);
    fishBoxes(level);
    bearsSupper(level);
    balls(level);
    dogsToy(level);
    iceStore(level);
    penguinAndFish(level);
    starfish(level);
    boathouse(level);
    outToSea(level);
    return level;
}

}  // namespace levels
