// The winter yard: a cat, three dogs and a tree with a door in it, and the snug room inside the tree.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kYard = "img1";
constexpr const char* kTreeRoom = "img2";
constexpr const char* kGarden = "img3";

constexpr Flag catFed = hit(4);
constexpr Flag gateOpen = hit(5);
constexpr Flag chestOpen = hit(9);
constexpr Flag treeDoorOpen = hit(16);
constexpr Flag marblesSettled = hit(22);
constexpr Flag cabinetOpen = hit(23);
constexpr Flag emberLoosed = hit(24);
constexpr Flag iceMelted = hit(25);
constexpr Flag frostPaneSeen = hit(26);
constexpr Flag iceLockOpen = hit(27);
constexpr Flag birdhouseUnlocked = hit(28);
constexpr Flag hatchOpen = hit(32);
constexpr Flag coinIn = hit(33);
constexpr Flag sweetBoxOpen = hit(38);
constexpr Flag cupLifted = hit(42);

// This room's items are numbered, but their flags are named the other way round: `itm7taken`.
Item thing(int number, Here here = Here::current()) {
    return {Path("itm", here) + number, Flag{"itm", number, "taken"}, number};
}

Items things(int first, int last, Here here = Here::current()) {
    Items run;
    for (int number = first; number <= last; ++number) run.push_back(thing(number, here));
    return run;
}

// Hotspot `click<number>` opens close-up number + 3.
Scene& nearer(Level& level, const char* wall, int hotspot, Here here = Here::current()) {
    return level.closeUp(Path("img", here) + (hotspot + 3), from({wall, here}, hotspot));
}

ItemHolder behind(Path door, Items prizes) {
    return {std::move(door), twoFrames(), std::move(prizes)};
}

void walls(Level& level) {
    level.wall(kYard, {.right = kGarden}).add(Hotspot{"roomin", kTreeRoom});
    level.wall(kTreeRoom, {.down = kYard});
    level.wall(kGarden, {.left = kYard});
}

// A fish for the cat, who was keeping a bone warm; the garden gate hides a second treat, and the stones
// under the hedge the order of the chest that holds the third.
void treats(Level& level) {
    nearer(level, kYard, 1).add(thing(1));
    nearer(level, kGarden, 2)
        .add(Drop{.item = 1, .on = "fishuse", .effects = {play("sfish")}, .done = catFed})
        .add(behind("sfish", {thing(2)}));
    nearer(level, kYard, 3).add(OneShot{"gate", gateOpen}).add(behind("gate", {thing(3)}));

    const SwitchSet stones{switches("stone", 3, {.on = 6})};
    nearer(level, kGarden, 4).add(stones).add(thing(9));
    nearer(level, kGarden, 5)
        .add(WheelLock{.pieces = "ge",
                       .targets = {3, 5, 4},
                       .needs = stones.isComplete(),
                       .solved = chestOpen,
                       .effects = {send("door1", 2), hide("ge", 1, 3)},
                       .turnsWhenSolved = true})
        .add(behind("door1", {thing(4), thing(10)}));

    level.scene(kYard).givesFromCopy("img6");
    level.scene(kGarden).givesFromCopy("img5").givesFromCopy("img8");
}

// Each dog swaps its treat for the cap it was lying on, and the three caps open the door in the tree.
void dogsAndCaps(Level& level) {
    Scene& kennel = nearer(level, kGarden, 6);
    for (int dog = 1; dog <= 3; ++dog) {
        const Path name = Path("dog") + dog, cap = Path("itm") + (4 + dog);
        kennel.add(
            Drop{.item = 1 + dog, .on = "doguse", .effects = {show(name), show(cap)}, .done = hit(9 + dog)});
        // The garden keeps its picture of the cap by the dog, taken or not.
        level.scene(kGarden).rebuild(hit(9 + dog), {show(Path("click6") / cap)});
    }
    kennel.add(thing(5).fills(6)).add(thing(6).fills(7)).add(thing(7).fills(5));

    level.scene(kYard)
        .add(DropSet{.on = "doortree",
                     .slots = {{5, "cap1", hit(13)}, {6, "cap2", hit(14)}, {7, "cap3", hit(15)}},
                     .full = {send("doortree", 2), hide("cap", 1, 3)}})
        .add(FlagSetter{"doortree", twoFrames(), treeDoorOpen});
}

// Five marbles in the blue bottle line up as the code of the cabinet, which holds the corkscrew for the
// green one. Out of that comes an ember, which melts the ice on the garden's frozen lock.
void bottles(Level& level) {
    nearer(level, kYard, 7).add(thing(8));
    nearer(level, kTreeRoom, 8).add(thing(11));
    nearer(level, kTreeRoom, 9).add(thing(12));
    nearer(level, kTreeRoom, 10)
        .add(DropSet{
            .on = "bbottel",
            .slots =
                {{8, "", hit(17)}, {9, "", hit(18)}, {10, "", hit(19)}, {11, "", hit(20)}, {12, "", hit(21)}},
            .full = {play("bbottel")}})
        // It gives input back on the frame that records it, or closing in between would lose the marbles.
        .add(FlagSetter{"bbottel", locked(20), marblesSettled});
    nearer(level, kTreeRoom, 11)
        .add(WheelLock{.pieces = "mri",
                       .targets = {6, 4, 3, 5, 2},
                       .needs = marblesSettled,
                       .solved = cabinetOpen,
                       .effects = {send("door2", 2), hide("mri", 1, 5)},
                       .turnsWhenSolved = true})
        .add(behind("door2", {thing(13)}));
    nearer(level, kTreeRoom, 12)
        .add(Drop{.item = 13, .on = "gbottel", .effects = {play("gbottel")}, .done = emberLoosed})
        .add(ItemHolder{"gbottel", locked(20).releasingAt(19), {thing(14)}});

    nearer(level, kTreeRoom, 14).add(ClueScene{frostPaneSeen});
    nearer(level, kGarden, 13)
        .add(Drop{.item = 14, .on = "ice", .effects = {play("ice")}, .done = iceMelted})
        .add(InputLockAnimation{"ice", locked(50).releasingAt(49)})
        .add(WheelLock{.pieces = "str",
                       .targets = {2, 1, 1, 2},
                       .needs = frostPaneSeen,
                       .solved = iceLockOpen,
                       .effects = {show("itm15"), hide("str", 1, 4)},
                       .turnsWhenSolved = true})
        .add(thing(15));
    // The garden's ice is a picture of its own: the close-up's would hold the input off.
    level.scene(kGarden).rebuild(iceMelted, {send("ice", 2)}).rebuild(iceLockOpen, {hide("click13.pads")});

    level.scene(kTreeRoom).givesFromCopy("img14").givesFromCopy("img15");
}

// The key opens the birdhouse, the bird hatches its three eggs, and the chicks give the hatch's code.
void birds(Level& level) {
    const Effect openBirdhouse = send("door3", 2);
    nearer(level, kTreeRoom, 15)
        .add(Drop{.item = 15,
                  .on = "door3",
                  .effects = {play("movie1").restoredBy({openBirdhouse})},
                  .done = birdhouseUnlocked})
        .add(RevealAnimation{"movie1", locked(25).releasingAt(24).withoutStop(), {openBirdhouse}})
        // Unlike the other holders, its copy on the wall gives nothing: the eggs lie too close to tap apart.
        .add(behind("door3", things(16, 18)));

    Scene& nest = nearer(level, kGarden, 16);
    for (int egg = 1; egg <= 3; ++egg) {
        const Path clip = Path("ege") + egg;
        nest.add(Drop{.item = 15 + egg, .on = "birduse", .effects = {play(clip)}, .done = hit(28 + egg)})
            .add(InputLockAnimation{clip, locked(13).releasingAt(12)});
    }
    nearer(level, kGarden, 17)
        .add(WheelLock{.pieces = "air",
                       .targets = {4, 2, 3},
                       .needs = hits(29, 31),
                       .solved = hatchOpen,
                       .effects = {send("door4", 2), hide("air", 1, 3)},
                       .turnsWhenSolved = true})
        .add(behind("door4", {thing(19)}));

    level.scene(kGarden).givesFromCopy("img20");
}

// A coin buys four square sweets, the sweets open the box of balls, the balls lift the cup off three
// balloons, and the balloons give the code of the garden door.
void sweetsAndBalloons(Level& level) {
    nearer(level, kTreeRoom, 18)
        .add(Drop{.item = 19, .on = "sweet", .effects = {play("sweet")}, .done = coinIn})
        // Like the birdhouse's, its copy on the wall gives nothing: four sweets are too many to tap apart
        // there.
        .add(ItemHolder{"sweet", locked(37).releasingAt(36), things(20, 23)});

    nearer(level, kGarden, 19)
        .add(DropSet{.on = "door5",
                     .slots = slots("sq", 4, {.side = 20, .hit = 34}),
                     .full = {send("door5", 2), hide("sq", 1, 4)}})
        .add(ItemHolder{"door5", twoFrames(), things(24, 26), {set(sweetBoxOpen)}});
    level.scene(kGarden).givesFromCopy("img22");

    const ItemHolder cup{"cup", locked(18).releasingAt(17), things(27, 29)};
    const DropSet balls{.on = "balluse",
                        .slots = slots("ba", 3, {.side = 24, .hit = 39}),
                        .full = {play("cup"), set(cupLifted)}};
    level.scene(kTreeRoom).add(balls).add(cup);
    level.closeUp("img23", from(kTreeRoom, 20).needs(balls.isFull()))
        .add(cup)
        .rebuild(cupLifted, {send("cup", 18)});

    // The blue balloon is the third item but the second clip.
    Scene& post = nearer(level, kYard, 21);
    const std::pair<int, int> balloons[] = {{27, 5}, {29, 6}, {28, 7}};
    const char* const pictures[] = {"br", "bb", "bg"};
    const int ends[] = {44, 48, 49};
    for (int n = 0; n < 3; ++n) {
        const auto [item, movie] = balloons[n];
        const Path clip = Path("movie") + movie;
        post.add(Drop{.item = item, .on = "baloonuse", .effects = {play(clip)}, .done = hit(43 + n)})
            .add(InputLockAnimation{clip, locked(ends[n]).releasingAt(ends[n] - 1)});
        level.scene(kYard).restore(hit(43 + n), {show(pictures[n])});
    }
}

// The garden door reads the balloons. It ends the game with the input held off to the last frame.
void gardenDoor(Level& level) {
    nearer(level, kGarden, 22)
        .add(WheelLock{.pieces = "pol",
                       .targets = {6, 5, 3},
                       .needs = hits(43, 45),
                       .solved = gameFinish,
                       .effects = {play("door5")},
                       .setsSolved = false,
                       .turnsWhenSolved = true})
        .add(ExitAnimation{.clip = "door5", .timing = locked(70), .marksFinish = true});
}

}  // namespace

Level level14() {
    Level level({.style = RoomLayout::Style::Named,
                 .clickSound = false,
                 .pickUpSound = false,
                 .resumeWithMusic = false});
    for (const auto chapter : {walls, treats, dogsAndCaps, bottles, birds, sweetsAndBalloons, gardenDoor})
        chapter(level);
    return level;
}

}  // namespace levels
