// The city apartment: a hall with a conservatory, a lounge and a locked den, whose fire tells where the
// key to the terrace is.
#include "room/vocabulary.h"

namespace levels {

using namespace room;

namespace {

// The numbers missing here are partly in use by the drop sets: 11 to 15 for the stars, 27 to 30
// for the sweets, 42 to 45 for the biscuits, 53 to 55 for the mallets and 56 and 57 for the balls.
// A new flag must avoid them, or filling a slot would set it too.
constexpr Flag bagOpen = hit(5);
constexpr Flag giftOpen = hit(6);
constexpr Flag posterSeen = hit(7);
constexpr Flag suitcaseOpen = hit(8);
constexpr Flag palmMoved = hit(9);
constexpr Flag seatOpen = hit(10);
constexpr Flag leftSconceLit = hit(16);
constexpr Flag cactusMoved = hit(17);
constexpr Flag lanternLit = hit(18);
constexpr Flag radioSeen = hit(19);
constexpr Flag sideboardOpen = hit(20);
constexpr Flag gardenCupboardOpen = hit(21);
constexpr Flag matMoved = hit(22);
constexpr Flag noteRead = hit(23);
constexpr Flag tankStandOpen = hit(24);
constexpr Flag timetableSeen = hit(25);
constexpr Flag consoleOpen = hit(26);
constexpr Flag rightSconceLit = hit(31);
constexpr Flag barOpen = hit(32);
constexpr Flag scorecardSeen = hit(33);
constexpr Flag diceBoxOpen = hit(34);
constexpr Flag denUnlocked = hit(35);
constexpr Flag packetSeen = hit(36);
constexpr Flag seedChestOpen = hit(37);
constexpr Flag televisionOn = hit(38);
constexpr Flag weatherBoxOpen = hit(39);
constexpr Flag recordCabinetOpen = hit(40);
constexpr Flag capLifted = hit(41);
constexpr Flag tankSeen = hit(46);
constexpr Flag tackleBoxOpen = hit(47);
constexpr Flag cardBoxOpen = hit(48);
constexpr Flag goldRingSet = hit(49);
constexpr Flag roseRingSet = hit(50);
constexpr Flag pyramidOpen = hit(51);
constexpr Flag canisterOpen = hit(52);
constexpr Flag buttonPressed = hit(58);
constexpr Flag fireLaid = hit(59);
constexpr Flag fireLit = hit(60);
constexpr Flag safeOpen = hit(61);
constexpr Flag matchboxOpen = hit(62);
constexpr Flag slateSeen = hit(65);
constexpr Flag crateSeen = hit(66);
constexpr Flag printSeen = hit(67);

// Walls and close-ups share one series of img names. The walls hold 1 to 4, so a close-up numbered
// below 5 would collide with one of them.
constexpr auto kHall = "img1", kConservatory = "img2", kDen = "img3", kLounge = "img4";
constexpr auto kOnFrame2 = DropSet::Parts::ShowFrame2;

/// The close-up `img<number>`, with a hotspot that shows `frame` once the close-up's work is `done`.
Scene& closeUp(Level& level, const char* wall, int number, When done, int frame = 2,
               Here here = Here::current()) {
    // One number names both ends. With wall img2, number 10 and frame 16, the close-up is img10,
    // and hotspot 10 on img2 turns to frame 16 once done holds.
    return level.closeUp(Path("img", here) + number,
                         from({wall, here}, number).showing(frame, std::move(done)));
}

// The lock is taken by value, so its effects can be extended here. Uncovering the prize comes
// first and the caller's own effects follow: lock 21 uncovers item 12, then spends item 11. The
// lock's solved flag also opens the hotspot on the wall, so callers must set it.
void lockedAway(Level& level, const char* wall, int number, int prize, WheelLock lock) {
    lock.effects = uncover({prize}) + lock.effects;
    closeUp(level, wall, number, lock.solved).add(lock).add(item(prize));
}

// Five stars open the star cabinet, which holds a diamond.
void stars(Level& level) {
    level.nearer(kHall, 5).add(OneShot{"bag1", bagOpen}).add(ItemHolder{"bag1", twoFrames(), {item(1)}});
    level.nearer(kHall, 6).add(OneShot{"gift1", giftOpen}).add(ItemHolder{"gift1", twoFrames(), {item(2)}});
    // The bag and the present can be emptied on the wall as well as in their close-ups, because
    // the wall's copies give the same items 1 and 2.
    level.scene(kHall).givesFromCopy("img5").givesFromCopy("img6");

    level.nearer(kHall, 7).add(ClueScene{posterSeen});
    // The needed flag comes from the poster's close-up on another wall. Flags belong to the level,
    // not to a scene, which lets a clue in the hall release a lock in the lounge.
    lockedAway(level, kLounge, 8, 3,
               {.pieces = "aol", .targets = {6, 7, 5, 4}, .needs = posterSeen, .solved = suitcaseOpen});
    looseItem(level, kHall, 9, item(4));

    // Frame 16 on the wall agrees with the 16 in the timing of pot1. The item behind the palm is
    // number 6, which is no star but opens the chair that holds one.
    closeUp(level, kConservatory, 10, palmMoved, 16)
        .add(OneShot{"pot1", palmMoved})
        .add(ItemHolder{"pot1", locked(16), {item(6)}});
    closeUp(level, kHall, 11, seatOpen)
        .add(Drop{.item = 6, .on = "chair", .effects = {play("chair")}, .done = seatOpen})
        .add(ItemHolder{"chair", plain(8), {item(5)}});

    // Items 1 to 5 fill star1 to star5 and set hits 11 to 15. They come from the bag, the present,
    // the suitcase, the loose find and the chair, so all of those must be done before door1 gives
    // item 7.
    level.nearer(kLounge, 12)
        .add(DropSet{.on = "starhit",
                     .slots = slots("star", 5, {.side = 1, .hit = 11}),
                     .full = {send("door1", 2)},
                     .parts = kOnFrame2})
        .add(ItemHolder{"door1", twoFrames(), {item(7)}});
    level.scene(kLounge).givesFromCopy("img12");
}

// Four sweets, each behind a lock, fill the sweet machine, which holds the other diamond.
void sweets(Level& level) {
    level.nearer(kLounge, 17).add(ClueScene{radioSeen});
    lockedAway(level, kConservatory, 18, 9,
               {.pieces = "col", .targets = {7, 6, 5}, .needs = radioSeen, .solved = gardenCupboardOpen});

    // With its bulb the lantern throws a shadow play, `sha1`, on the blind.
    closeUp(level, kConservatory, 14, cactusMoved, 25)
        .add(OneShot{"pot2", cactusMoved})
        .add(ItemHolder{"pot2", locked(25), {item(8)}});
    // The lantern is worked on the wall itself, without a close-up. The shadow play it shows is
    // the clue for lock 16, which therefore needs lanternLit.
    level.scene(kConservatory)
        .add(Drop{.item = 8, .on = "shahit", .effects = {show("sha1")}, .done = lanternLit});
    lockedAway(level, kLounge, 16, 10,
               {.pieces = "bol", .targets = {5, 6, 4}, .needs = lanternLit, .solved = sideboardOpen});

    closeUp(level, kHall, 19, matMoved)
        .add(OneShot{"mat1", matMoved})
        .add(ItemHolder{"mat1", twoFrames(), {item(11)}});
    level.closeUp("img20", Viewing{11}).add(ClueClip{"paper1", noteRead});
    // The note, item 11, is spent only when this lock is solved, and the lock needs noteRead, so
    // the player keeps the note until it has been read and used.
    lockedAway(level, kLounge, 21, 12,
               {.pieces = "dol",
                .targets = {4, 6, 5, 7},
                .needs = noteRead,
                .solved = tankStandOpen,
                .effects = {spend(11)}});

    level.nearer(kConservatory, 22).add(ClueScene{timetableSeen});
    level.scene(kConservatory).add(HintAnimation{"click22.hint", 6, consoleOpen});
    lockedAway(level, kHall, 23, 13,
               {.pieces = "fol", .targets = {8, 9}, .needs = timetableSeen, .solved = consoleOpen});

    // The slots are written out because the sweets are items 9, 10, 12 and 13; number 11 between
    // them is the note. A run counted up from 9 would ask for the note as a sweet.
    const DropSet machine{.on = "candyhit",
                          .slots = {{9, "candy1", hit(27)},
                                    {10, "candy2", hit(28)},
                                    {12, "candy3", hit(29)},
                                    {13, "candy4", hit(30)}},
                          .full = uncover({14}),
                          .parts = kOnFrame2};
    // The machine has no solved flag of its own. Its four slot flags together, through isFull(),
    // turn the hotspot, so the set must be built before the close-up is made.
    closeUp(level, kHall, 24, machine.isFull()).add(machine).add(item(14));
}

// Either diamond lights either sconce. The sconces open the bar, and its scorecard wins the den's key.
void diamondsToDen(Level& level) {
    // A sconce takes either diamond, but only while unlit. Without that condition a lit sconce
    // could also take the second diamond, the other would stay dark, and the bar, which needs
    // both, could not be opened.
    const auto sconce = [](Path socket, Path diamond, Flag lit) {
        return Drop{.item = {7, 14}, .on = socket, .needs = !lit, .effects = {show(diamond)}, .done = lit};
    };
    level.nearer(kLounge, 13).add(sconce("diahit", "diamond1", leftSconceLit));
    level.nearer(kLounge, 25).add(sconce("diahit1", "diamond2", rightSconceLit));
    lockedAway(level, kLounge, 26, 15,
               {.pieces = "gol",
                .targets = {7, 4, 6, 5},
                .needs = {leftSconceLit, rightSconceLit},
                .solved = barOpen});

    level.closeUp("img27", Viewing{15}).add(ClueScene{scorecardSeen});
    // The scorecard, item 15, must have been viewed before the wheels count, and is spent once
    // they are solved. The prize, item 16, is the key dropped on the den's door in the hall.
    lockedAway(level, kLounge, 28, 16,
               {.pieces = "hol",
                .targets = {2, 2, 2},
                .needs = scorecardSeen,
                .solved = diceBoxOpen,
                .effects = {spend(15)}});

    // `room1` is the den's door. Nothing but its standing in the way keeps the player out.
    level.scene(kHall)
        .add(Drop{.item = 16,
                  .on = "key1",
                  .effects = {play("key1").restoredBy({send("room1", 10), send("key1", 20)})},
                  .done = denUnlocked})
        .add(ChainAnimation{.clip = "key1", .timing = locked(20).unreleased(), .next = "room1", .playAt = 19})
        .add(InputLockAnimation{"room1", releasing(10)});
}

// Four biscuits fill the tin, which holds a croquet mallet.
void biscuits(Level& level) {
    level.nearer(kConservatory, 15).add(ClueScene{slateSeen});
    level.nearer(kConservatory, 29).add(ClueScene{packetSeen});
    level.nearer(kConservatory, 50).add(ClueScene{crateSeen});
    level.nearer(kConservatory, 51).add(ClueScene{printSeen});
    // All four clue scenes above must have been visited, in whatever order, before the eight
    // wheels count. Leaving one out of needs would let the lock open without that clue.
    lockedAway(level, kDen, 30, 17,
               {.pieces = "jol",
                .targets = {5, 9, 7, 6, 2, 8, 3, 4},
                .needs = {slateSeen, packetSeen, crateSeen, printSeen},
                .solved = seedChestOpen});

    // With its valve the television, `lanim`, shows two codes.
    looseItem(level, kDen, 31, item(18));
    // One flag serves two locks: televisionOn is needed by both 33 and 34 in the den, since the
    // one animation shows both codes.
    closeUp(level, kLounge, 32, televisionOn)
        .add(Drop{.item = 18, .on = "lanim", .effects = {play("lanim")}, .done = televisionOn})
        .add(InputLockAnimation{"lanim", locked(27)});
    lockedAway(level, kDen, 33, 19,
               {.pieces = "kol", .targets = {4, 6, 5}, .needs = televisionOn, .solved = weatherBoxOpen});
    lockedAway(
        level, kDen, 34, 20,
        {.pieces = "mol", .targets = {3, 7, 2, 4}, .needs = televisionOn, .solved = recordCabinetOpen});

    level.nearer(kDen, 35).add(OneShot{"cap1", capLifted}).add(ItemHolder{"cap1", plain(8), {item(21)}});
    level.scene(kDen).givesFromCopy("img35");

    // Items 17, 19, 20 and 21 are the biscuits; 18 is the television's valve, so the slots cannot
    // be a counted run. They set hits 42 to 45, and the full tin uncovers item 22.
    const DropSet tin{
        .on = "bishit",
        .slots = {{17, "bis1", hit(42)}, {19, "bis2", hit(43)}, {20, "bis3", hit(44)}, {21, "bis4", hit(45)}},
        .full = uncover({22}),
        .parts = kOnFrame2};
    closeUp(level, kDen, 36, tin.isFull()).add(tin).add(item(22));
}

// Two rings light the triangular lamp, which wins a second mallet; the third is among the sweets.
void croquet(Level& level) {
    level.nearer(kLounge, 37).add(ClueScene{tankSeen});
    // The tank is looked at in the lounge but its lock stands in the den. The prize, item 23, is
    // the first of the lamp's two rings.
    lockedAway(level, kDen, 38, 23,
               {.pieces = "nol", .targets = {3, 7, 3}, .needs = tankSeen, .solved = tackleBoxOpen});
    // Its clue, the four aces, hangs in plain sight over the fire.
    lockedAway(level, kDen, 39, 24, {.pieces = "rol", .targets = {4, 4, 4, 1}, .solved = cardBoxOpen});

    // Each ring is a clip inside trian, hence the dotted paths. The lamp plays nothing when full;
    // its only result is isFull(), which lock 41 needs.
    const DropSet lamp{.on = "trian",
                       .slots = {{23, "trian.ring1", goldRingSet}, {24, "trian.ring2", roseRingSet}}};
    level.nearer(kDen, 40).add(lamp);
    // The lamp hangs in the den and this lock is in the conservatory. The prize, item 25, goes
    // into the chest below.
    lockedAway(level, kConservatory, 41, 25,
               {.pieces = "sol", .targets = {3, 7, 6, 5, 4}, .needs = lamp.isFull(), .solved = pyramidOpen});

    level.nearer(kDen, 42)
        .add(OneShot{"mutai1", canisterOpen})
        .add(ItemHolder{"mutai1", twoFrames(), {item(26)}});
    level.scene(kDen).givesFromCopy("img42");

    // The three mallets come by separate ways: item 22 from the biscuit tin, 25 from the lock that
    // follows the lamp and 26 from the sweets in the den. Filling the slots uncovers both balls,
    // items 27 and 28, at once.
    const DropSet chest{.on = "stkhit",
                        .slots = {{22, "stk1", hit(53)}, {25, "stk2", hit(54)}, {26, "stk3", hit(55)}},
                        .full = uncover({27, 28}),
                        .parts = kOnFrame2};
    closeUp(level, kConservatory, 43, chest.isFull()).add(chest).add(items(27, 28));
}

// The balls lift the guard from the button, the button opens the cupboards, and the fire opens the safe.
void fireToTerrace(Level& level) {
    // The full drop set hides ballhit, and the button shows it again. The same step is given for
    // restoring, so that a scene set up anew after the press does not stay as the full set left
    // it, with ballhit hidden.
    const Effect guardFalls = show("ballhit").restoredBy({show("ballhit")});
    // The button has no condition of its own. What holds the player off is ballhit, which is
    // hidden only when items 27 and 28 are both in place.
    level.nearer(kDen, 44)
        .add(DropSet{
            .on = "ballhit", .slots = slots("ball", 2, {.side = 27, .hit = 56}), .full = {hide("ballhit")}})
        .add(OneShot{.clip = "butn", .done = buttonPressed, .effects = {send("lock1", 2), guardFalls}});
    // The button is pressed in the close-up, while the two cupboard doors stand on the wall. The
    // wall therefore reads the flag whenever it is rebuilt and sets both doors to frame 2.
    level.scene(kDen).rebuild(buttonPressed, {send("dor1", 2), send("dor2", 2)});
    looseItem(level, kDen, 45, item(29));
    looseItem(level, kDen, 46, item(30));

    // Item 31 replaces item 29, so the player holds the match in place of its box. The fire asks
    // for 31, so the box must be opened first.
    level.closeUp("img47", Viewing{29})
        .add(OneShot{"matchbox", matchboxOpen})
        .add(ItemHolder{"matchbox", locked(12), {item(31).replaces(29)}});
    // The stages are listed in the order they are played: item 30 lays the fire and sets fireLaid,
    // then item 31 lights it and sets fireLit. Only the second flag opens the way to the safe.
    level.nearer(kDen, 48).add(
        MultiStageMachine{"fire1",
                          {{.startedBy = {byDrop(30, fireLaid)}, .timing = locked(14).releasingAt(13)},
                           {.startedBy = {byDrop(31, fireLit)}, .timing = plain(19)}}});
    lockedAway(level, kLounge, 49, 32,
               {.pieces = "vol", .targets = {6, 5, 3}, .needs = fireLit, .solved = safeOpen});

    // The three clips run as one: ekey starts edoor, which starts eanim, which leaves the level.
    // The timing of ekey is marked unreleased and that of eanim releasing, so the lock on the
    // input spans the whole chain. Take care to keep that pairing if a clip is added or removed.
    level.scene(kLounge)
        .add(Drop{.item = 32, .on = "ekey", .effects = {play("ekey")}})
        .add(ChainAnimation{"ekey", locked(29).unreleased(), "edoor"})
        .add(ChainAnimation{"edoor", plain(7), "eanim"})
        .add(ExitAnimation{.clip = "eanim", .timing = releasing(40), .stopsSounds = false});
}

// Seen from the walls, the prizes lie behind their shut hatches from the start.
void prizesOnWalls(Level& level) {
    // The lists must agree with the prizes hatched on each wall above. In the hall these are 13
    // from lock 23 and 14 from the sweet machine; a new lock there needs its prize added here.
    level.scene(kHall).add(CoveredPrizes{{13, 14}});
    level.scene(kConservatory).add(CoveredPrizes{{9, 25, 27, 28}});
    level.scene(kDen).add(CoveredPrizes{{17, 19, 20, 22, 23, 24}});
    level.scene(kLounge).add(CoveredPrizes{{3, 10, 12, 15, 16, 32}});
    // Items 5, 11, 6 and 8 lie behind things that are moved, not behind hatches. Once moved, the
    // hotspot's picture includes the prize, and its taps are passed on so that the prize does not
    // stop them.
    level.scene(kHall)
        .rebuild(seatOpen, {passTapsOn("click11.itm5")})
        .rebuild(matMoved, {passTapsOn("click19.itm11")});
    level.scene(kConservatory)
        .rebuild(palmMoved, {passTapsOn("click10.itm6")})
        .rebuild(cactusMoved, {passTapsOn("click14.itm8")});
}

}  // namespace

Level level10() {
    Level level;
    // The hall is the hub: each other wall leads back to it and to nowhere else, so moving between
    // two of them takes two steps. The den's hotspot exists from the start; its locked door is
    // dealt with in diamondsToDen.
    level.wall(kHall)
        .add(Hotspot("click2", kConservatory).withClick())
        .add(Hotspot("click3", kDen).withClick())
        .add(Hotspot("click4", kLounge).withClick());
    level.wall(kConservatory, {.right = kHall});
    level.wall(kDen, {.down = kHall});
    level.wall(kLounge, {.left = kHall});
    stars(level);
    sweets(level);
    diamondsToDen(level);
    biscuits(level);
    croquet(level);
    fireToTerrace(level);
    prizesOnWalls(level);
    return level;
}

}  // namespace levels
