#include "tests/room/room_fixture.h"

namespace {

using namespace room;
struct Families : RoomTest {
    // A press on the tray item foresees `scene` only while `flag` is set; each press is let go unused.
    void pressForeseesOnlyOnceSet(const char* item, Flag flag, const char* scene) {
        for (const bool set : {false, true}) {
            SCOPED_TRACE(set);
            room->flags().set(flag, set);
            stage.takeForeseen();
            stage.pointer().press(centre(item));
            EXPECT_EQ(foreseesFirst(stage.takeForeseen(), *room, scene), set);
            stage.pointer().release(centre(item));
            run(1);
        }
    }
};

TEST_F(Families, AnEarlyReleaseWaitsForAnEndFrameThatHasWorkToDo) {
    level.closeUp("img5").add(InputLockAnimation{"pot1", locked(15).releasingAt(14)});
    level.closeUp("img6").add(FlagSetter{"pot2", locked(15).releasingAt(14), hit(9)});
    start("img5");
    clip("pot1").playFrom(2);
    run(12);
    EXPECT_TRUE(room->takesInput());

    room->goTo("img6");
    clip("pot2").playFrom(2);
    run(12);
    EXPECT_FALSE(room->takesInput());
    run(1);
    EXPECT_TRUE(room->takesInput());
    EXPECT_EQ(room->flags()[hit(9)], 1);
}

TEST_F(Families, AChainsLockOutlastsTheSceneChangeAtItsEnd) {
    level.closeUp("img16")
        .add(ChainAnimation{"anim3", locked(30).unreleased(), "anim4"})
        .add(SceneLink{"anim4", plain(30), "img5"});
    level.closeUp("img5").rebuild({}, {play("pot1")}).add(InputLockAnimation{"pot1", releasing(15)});
    start("img16");
    clip("anim3").playFrom(2);
    run(60);
    EXPECT_EQ(room->sceneLabel(), "img5");
    EXPECT_FALSE(room->takesInput());
    run(15);
    EXPECT_TRUE(room->takesInput());
}

TEST_F(Families, ALockOfTheLevelOutlastsTheRoomsOwnReleases) {
    // The rebuild starts the level's lock and at once brings a locking clip to its end, which releases the
    // room; later a lock of the room outlasts the level's.
    level.closeUp("img16")
        .rebuild({}, {play("anim3"), send("anim4", 15)})
        .add(InputLockAnimation{"anim3", locked(30).onLevelRoot()})
        .add(InputLockAnimation{"anim4", locked(15)});
    start("img16");
    EXPECT_FALSE(room->takesInput());
    EXPECT_TRUE(room->clip().ownInput());
    run(20);
    EXPECT_FALSE(room->takesInput());
    clip("anim4").playFrom(2);
    run(10);
    EXPECT_TRUE(room->levelRoot().inputOn());
    EXPECT_FALSE(room->takesInput());
    run(5);
    EXPECT_TRUE(room->takesInput());
}

// A gate's way through is wired on its frames, not by a tap rule, and is still what a press on it foresees.
TEST_F(Families, APressOnAGateForeseesTheSceneBeyondFirst) {
    pictures = "level4";
    level.closeUp("img5")
        .rebuild({}, {hide("curr"), hide("cur")})
        .last({when(hit(3), {goTo("img14")})})
        .add(GateClip{"santa", twoFrames(), "click52", {goTo("img52")}});
    level.closeUp("img52", "img5");
    start("img5");
    clip("santa").stopAt(2);
    run(1);
    stage.takeForeseen();
    stage.pointer().press(centre("santa.click52"));
    EXPECT_TRUE(foreseesFirst(stage.takeForeseen(), *room, "img52"));
}

// The play that a tap starts ends in another scene: the press foresees that one first.
TEST_F(Families, APressOnAClipWhosePlayMovesTheRoomForeseesWhereItEnds) {
    level.closeUp("img5").onTap("pot1", {play("pot1")}).add(SceneLink{"pot1", locked(15), "img6", {}});
    level.closeUp("img6");
    start("img5");
    stage.takeForeseen();
    stage.pointer().press(centre("pot1"));
    EXPECT_TRUE(foreseesFirst(stage.takeForeseen(), *room, "img6"));
}

// The rows of the scene that a link leads to find the flags that the link sets on the way: a press on it
// foresees first what they then show, and only then.
TEST_F(Families, APressOnALinkForeseesWhatTheRowsThereShowOnceTheLinkHasSetItsFlag) {
    level.closeUp("img5")
        .onTap("pot1", {play("pot1")})
        .add(SceneLink{"pot1", locked(15), "img16", {set(hit(9))}});
    level.closeUp("img16").last({when(hit(9), {play("anim4", 30)})});
    start("img5");
    // What the rows add to the scene once they find the flag set.
    stage::LastSeen sent = room->lastSeen();
    const auto picturesThere = [&] {
        const stage::Symbol& symbol = room->clip().symbol();
        stage::Foresight there(symbol, "", sent);
        there.add(symbol.labels().at("img16"));
        return there.pictures();
    };
    const std::vector<stage::AssetPtr> before = picturesThere();
    sent.noteEntry("img16", "anim4", 30);
    std::vector<stage::AssetPtr> added = picturesThere();
    std::erase_if(added, [&](const stage::AssetPtr& picture) { return std::ranges::count(before, picture); });
    ASSERT_FALSE(added.empty());

    stage.takeForeseen();
    stage.pointer().press(centre("pot1"));
    const auto hint = stage.takeForeseen();
    EXPECT_TRUE(foreseesFirst(hint, *room, "img16"));
    const std::vector<stage::AssetPtr> first(hint->pictures.begin(), hint->pictures.begin() + hint->needed);
    for (const stage::AssetPtr& picture : added) EXPECT_TRUE(std::ranges::count(first, picture));
    EXPECT_EQ(room->flags()[hit(9)], 0);
}

// A hotspot that leads one of two ways by the room's state foresees the way it leads now.
TEST_F(Families, APressOnATwoWayHotspotForeseesWhereItLeadsNow) {
    pictures = "level4";
    level.closeUp("img14", from("img3", "click14").divertedBy(hit(7), "img15"));
    level.closeUp("img15", "img3");
    start("img3");
    run(1);
    for (const auto& [diverted, scene] : {std::pair{false, "img14"}, {true, "img15"}}) {
        SCOPED_TRACE(scene);
        room->flags().set(hit(7), diverted);
        stage.takeForeseen();
        stage.pointer().press(centre("click14"));
        EXPECT_TRUE(foreseesFirst(stage.takeForeseen(), *room, scene));
        stage.pointer().release({0, 0});
    }
    EXPECT_EQ(room->sceneLabel(), "img3");
}

// A tray item pressed foresees where its drop here leads, once the place wants it.
TEST_F(Families, APressOnATrayItemForeseesWhereItsDropHereLeads) {
    pictures = "level17";
    level.layout.style = RoomLayout::Style::Named;
    level.closeUp("img16", "img1")
        .add(Drop{.item = 11, .on = "paperuse", .needs = hit(5), .effects = {goTo("img17")}});
    level.closeUp("img17", "img1");
    start("img16", {11});
    run(1);
    // The drop is wanted once hit 5 is set.
    pressForeseesOnlyOnceSet("side11", hit(5), "img17");
    EXPECT_EQ(room->sceneLabel(), "img16");
}

// Only the item that fills the set leads on: its press foresees where the full set leads, the others' do not.
TEST_F(Families, APressOnTheItemThatFillsASetForeseesWhereTheSetLeads) {
    pictures = "level17";
    level.layout.style = RoomLayout::Style::Named;
    level.closeUp("img16", "img1")
        .add(DropSet{
            .on = "paperuse", .slots = {{11, "", hit(5)}, {12, "", hit(6)}}, .full = {goTo("img17")}});
    level.closeUp("img17", "img1");
    start("img16", {11, 12});
    run(1);
    // Item 12 fills the set once item 11 is in, which hit 5 marks.
    pressForeseesOnlyOnceSet("side12", hit(5), "img17");
    EXPECT_EQ(room->sceneLabel(), "img16");
}

TEST_F(Families, AHintPlaysOnceAnEntryUntilSilenced) {
    level.closeUp("img23").add(HintAnimation{"sunHint", 8, hit(35)});
    start("img23");
    run(3);
    EXPECT_EQ(clip("sunHint").frame(), 4);
    run(30);
    EXPECT_EQ(clip("sunHint").frame(), 1);
    room->flags().set(hit(35));
    room->goTo("img1");
    room->goTo("img23");
    run(3);
    EXPECT_EQ(clip("sunHint").frame(), 1);
}

TEST_F(Families, AHoldersCopyOnlyGivesWhereTheWallSaysSo) {
    level.closeUp("img22").rebuild({}, {send("door8", 2)}).add(ItemHolder{"door8", twoFrames(), {item(20)}});
    start("img2");
    tap("door8.itm20");
    EXPECT_FALSE(room->inventory().holds(20));

    level.scene("img2").givesFromCopy("img22");
    room->goTo("img1");
    room->goTo("img2");
    tap("door8.itm20");
    EXPECT_TRUE(room->inventory().holds(20));
    room->goTo("img22");
    EXPECT_FALSE(clip("itm20").shown());
}

TEST_F(Families, AnExitCanMarkTheFinishAndLeaveTheMusicPlaying) {
    level.scene("img4").add(ExitAnimation{
        .clip = "edoor", .timing = locked(65).unreleased(), .stopsSounds = false, .marksFinish = true});
    start("img4");
    tap("mute");
    tap("mute");
    clip("edoor").playFrom(2);
    run(70);
    EXPECT_EQ(room->flags()[gameFinish], 1);
    EXPECT_EQ(audio.count("bg"), 1);
}

TEST_F(Families, MusicAtEntryKeepsToTheShellsSilence) {
    level.layout.musicAtEntry = true;
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        audio.playing.clear();
        shellMuted = muted;
        start("img1");
        EXPECT_EQ(audio.count("bg"), muted ? 0 : 1);
        EXPECT_EQ(clip("mute").frame(), muted ? 2 : 1);
        tap("mute");
        EXPECT_EQ(audio.count("bg"), muted ? 1 : 0);
        EXPECT_EQ(clip("mute").frame(), muted ? 1 : 2);
    }
}

TEST_F(Families, MuteAndPause) {
    start("img1");
    tap("mute");
    EXPECT_EQ(clip("mute").frame(), 2);
    tap("pausebtn");
    tap("pausemc");
    EXPECT_EQ(audio.count("bg"), 0);
    tap("mute");
    EXPECT_EQ(audio.count("bg"), 1);

    tap("pausebtn");
    EXPECT_TRUE(audio.playing.empty());
    tap("rightbtn");
    EXPECT_EQ(room->sceneLabel(), "img1");
    EXPECT_EQ(audio.count("bg"), 1);
}

}  // namespace
