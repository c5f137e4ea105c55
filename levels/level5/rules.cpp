// The Christmas market of a walled town. Four gates lead up from the yard to the bell tower and the
// terrace; the bell that calls the sleigh lies behind the last of them.
#include "levels/level5/spots.h"

namespace levels {

using namespace room;
using namespace old_town;

namespace {

constexpr const char *yard = "img1", *market = "img2", *square = "img3";
constexpr const char *tower = "img4", *lane = "img5", *terrace = "img6";

constexpr Flag slateSeen = hit(22);
constexpr Flag signpostSeen = hit(24);
constexpr Flag logSawn = hit(26);
constexpr Flag tollPaid = hit(27);
constexpr Flag gateOpen = hit(28);
constexpr Flag pictureWhole = hit(29);
constexpr Flag patternCopied = hit(31);
constexpr Flag needlesSet = hit(33);
constexpr Flag punchStirred = hit(39);
constexpr Flag biscuitsSeen = hit(69);
constexpr Flag clocksSeen = hit(71);
constexpr Flag housesSeen = hit(73);
constexpr Flag bannerSeen = hit(79);
constexpr Flag engineWhole = hit(81);
constexpr Flag starSet = hit(85);
constexpr Flag leverPulled = hit(90);
constexpr Flag giftOpened = hit(91);
constexpr Flag bellHung = hit(92);
constexpr Flag skySeen = hit(93);
constexpr Flag laneOpen = hit(94);

// Eight coins lie behind the market's clutter, and two are locked away.
void tollCoins(Level& level) {
    hidden(level, {{{market, 13}, "stone4", hit(14), 8, 5},
                   {{yard, 14}, "stone5", hit(15), 7, 6},
                   {{market, 15}, "stone6", hit(16), 7, 7, 8},
                   {{market, 16}, "stone7", hit(17), 8, 8},
                   {{market, 17}, "stone8", hit(18), 8, 9},
                   {{yard, 18}, "stone9", hit(19), 7, 10},
                   {{market, 19}, "stone10", hit(20), 6, 11},
                   {{yard, 20}, "stone11", hit(21), 4, 12}});
    Spot{yard, 21}.closeUp(level).add(ClueScene{slateSeen});
    locker(level, {yard, 22}, {.pieces = "bol", .targets = {5, 6, 7}, .needs = slateSeen, .solved = hit(23)},
           {13});
    Spot{market, 23}.closeUp(level).add(ClueScene{signpostSeen});
    locker(level, {market, 24},
           {.pieces = "col", .targets = {4, 2, 5}, .needs = signpostSeen, .solved = hit(25)}, {14});
}

// The town gate takes the ten coins, then the key that is sawn out of a log.
void townGate(Level& level) {
    lying(level, {yard, 25}, 15);
    lying(level, {market, 26}, 16);
    level.closeUp("img28", Viewing{7})
        .add(Drop{.item = 6, .on = "wood", .effects = {play("wood")}, .done = logSawn})
        .add(ItemHolder{"wood", locked(18), {thing(17).replaces(7)}});

    const Effect clearCoins = hide("vadi", 1, 10);  // `vadi`: the ten hollows for the toll
    Scene& gate =
        level.closeUp("img27", from(yard, "click27").needs(!gateOpen).showing(20, gateOpen))
            .add(Drop{.item = 5,
                      .on = "door1",
                      .needs = countNum1.reached(10),
                      .effects = {send("vadi10", 2), countNum1.clear()},
                      .done = tollPaid})
            .add(Drop{
                .item = 8, .on = "door1", .needs = tollPaid, .effects = {play("door1")}, .done = gateOpen})
            .add(InputLockAnimation{"door1", locked(20)})
            .add(
                Asleep{Path("door1") / "keycover", tollPaid})  // The keyhole is covered until the toll is in.
            .onFrame("door1", 7, {clearCoins})
            .rebuild(gateOpen, {clearCoins})
            .add(Hotspot{"click03", square});
    for (int coin = 10; coin > 1; --coin)
        gate.add(RevealAnimation{Path("vadi") + coin, twoFrames(), {send(Path("vadi") + (coin - 1), 2)}});
    // Open, the gate on the wall is only its two leaves folded back; the way through is click3.
    level.scene(yard).add(Hotspot{"click3", square}).rebuild(gateOpen, {letTapsThrough("click27")});
}

// Dressed, the snowman turns his sign round: the code for the first thing that the punch needs.
void snowman(Level& level) {
    hidden(level, {{{yard, 7}, "stone1", hit(7), 8, 1}, {{market, 8}, "stone2", hit(8), 9, 2, 10}});
    level.closeUp("img9", from(market, "click9").showing(8, hit(9)))
        .add(OneShot{"stone3", hit(9)})
        .add(thing(3));

    const DropSet clothes{.on = "snow1",
                          .slots = {{1, "cap1", hit(10)}, {3, "nose1", hit(11)}, {2, "cloth1", hit(12)}},
                          .full = {send("snow1", 2)}};
    Spot{yard, 10}.closeUp(level).add(clothes);
    locker(level, {yard, 12},
           {.pieces = "aol", .targets = {7, 6, 4}, .needs = clothes.isFull(), .solved = hit(13)}, {4});
}

// Three boards lead to the other three.
void boards(Level& level) {
    board(level, {yard, 29}, {.pieces = "dol", .targets = std::vector(12, 5), .solved = pictureWhole});
    locker(level, {market, 30},
           {.pieces = "eol", .targets = std::vector(6, 3), .needs = pictureWhole, .solved = hit(30)}, {18});
    board(level, {market, 31},
          {.pieces = "fol",
           .targets = {7, 5, 7, 7, 5, 5, 7, 5, 5, 7, 5, 5, 7, 7, 5, 7, 7, 5, 5, 7},
           .solved = patternCopied});
    locker(level, {market, 32},
           {.pieces = "gol", .targets = std::vector(10, 3), .needs = patternCopied, .solved = hit(32)}, {19});
    board(
        level, {yard, 33},
        {.pieces = "hol", .targets = {5, 7, 5, 7, 5, 7, 5, 7, 7, 5, 7, 5, 5, 7, 7, 5}, .solved = needlesSet});
    locker(level, {market, 34},
           {.pieces = "jol", .targets = std::vector(8, 3), .needs = needlesSet, .solved = hit(34)}, {20});
}

// Hot punch thaws four stars out of the ice, and the stars open the tower.
void punchAndStars(Level& level) {
    lying(level, {square, 35}, 21);
    Scene& pot = Spot{yard, 36}.closeUp(level);
    for (int k = 1; const int ingredient : {4, 9, 10, 11}) {
        // `anni`: the ingredient as it falls in.
        pot.add(Drop{.item = ingredient,
                     .on = "goldpot",
                     .effects = {play(Path("anni") + k).once(), show(Path("added") + k)},
                     .done = hit(34 + k)});
        ++k;
    }
    // The spoon's place lies dim until the four are in, and then lights up.
    const When fruitsIn = hits(35, 38);
    pot.add(Asleep{"veil", fruitsIn})
        .add(Asleep{"spoonplace", !fruitsIn || punchStirred})
        .add(Drop{.item = 12,
                  .on = "goldpot",
                  .needs = fruitsIn,
                  .effects = {play("goldpot")},
                  .done = punchStirred})
        .add(ItemHolder{"goldpot", plain(11), {thing(22)}});

    for (int k = 1; k <= 4; ++k) {
        const Path ice = Path("blow") + k;
        const Flag thawed = hit(39 + k);
        Spot{square, 36 + k}
            .closeUp(level)
            .add(Drop{.item = 13,
                      .on = ice,
                      .needs = !thawed,
                      .effects = {play(ice)},
                      .done = thawed,
                      .spent = hits(40, 43)})
            .add(ItemHolder{ice, locked(16), {thing(22 + k)}});
    }

    const DropSet stars{.on = "starhit",
                        .slots = slots("star", 4, {.side = 14, .hit = 44}),
                        .full = {play("leaf")},
                        .parts = DropSet::Parts::ShowFrame2};
    // Once open, the door leads through from its close-up too, and on the wall it stands open.
    level.closeUp("img41", from(square, "click41"))
        .add(stars)
        .add(Hotspot{"click04", tower})
        .onFrame("leaf", 24, {show("click04")})
        .rebuild(stars.isFull(), {show("click04")});
    level.scene(square).add(Hotspot{"click4", tower}).rebuild(stars.isFull(), {letTapsThrough("click41")});
}

// The tower's telescope shows the code of the lane.
void towerToLane(Level& level) {
    level.scene(tower).add(OneShot{"kath1", hit(50)}).add(OneShot{"kath2", hit(51)});  // Two shutters.
    Spot{tower, 73}.closeUp(level).add(ClueScene{skySeen});
    level.closeUp("img74", from(market, "click74").showing(2, laneOpen))
        .add(Asleep{"rime", skySeen})
        .add(WheelLock{.pieces = "bak",
                       .targets = {9, 6, 8},
                       .needs = skySeen,
                       .solved = laneOpen,
                       .effects = {play("leaves")}})
        .add(Hotspot{"click05", lane})
        .onFrame("leaves", 16, {show("click05")})
        .rebuild(laneOpen, {show("click05")});
    level.scene(market).add(Hotspot{"click5", lane});
}

// Three cogs open the terrace: one for eight lanterns, one for four plaques, and one that lies on the tower.
void cogs(Level& level) {
    hidden(level, {{{lane, 42}, "sot1", hit(48), 7, 27}, {{lane, 43}, "sot2", hit(49), 6, 28}});
    for (int spot = 44; spot <= 49; ++spot) lying(level, {spot <= 45 ? lane : tower, spot}, spot - 15);
    const DropSet lanterns{.on = "litehit", .slots = slots("lite", 8, {.side = 18, .hit = 52})};
    Spot{lane, 50}.closeUp(level).add(lanterns);
    locker(
        level, {square, 51},
        {.pieces = "rol", .targets = {5, 3, 2, 7, 4, 6, 8, 9}, .needs = lanterns.isFull(), .solved = hit(60)},
        {35});

    const SwitchSet plaques{switches("roun", 4, {.on = 61})};
    for (int k = 1; const char* wall : {square, market, tower, lane}) {
        const Spot spot{wall, 51 + k};
        const SwitchSet plaque = plaques.only(k++);
        spot.closeUp(level, spot.hotspot().showing(2, plaque.isComplete())).add(plaque);
    }
    locker(level, {market, 56},
           {.pieces = "sol", .targets = {5, 7, 6, 8}, .needs = plaques.isComplete(), .solved = hit(65)},
           {36});

    level.scene(tower).add(thing(37));
    const DropSet works{.on = "muthit",
                        .slots = slots("mut", 3, {.side = 26, .hit = 66}),
                        .full = {play("leaf")},
                        .parts = DropSet::Parts::ShowFrame2};
    level.closeUp("img57", from(lane, "click57"))
        .add(works)
        .add(Hotspot{"click06", terrace})
        .onFrame("leaf", 36, {show("click06")})
        .rebuild(works.isFull(), {show("click06")});
    level.scene(lane).add(Hotspot{"click6", terrace}).rebuild(works.isFull(), {letTapsThrough("click57")});
}

// The terrace's three clues win four jewels, and the jewels a hat.
void jewels(Level& level) {
    Spot{terrace, 58}.closeUp(level).add(ClueScene{biscuitsSeen});
    locker(level, {square, 59},
           {.pieces = "pol", .targets = {9, 7, 8, 10}, .needs = biscuitsSeen, .solved = hit(70)}, {38});
    Spot{terrace, 60}.closeUp(level).add(ClueScene{clocksSeen});
    locker(level, {lane, 61}, {.pieces = "tol", .targets = {5, 3, 2}, .needs = clocksSeen, .solved = hit(72)},
           {39});
    Spot{terrace, 62}.closeUp(level).add(ClueScene{housesSeen});
    locker(level, {tower, 63},
           {.pieces = "wol", .targets = {6, 3, 4, 5}, .needs = housesSeen, .solved = hit(74)}, {40, 41});
    showcase(level, {terrace, 64}, {.on = "daihit", .slots = slots("dai", 4, {.side = 29, .hit = 75})}, 42);
}

// With two more hats the carollers give up the great star.
void hats(Level& level) {
    Spot{yard, 65}.closeUp(level).add(ClueScene{bannerSeen});
    locker(level, {terrace, 66},
           {.pieces = "vol", .targets = {2, 3, 2, 3}, .needs = bannerSeen, .solved = hit(80)}, {43});

    Spot{terrace, 67}
        .closeUp(level)
        .add(WheelLock{.pieces = "val",
                       .targets = {3, 3, 4},
                       .solved = engineWhole,
                       .effects = {send("hatch", 2), show("itm44")}})
        .add(thing(44));
    // The wall counts the fixed first slice among the wheels.
    level.scene(terrace).rebuild(engineWhole, {sendEach("val", {1, 3, 3, 4})});

    showcase(level, {terrace, 68}, {.on = "caphit", .slots = slots("cap", 3, {.side = 33, .hit = 82})}, 45);
}

// The star uncovers the ball runs. From their code on, each thing opens the next, up to the bell.
void starToSleigh(Level& level) {
    Scene& runs = Spot{tower, 69}
                      .closeUp(level)
                      .add(Drop{.item = 36,
                                .on = "gstar",
                                .effects = {play("gstar"), send("gstar.dstar.star01", 2)},
                                .done = starSet})
                      .add(InputLockAnimation{"gstar", locked(25)});
    level.scene(tower).rebuild(starSet, {hide("gstar")});
    for (int k = 1; k <= 3; ++k)
        runs.add(StepCounter{Path("ball") + k, Milestone{k == 1 ? 22 : 16, hit(85 + k)}});
    locker(level, {terrace, 70},
           {.pieces = "uol", .targets = {5, 7, 6}, .needs = hits(86, 88), .solved = hit(89)}, {46});

    container(level, {yard, 71}, leverPulled, {47})
        .add(Drop{
            .item = 37, .on = "stick1", .effects = {send("stick1", 2), show("itm47")}, .done = leverPulled});
    level.closeUp("img72", from(terrace, "click72").showing(17, giftOpened))
        .add(Drop{.item = 38, .on = "giftbox", .effects = {play("giftbox")}, .done = giftOpened})
        .add(ItemHolder{"giftbox", locked(17), {thing(48)}});

    // Input stays off from the bell's first swing until the sleigh has gone.
    level.scene(tower)
        .add(Drop{.item = 39, .on = "eanim1", .effects = {play("eanim1").once()}, .done = bellHung})
        .add(SceneLink{"eanim1", locked(25).unreleased(), market});
    level.scene(market)
        .first({hide("esanta")})
        .rebuild(bellHung, {show("esanta"), play("esanta")})
        .add(ExitAnimation{"esanta", releasing(145)});
}

}  // namespace

Level level5() {
    Level level({.counters = {countNum1}});
    level.wall(yard, {.right = market});
    level.wall(market, {.left = yard});
    level.wall(square, {.down = yard});
    level.wall(tower, {.down = square});
    level.wall(lane, {.down = market});
    level.wall(terrace, {.down = lane});
    for (const auto chapter :
         {tollCoins, townGate, snowman, boards, punchAndStars, towerToLane, cogs, jewels, hats, starToSleigh})
        chapter(level);
    return level;
}

}  // namespace levels
