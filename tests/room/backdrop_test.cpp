#include "stage/hit_test.h"
#include "tests/room/room_fixture.h"

namespace {

using namespace room;

// Level 1's scroll is looked at from the tray, before whichever wall the player is on.
struct Backdrops : RoomTest {
    Backdrops() {
        level.wall("img3", {.left = "img2"});
        level.closeUp("img21", Viewing{19});
    }

    std::vector<stage::Clip*> shownBackdrops() {
        std::vector<stage::Clip*> shown;
        stage::forEachClip(room->clip(), [&](stage::Clip& clip) {
            if (clip.symbol().backdrop && clip.shown()) shown.push_back(&clip);
        });
        return shown;
    }
};

TEST_F(Backdrops, StandForTheWallShownAndTakeNoPartInPlay) {
    start("img3");
    run(1);
    const stage::Vec2 musicBox = centre("click11");
    for (const char* wall : {"img3", "img1"}) {
        room->goTo(wall);
        run(1);
        room->goTo("img21");
        run(1);
        const std::vector<stage::Clip*> shown = shownBackdrops();
        ASSERT_EQ(shown.size(), 1u) << wall;
        EXPECT_EQ(shown[0]->symbol().copyOf(), wall);
    }

    // Wall 3's music box stands live in its backdrop, yet no path and no press reaches it.
    room->goTo("img3");
    run(1);
    room->goTo("img21");
    run(1);
    EXPECT_EQ(room->clip().find("click11"), nullptr);
    EXPECT_FALSE(shownBackdrops().at(0)->inputOn());
    const stage::Clip* pressed = stage::hitTest(stage.root(), musicBox);
    EXPECT_TRUE(!pressed || !pressed->isInside(*shownBackdrops().at(0)));
}

}  // namespace
