/*
 * Drives the tray through the pointer: items are given at the start, dragged onto a named clip and
 * judged by where they end up, which flags are set and whether they are still held. Drop rules go
 * into the level before the start, and the outcome depends on their order, the flags they need and
 * any lock. The tests on shakes and flights compare where an item is placed with where it is
 * drawn, as only the drawing moves.
 */
#include "tests/room/room_fixture.h"

namespace {

using namespace room;
using Tray = RoomTest;

TEST_F(Tray, AnItemGoesHomeFromOverAnotherItemOrAControlAndWhenALockBegins) {
    start("img1", {1, 2});
    const stage::Vec2 home = centre("side1");
    for (const char* over : {"side2", "pausebtn", "rightbtn"}) {
        drop("side1", over);
        EXPECT_EQ(centre("side1"), home) << over;
    }
    EXPECT_EQ(room->sceneLabel(), "img1");

    for (stage::Clip* locked : {&room->clip(), &room->levelRoot()}) {
        hold("side1", {400, 200});
        // The lock lands in mid-drag and must send the item home at once. Input is back on before
        // the pointer moves again, so the last check shows that the old drag does not resume.
        locked->setInput(false);
        EXPECT_EQ(centre("side1"), home);
        locked->setInput(true);
        stage.pointer().move({300, 100});
        letGo();
        EXPECT_EQ(centre("side1"), home);
    }
}

// How far the item's picture stands from where it is, as the eye sees it a moment after a drop.
float swing(stage::Clip& item) {
    return item.drawnPlacement().toParent.tx - item.placement().toParent.tx;
}

TEST_F(Tray, AnItemRefusedInTheSceneShakesAndOneTakenOrPutBackDoesNot) {
    level.closeUp("img14")
        .add(Drop{.item = 1, .on = "sthit", .needs = hit(9), .done = hit(10)})
        .add(Drop{.item = 2, .on = "sthit"});
    start("img14", {1, 2});
    const struct {
        const char* item;
        const char* over;
        bool refused;
    } drops[] = {{"side1", "sthit", true}, {"side1", "side2", false}, {"side2", "sthit", false}};
    // Only the first drop meets a rule whose need, hit 9, is unset. The second lands on another
    // tray item, and the third meets a rule without a need and is taken.
    for (const auto& [item, over, refused] : drops) {
        drop(item, over);
        stage.advance(25);
        EXPECT_EQ(swing(clip(item)) != 0, refused) << item << " over " << over;
        stage.advance(400);
        EXPECT_EQ(swing(clip(item)), 0) << item << " over " << over;
    }
}

TEST_F(Tray, ItemsFadeWhileTheRoomHoldsInputForLongerThanAMoment) {
    start("img1", {1});
    const auto opacity = [&] { return clip("side1").pose().opacity; };
    // A lock of 100 is too short to fade anything, and the 400 after its release show that no fade
    // was left pending. The later lock does fade the item, and its release restores full opacity
    // at once.
    room->setInput(false);
    stage.advance(100);
    EXPECT_EQ(opacity(), 1);
    room->setInput(true);
    stage.advance(400);
    EXPECT_EQ(opacity(), 1);

    room->setInput(false, true);
    stage.advance(400);
    EXPECT_LT(opacity(), 1);
    room->setInput(true, true);
    EXPECT_EQ(opacity(), 1);
}

TEST_F(Tray, AViewableItemOpensAfterItsDragUnlessTheDropLockedTheRoom) {
    level.closeUp("img21", Viewing{19});
    level.closeUp("img15")
        .add(Drop{.item = 19, .on = "lenhit", .effects = {play("anim2")}})
        .add(InputLockAnimation{"anim2", locked(54)});
    level.closeUp("img14").add(Drop{.item = 19, .on = "sthit"});
    start("img15", {19});
    // The drop plays anim2, which locks the room, so the viewing in img21 is given up and not put
    // off: after 60 frames, past the lock's 54, the scene is still img15.
    drop("side19", "lenhit");
    run(60);
    EXPECT_EQ(room->sceneLabel(), "img15");
    EXPECT_TRUE(room->takesInput());

    room->goTo("img14");
    room->inventory().give(19);
    drop("side19", "sthit");
    EXPECT_FALSE(room->inventory().holds(19));
    EXPECT_EQ(room->sceneLabel(), "img21");
}

TEST_F(Tray, AChainEndsAtItsFirstFittingRuleAndOtherRulesAllApply) {
    level.closeUp("img14")
        .add(Drop{.item = 1, .on = "sthit", .needs = hit(9), .done = hit(10), .chain = "tin"})
        .add(Drop{.item = 1, .on = "st2", .done = hit(11), .chain = "tin"})
        .add(Drop{.item = {2, 3}, .on = "sthit", .done = hit(12), .spent = hits(12, 13)})
        .add(Drop{.item = 2, .on = "st2", .needs = hit(9), .done = hit(13), .spent = hits(12, 13)});
    level.anywhere().add(Drop{.item = 3, .on = "mute", .effects = {goTo("img2")}});
    start("img14", {1, 2, 3});
    // The middle of st2 lies inside sthit too, so a drop here hits both. For item 1 the sthit rule
    // comes first in its chain and lacks hit 9, which ends the chain before the st2 rule can set
    // hit 11. Item 2 has no chain: its sthit rule sets hit 12 while its st2 rule still waits for
    // hit 9.
    drop("side1", "st2");
    drop("side2", "st2");
    EXPECT_TRUE((!hit(10) && !hit(11) && hit(12) && !hit(13))(room->flags()));
    EXPECT_TRUE(room->inventory().holds(2));

    room->flags().set(hit(9));
    // With hit 9 set the st2 rule adds hit 13, and only hits 12 and 13 together spend item 2.
    drop("side2", "st2");
    EXPECT_FALSE(room->inventory().holds(2));
    drop("side3", "mute");
    EXPECT_EQ(room->sceneLabel(), "img2");
}

TEST_F(Tray, APieceShowsItselfInItsWholeWhichAnyPieceDragsUnderTheWholesNumber) {
    pictures = "level25";
    level.closeUp("img17", from("img1", "click17")).add(item(10).partOf(2, "b3"));
    level.closeUp("img22", from("img3", "click22"))
        .add(Drop{.item = 2, .on = "round", .effects = {send("round", 2)}, .done = hit(22)});
    start("img17");
    tap("itm10");
    EXPECT_TRUE(room->inventory().holds(2));
    EXPECT_TRUE(clip("side2.b3").shown());
    EXPECT_FALSE(clip("side2.b1").shown());

    room->goTo("img22");
    // The drag starts on the part that piece 10 made visible, yet the rule for item 2 answers it.
    hold("side2.b3", centre("round"));
    letGo();
    EXPECT_EQ(clip("round").frame(), 2);
    EXPECT_FALSE(room->inventory().holds(2));
}

struct Filling {
    DropSet::Order order;
    std::vector<bool> filled;  ///< After dropping the third item and then the first.
};
struct DropSetOrder : RoomTest, testing::WithParamInterface<Filling> {};

TEST_P(DropSetOrder, FillsTheRightSlotsAndShowsThemOnTheWall) {
    level.closeUp("img14", from("img1", "click14"))
        .add(DropSet{
            .on = "sthit", .slots = slots("st", 3, {.side = 8, .hit = 19}), .order = GetParam().order});
    start("img14", {8, 10});
    // Items 8, 9 and 10 belong to st1, st2 and st3. Free puts 10 in st3 and 8 in st1; Strict
    // refuses 10 while st1 is empty and then takes 8; NextFree fills st1 and st2 in the order of
    // the drops.
    drop("side10", "sthit");
    drop("side8", "sthit");
    for (const char* scene : {"img14", "img1", "img14"}) {
        room->goTo(scene);
        EXPECT_EQ((std::vector{clip("st1").shown(), clip("st2").shown(), clip("st3").shown()}),
                  GetParam().filled)
            << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Tray, DropSetOrder,
                         testing::Values(Filling{DropSet::Order::Free, {true, false, true}},
                                         Filling{DropSet::Order::Strict, {true, false, false}},
                                         Filling{DropSet::Order::NextFree, {true, true, false}}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace

namespace {

using namespace room;

// Where the eye sees a clip's middle, glides and bounces included.
stage::Vec2 drawnCentre(const stage::Clip& clip) {
    return (clip.parent()->toStage() * clip.drawnPlacement().toParent)(stage::Vec2{});
}

float apart(stage::Vec2 a, stage::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(Tray, AThingTakenIsSeenToGoFromWhereItLayToItsSlot) {
    level.closeUp("img5").add(item(1));
    start("img5");
    clip("pot1").hide();
    run(1);
    const stage::Vec2 lay = centre("itm1");
    tap("itm1");
    ASSERT_TRUE(room->inventory().holds(1));
    const stage::Clip& held = *room->inventory().entries().at(1).clip;
    const stage::Vec2 slot = held.toStage()(stage::Vec2{});
    // The way must be much longer than the two margins of 10, or no midway position could pass: at
    // 100 it has to lie between 10 and 90 from the slot.
    ASSERT_GT(apart(lay, slot), 100);
    EXPECT_LT(apart(drawnCentre(held), lay), 10);
    run(4);
    const float midway = apart(drawnCentre(held), slot);
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, apart(lay, slot) - 10);
    run(20);
    EXPECT_LT(apart(drawnCentre(held), slot), 0.5);
}

}  // namespace
