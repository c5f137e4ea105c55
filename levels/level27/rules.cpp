// The toy house at Christmas: the hall, where Santa lacks his staff, star and cap and the balloons hang
// empty, the toy room with its ball run and box of balls, and the drum room with its four drums and the way
// out. Crates on shelves in all three hold the balls, and the filled balloons give the last door's code.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char *kHall = "img1", *kToyRoom = "img2", *kDrumRoom = "img3";

// Return walls are hit1 to hit3.
constexpr Flag tilesInOrder = hit(4), chestOpen = hit(5), noteRead = hit(6), noteDoorOpen = hit(7);
constexpr Flag firstDrumCard = hit(8);  // hit8 to hit11, the cards of the four drums
constexpr Flag firstDrum = hit(12);     // hit12 to hit15, each drum's lock
constexpr Flag staffOn = hit(20), starOn = hit(21), capOn = hit(22), keyTurned = hit(23);
constexpr Flag clockSeen = hit(24), clockDoorOpen = hit(25), bagOpen = hit(26);
constexpr Flag potOpen = hit(27), jarOpen = hit(28), ballRolled = hit(29);
constexpr Flag bellsSeen = hit(30), bellDoorOpen = hit(31), notePieced = hit(32), noteDoorOpened = hit(33);
constexpr Flag boxKeyTurned = hit(34), giftOpen = hit(35);
constexpr Flag balloonDoorOpen = hit(56), exitOpened = hit(57);

constexpr int kStaff = 1, kNote = 2, kStar = 3, kCap = 8, kDoorKey = 9, kGift = 10, kScissors = 11;
constexpr int kHammer = 18, kCrateKey = 19, kBoxKey = 20, kPump = 26, kExitKey = 27;
constexpr int kFirstPaper = 12, kFirstBall = 21;

ItemHolder opensOn(Path door, Item prize, Timing timing = locked(15)) {
    return {door, timing, {prize}};
}

// The chest of tiles by the hall's window gives Santa's staff; the little chest on the wall opens at a
// touch, and its note is the code of the note door.
void hallDoors(Level& level) {
    level.nearer(kHall, 4)
        .add(TileSwapPuzzle{.door = "door1",
                            .neighbours = {{8}, {6}, {7}, {6}, {6}, {8, 2, 5, 4, 7}, {6, 3}, {6, 1}},
                            .start = {8, 7, 6, 5, 4, 3, 2, 1},
                            .solved = tilesInOrder})
        .add(opensOn("door1", item(kStaff)));
    openedByTap(level.nearer(kHall, 5), opensOn("door2", item(kNote)), chestOpen);
    level.closeUp("img6", Viewing{kNote}).add(ClueClip{"paper", noteRead, {}, {send("paper", 2)}});
    openedByCode(level.nearer(kToyRoom, 7),
                 {.pieces = "aol",
                  .door = "door3",
                  .targets = {9, 10, 5, 6, 7, 4, 2, 8},
                  .needs = noteRead,
                  .solved = noteDoorOpen,
                  .effects = {spend(kNote)}},
                 {item(kStar)});
}

// Each drum has a card of its own about the house, which gives its two wheels; open, a drum gives one of
// the four ornaments of the ornament door.
void drums(Level& level) {
    const std::tuple<const char*, const char*, int, std::vector<int>> locks[] = {
        {"bol", kHall, 8, {6, 7}},
        {"col", kHall, 9, {8, 10}},
        {"dol", kHall, 10, {4, 7}},
        {"fol", kToyRoom, 11, {9, 3}},
    };
    for (int n = 1; n <= 4; ++n) {
        const auto& [pieces, cardWall, card, code] = locks[n - 1];
        const Flag seen = hit(7 + n);
        level.nearer(cardWall, card).add(ClueScene{seen});
        const Path drum = Path("drum") + n;
        level.nearer(kDrumRoom, 11 + n)
            .add(Asleep{"rime", seen})
            .add(WheelLock{.pieces = pieces,
                           .targets = code,
                           .needs = seen,
                           .solved = hit(11 + n),
                           .effects = {send(drum, 2), send(Path("face") + n, 2), send(Path("code") + n, 2)},
                           .restoresPieces = false})
            .add(opensOn(drum, item(3 + n), twoFrames()));
    }
    level.nearer(kToyRoom, 16)
        .add(DropSet{.on = "door4",
                     .slots = slots("door4.c", 4, {.side = 4, .hit = 16}),
                     .full = {play("door4")},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("door4", item(kCap)));
}

// Santa takes his staff, star and cap in any order; dressed, he holds out the heart key, and behind the heart
// door lies a gift. The clock door keeps the scissors, which cut open both the gift and the bag; the gift
// holds the key of the blue box.
void santa(Level& level) {
    level.nearer(kHall, 17)
        .add(DropSet{.on = "santa",
                     .slots = {{kStaff, "santa.st", staffOn},
                               {kStar, "santa.star", starOn},
                               {kCap, "santa.cap", capOn}},
                     .full = {send("santa", 2)},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("santa", item(kDoorKey), twoFrames()));
    openedWith(kDoorKey, level.nearer(kDrumRoom, 18), opensOn("door5", item(kGift), locked(20)), keyTurned);

    level.nearer(kToyRoom, 19).add(ClueScene{clockSeen});
    openedByCode(level.nearer(kHall, 20),
                 {.pieces = "gol",
                  .door = "door6",
                  .targets = {3, 8, 2, 5, 7, 4, 6},
                  .needs = clockSeen,
                  .solved = clockDoorOpen},
                 {item(kScissors)});
    const When bothCut = bagOpen && giftOpen;
    openedWith(kScissors, level.nearer(kHall, 21), opensOn("bag", item(kFirstPaper), locked(20)), bagOpen,
               bothCut);
    openedWith(kScissors, level.closeUp("img31", Viewing{kGift}),
               opensOn("gift", item(kBoxKey).replaces(kGift), locked(17)), giftOpen, bothCut);
    openedWith(kBoxKey, level.nearer(kToyRoom, 30), opensOn("door10", item(kCrateKey)), boxKeyTurned);
}

// Six pieces of a torn note: two pots, the rolling ball's door, the bell door and a scrap on the shelf;
// laid together they give the note door's five wheels, and that door keeps the hammer.
void papers(Level& level) {
    openedByTap(level.nearer(kToyRoom, 22), opensOn("pot", item(kFirstPaper + 1)), potOpen);
    openedByTap(level.nearer(kToyRoom, 23), opensOn("pot1", item(kFirstPaper + 2), locked(30)), jarOpen);
    level.nearer(kToyRoom, 24)
        .add(StepCounter{.clip = "ball", .goal = Milestone{10, ballRolled, {play("door7")}}})
        .add(opensOn("door7", item(kFirstPaper + 3)));
    level.nearer(kDrumRoom, 25).add(ClueScene{bellsSeen});
    openedByCode(
        level.nearer(kHall, 26),
        {.pieces = "hol", .door = "door8", .targets = {4, 3, 2}, .needs = bellsSeen, .solved = bellDoorOpen},
        {item(kFirstPaper + 4)});
    looseItem(level, kToyRoom, 27, item(kFirstPaper + 5));

    std::vector<int> pieces;
    Effects spent;
    for (int n = 0; n < 6; ++n) {
        pieces.push_back(kFirstPaper + n);
        spent.push_back(spend(kFirstPaper + n));
    }
    level.closeUp("img28", Viewing{pieces})
        .add(CollectionDisplay{collected("paper.pap", pieces), "paper", notePieced});
    openedByCode(level.nearer(kToyRoom, 29),
                 {.pieces = "kol",
                  .door = "door9",
                  .targets = {6, 3, 5, 2, 4},
                  .needs = notePieced,
                  .solved = noteDoorOpened,
                  .effects = spent},
                 {item(kHammer)});
}

// Five rows of crates, each of five: the hammer knocks the lid off one, and four of each row are empty. The
// crate that is not holds a padlocked box, which the little key opens for a ball.
void crates(Level& level) {
    const std::tuple<char, const char*, int> rows[] = {
        {'a', kHall, 32}, {'b', kToyRoom, 33}, {'c', kHall, 34}, {'d', kDrumRoom, 35}, {'f', kDrumRoom, 36}};
    const When allKnocked = hit(36) && hit(38) && hit(40) && hit(42) && hit(44);
    const When allUnlocked = hit(37) && hit(39) && hit(41) && hit(43) && hit(45);
    for (int row = 0; row < 5; ++row) {
        const auto& [letter, wall, number] = rows[row];
        const std::string chain(1, letter);
        const Path full = Path(chain) + 5;
        const Flag knocked = hit(36 + 2 * row), unlocked = hit(37 + 2 * row);
        Scene& scene = level.nearer(wall, number);
        for (int n = 1; n <= 4; ++n) {
            const Path empty = Path(chain) + n;
            scene
                .add(Drop{.item = kHammer,
                          .on = empty,
                          .effects = {play(empty).once()},
                          .spent = never(),
                          .chain = chain})
                .add(InputLockAnimation{empty, locked(12)});
        }
        // A crate left between the hammer and the key is found with its lid off.
        scene
            .add(Drop{.item = kHammer,
                      .on = full,
                      .needs = !unlocked,
                      .effects = {play(full).restoredBy({send(full, 15)})},
                      .done = knocked,
                      .spent = allKnocked,
                      .chain = chain})
            .add(Drop{.item = kCrateKey,
                      .on = full,
                      .needs = knocked && !unlocked,
                      .effects = {play(full, 16)},
                      .done = unlocked,
                      .spent = allUnlocked,
                      .chain = chain})
            .add(InputLockAnimation{full, locked(15)})
            .add(ItemHolder{full, {16, 25, 25}, {item(kFirstBall + row)}});
    }
}

// The five balls fill their box, whose lid then lifts on the pump; the pump fills the five balloons, whose
// tags are the balloon door's code, and that door keeps the key of the way out.
void balloons(Level& level) {
    level.nearer(kToyRoom, 37)
        .add(DropSet{.on = "boxx",
                     .slots = slots("bal", 5, {.side = kFirstBall, .hit = 46}),
                     .full = {send("boxx", 2)},
                     .parts = DropSet::Parts::ShowFrame2})
        .add(opensOn("boxx", item(kPump), twoFrames()));

    Scene& balloons = level.nearer(kHall, 38).add(Asleep{"pumpwish", hits(51, 55)});
    for (int n = 1; n <= 5; ++n) {
        const Path balloon = Path("ballon") + n;
        const Flag filled = hit(50 + n);
        balloons
            .add(Drop{.item = kPump,
                      .on = balloon,
                      .needs = !filled,
                      .effects = {play(balloon)},
                      .done = filled,
                      .spent = hits(51, 55),
                      .chain = "balloons"})
            .add(InputLockAnimation{balloon, locked(10)});
    }
    openedByCode(level.nearer(kToyRoom, 39),
                 {.pieces = "jol",
                  .door = "door11",
                  .targets = {6, 1, 4, 1, 2, 3, 1, 5, 1},
                  .needs = hits(51, 55),
                  .solved = balloonDoorOpen},
                 {item(kExitKey)});

    level.scene(kDrumRoom)
        .add(Drop{.item = kExitKey, .on = "edoor", .effects = {play("edoor").once()}, .done = exitOpened})
        .add(ChainAnimation{"edoor", locked(25).unreleased(), "eanim"})
        .add(ExitAnimation{"eanim", locked(40)});
}

// The windows and the lamp answer a touch, and nothing follows from it.
Scene& answersTouch(Scene& scene, std::initializer_list<const char*> clips) {
    for (const char* clip : clips) scene.onTap(clip, {play(clip).once()});
    return scene;
}

}  // namespace

Level level27() {
    Level level({.clickSound = false});
    answersTouch(level.wall(kHall), {"window1"}).add(Hotspot("click2", kToyRoom));
    level.wall(kToyRoom, {.down = kHall}).add(Hotspot("click3", kDrumRoom));
    answersTouch(level.wall(kDrumRoom, {.down = kToyRoom}), {"window2", "lamp"});
    for (const auto chapter : {hallDoors, drums, santa, papers, crates, balloons}) chapter(level);
    return level;
}

}  // namespace levels
