// The snowfield: six planks mend the bridge to the igloos, and a pot of ice turns to gold for the snow boy.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

constexpr const char* kIgloos = "img1";   // where the room starts: the igloos, the bridge and the postbox
constexpr const char* kPillars = "img2";  // the four candle pillars, the diamond stone and the penguin
constexpr const char* kStoneRooms = "img3";

constexpr Flag iceDoorOpen = hit(10);  // the igloo's ice door, in front of the candles
constexpr Flag colourRoomSeen = hit(15);
constexpr Flag paperDoorOpen = hit(51);
constexpr Flag starDoorOpen = hit(20);
constexpr Flag wallRoomSeen = hit(25);
constexpr Flag stoneOpen = hit(26);
constexpr Flag keyTurned = hit(27);
constexpr Flag bellDoorOpen = hit(33);
constexpr Flag heartSeen = hit(34);
constexpr Flag iceBoxOpen = hit(35);
constexpr Flag potStarted = hit(40);
constexpr Flag boyFreed = hit(49);
constexpr Flag exitStarted = hit(50);

const When bridgeMended = hits(4, 9);

// A stone door slides aside once its lock is set; it records that itself.
WheelLock stoneLock(Path pieces, std::vector<int> code, When clue, Flag open, Path door) {
    const Path hidden = pieces;
    const int count = static_cast<int>(code.size());
    return {.pieces = std::move(pieces),
            .targets = std::move(code),
            .needs = std::move(clue),
            .solved = open,
            .effects = {play(door), hide(hidden, 1, count)},
            .setsSolved = false};
}

// Six planks lie about the field; laid on the bridge, they open the way to the igloos and the board.
void bridge(Level& level) {
    // Where each lies: the wall, its hotspot, and the plank's own name, which an item needs as a literal.
    const std::vector<std::tuple<const char*, const char*, const char*>> planks{
        {kIgloos, "wood1hit", "wood1"},     {kPillars, "wood2hit", "wood2"},
        {kPillars, "wood3hit", "wood3"},    {kStoneRooms, "wood4hit", "wood4"},
        {kStoneRooms, "wood5hit", "wood5"}, {kStoneRooms, "wood6hit", "wood6"}};
    for (int n = 1; n <= 6; ++n) {
        const auto& [wall, hotspot, plank] = planks[n - 1];
        level.closeUp(Path("img") + (n + 3), from(wall, hotspot)).add(item(plank, n));
    }
    level.scene(kIgloos)
        .add(DropSet{.on = "wooduse", .slots = slots("wd", 6, {.side = 1, .hit = 4})})
        .add(Asleep{"barrier", bridgeMended});
}

// The first igloo's ice door hides four candles; each burns in its own pillar and opens a candle door there.
void candles(Level& level) {
    level.closeUp("img10", from(kIgloos, "agli1hit").needs(bridgeMended))
        .add(FlagSetter{"icedoor1", locked(24).releasingAt(23), iceDoorOpen})
        .onTap("icedoor1", {play("icedoor1").once()})
        .restore(iceDoorOpen, {play("icedoor1")})
        .add(item("cand1", 7))
        .add(item("cand2", 8))
        .add(item("cand3", 9))
        .add(item("cand4", 10));
    for (int n = 1; n <= 4; ++n) {
        level.closeUp(Path("img") + (n + 10), from(kPillars, Path("pill") + n))
            .add(Drop{.item = n + 6,
                      .on = Path("cand" + std::to_string(n) + "use"),
                      .effects = {send(Path("ldoor") + n, 2)},
                      .done = hit(10 + n)})
            .add(FlagSetter{Path("ldoor") + n, twoFrames(), hit(10 + n)});
    }
}

// The candle doors show the first stone room's code; behind its door lies a paper of four colours.
void paperRoom(Level& level) {
    level.closeUp("img15", from(kStoneRooms, "stoneroomhit1"))
        .add(stoneLock("gra", {8, 5, 7, 9}, hits(11, 14), paperDoorOpen, "sdoor1"))
        .add(FlagSetter{"sdoor1", locked(25).releasingAt(24), paperDoorOpen})
        .add(item("paper", 11));
}

// Pinned in the frame, the paper opens onto four colour lines, which show the second stone room's code.
void colourRoom(Level& level) {
    level.closeUp("img16", from(kStoneRooms, "wframehit").divertedBy(colourRoomSeen, "img17"))
        .add(Drop{.item = 11, .on = "paperuse", .effects = {goTo("img17")}});

    const SwitchSet lines{.switches = {{"gline", hit(16), "gc", {}, 31},
                                       {"yline", hit(17), "yc", {}, 32},
                                       {"bline", hit(18), "bc", {}, 31},
                                       {"rline", hit(19), "rc", {}, 32}},
                          .action = SwitchSet::Action::Play,
                          .repeatable = true};
    level.closeUp("img17", kStoneRooms)
        .first({set(colourRoomSeen)})
        .add(lines)
        .add(InputLockAnimation{"gline", locked(31).releasingAt(30)})
        .add(InputLockAnimation{"yline", locked(32).releasingAt(31)})
        .add(InputLockAnimation{"bline", locked(31).releasingAt(30)})
        .add(InputLockAnimation{"rline", locked(32).releasingAt(31)});

    level.closeUp("img18", from(kStoneRooms, "stoneroomhit2"))
        .add(stoneLock("pvr", {3, 4, 5, 2}, lines.isComplete(), starDoorOpen, "sdoor2"))
        .add(FlagSetter{"sdoor2", locked(25).releasingAt(24), starDoorOpen})
        .add(item("greenstar", 12))
        .add(item("pinkstar", 13))
        .add(item("redstar", 14))
        .add(item("bluestar", 15));
}

// Four stars in the wall open onto the stone that the ice door's sign unlocks: a key and a pot.
void starWall(Level& level) {
    level.closeUp("img19", from(kStoneRooms, "wallhit").divertedBy(wallRoomSeen, "img20"))
        .add(DropSet{.on = "staruse",
                     .slots = {{12, "gstar", hit(21)},
                               {13, "pstar", hit(22)},
                               {14, "rstar", hit(23)},
                               {15, "bstar", hit(24)}},
                     .full = {goTo("img20")}});
    level.closeUp("img20", kStoneRooms)
        .first({set(wallRoomSeen)})
        .add(WheelLock{.pieces = "mri",
                       .targets = {8},
                       .needs = iceDoorOpen,
                       .solved = stoneOpen,
                       .effects = {send("stonop", 2)},
                       .restoresPieces = false,
                       .setsSolved = false,
                       .turnsWhenSolved = true})
        .add(ItemHolder{"stonop", twoFrames(), {item("key1", 16), item("pot", 27)}, {set(stoneOpen)}});
}

// The key opens the postbox, whose diamonds open the stone by the pillars, and there hangs a wooden bell.
void postbox(Level& level) {
    level.closeUp("img21", from(kIgloos, "postbox").needs(bridgeMended))
        .add(Keyhole{16, "keyuse", "movie1", locked(31).withoutStop(), keyTurned})
        .add(item("dai1", 17))
        .add(item("dai2", 18))
        .add(item("dai3", 19))
        .add(item("dai4", 20))
        .add(item("dai5", 21));

    level.closeUp("img22", from(kPillars, "daistonehit"))
        .add(DropSet{.on = "daimonduse",
                     .slots = slots("daimond", 5, {.side = 17, .hit = 28}),
                     .full = {play("sdoor3")}})
        .add(FlagSetter{"sdoor3", locked(24), bellDoorOpen})
        .add(item("woodbell", 22));
}

// The bell shows a heart; drawn on the second igloo's grid, it opens the ice box with four pieces of ice.
void iceBox(Level& level) {
    level.closeUp("img23", Viewing{22}).add(ClueScene{heartSeen});
    level.closeUp("img23", kIgloos);
    level.closeUp("img24", from(kIgloos, "agli2hit"))
        .add(
            ToggleGrid{.pieces = "str",
                       .targets = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1},
                       .needs = heartSeen,
                       .solved = iceBoxOpen,
                       .effects = {send("icedoor1", 2), spend(22), hide("str", 1, 25)}})
        .add(FlagSetter{"icedoor1", twoFrames(), iceBoxOpen})
        .add(item("ice1", 23))
        .add(item("ice2", 24))
        .add(item("ice3", 25))
        .add(item("ice4", 26));
}

// The pot melts the ice into four gold balls; each rolls into the board and drops a gift.
void goldAndGifts(Level& level) {
    Scene& pot = level.closeUp("img25", Viewing{27});
    level.closeUp("img25", kIgloos);
    for (int n = 1; n <= 4; ++n) {
        const Path movie = Path("icemovie") + n;
        pot.add(Drop{.item = n + 22,
                     .on = "iceuse",
                     .effects = {play(movie).once(), set(hit(35 + n)),
                                 when(hits(36, 39), {show("potready").once()})},
                     .done = hit(35 + n)})
            .add(InputLockAnimation{movie, n <= 2 ? locked(33).releasingAt(32) : locked(30).releasingAt(29)});
    }
    // The ice stays in the pot until it melts, and the full pot glows until it is lit.
    for (int n = 1; n <= 4; ++n) pot.rebuild(hit(35 + n) && !potStarted, {show(Path("inpot") + n)});
    pot.rebuild(hits(36, 39) && !potStarted, {show("potready")})
        .add(OneShot{"icepot",
                     potStarted,
                     hits(36, 39),
                     {play("icepot"), hide("potready").once(), hide("inpot", 1, 4).once(),
                      hide("icemovie", 1, 4).once()}})
        .add(ItemHolder{"icepot",
                        locked(107).releasingAt(106),
                        {item("gold1", 28), item("gold2", 29), item("gold3", 30), item("gold4", 31)}});

    Scene& board = level.closeUp("img26", from(kIgloos, "boadhit").needs(bridgeMended));
    static const char* const gifts[] = {"gift1", "gift2", "gift3", "gift4"};
    for (int n = 1; n <= 4; ++n) {
        const Path movie = Path("ballmovie") + n;
        const int end = n <= 2 ? 36 : 48;
        board
            .add(Drop{.item = n + 27,
                      .on = Path("ball" + std::to_string(n) + "use"),
                      .effects = {play(movie)},
                      .done = hit(40 + n)})
            .add(ItemHolder{
                movie, locked(end).releasingAt(end - 1), {item(gifts[n - 1], n + 31)}, {set(hit(40 + n))}});
    }
}

// Each gift goes on the ice door with its own sign; the door opens on the ice boy.
void iceBoy(Level& level) {
    Scene& door = level.closeUp("img27", from(kIgloos, "agli3hit").needs(bridgeMended));
    const std::vector<std::tuple<int, const char*, const char*, int>> places{{32, "struse", "gf4", 48},
                                                                             {33, "frutuse", "gf2", 46},
                                                                             {34, "treuse", "gf3", 47},
                                                                             {35, "sticuse", "gf1", 45}};
    for (const auto& [side, on, shows, flag] : places) {
        door.add(Drop{.item = side,
                      .on = on,
                      .effects = {show(shows), set(hit(flag)), when(hits(45, 48), {play("icedoor2").once()})},
                      .done = hit(flag)});
    }
    door.add(FlagSetter{"icedoor2", locked(25), boyFreed})
        .restore(boyFreed, {play("icedoor2")})
        .add(item("iceboy", 36));
}

// The ice boy goes to the snow boy by the penguin, and the two walk off: the way out.
void snowBoy(Level& level) {
    level.closeUp("img28", from(kPillars, "penhit"))
        .add(Drop{.item = 36,
                  .on = "boyuse",
                  .effects = {show("boy").once(), play("finl").once(), set(exitStarted)}})
        // Holds the input off to the very end: the ice boy is spent, and leaving now would lose the exit.
        .add(ExitAnimation{.clip = "finl", .timing = locked(72), .stopsSounds = false, .marksFinish = true});
}

}  // namespace

Level level17() {
    Level level({.style = RoomLayout::Style::Named,
                 .clickSound = false,
                 .pickUpSound = false,
                 .resumeWithMusic = false});
    level.wall(kIgloos, {.right = kPillars});
    level.wall(kPillars, {.left = kIgloos, .right = kStoneRooms});
    level.wall(kStoneRooms, {.left = kPillars});
    for (const auto chapter :
         {bridge, candles, paperRoom, colourRoom, starWall, postbox, iceBox, goldAndGifts, iceBoy, snowBoy})
        chapter(level);
    return level;
}

}  // namespace levels
