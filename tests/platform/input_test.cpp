/*
 * Feeds SDL events to the input handler and compares the words its callbacks append to one string,
 * which checks their order as well as their number. Positions are given in window pixels, and the
 * stage sees half of them. Time is the stage's own clock, moved by the test, so forty seconds of
 * idleness need no waiting.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

using namespace stage;

/// A window twice the stage's size, over one clip that notes all it hears.
class Input : public testing::Test {
protected:
    Input() {
        const auto note = [this](const char* word) { return [this, word] { heard += word; }; };
        Clip& clip =
            stage.root().add(std::make_shared<Symbol>(Symbol{.extras = Symbol::Extras{.area = kStageRect}}));
        clip.on(Event::Move, note("move "));
        clip.on(Event::Tap, note("tap "));
        // The input is already built when this body runs, so it must refer to the application, not
        // copy it.
        application = {note("back "), note("activate "), note("deactivate "),
                       note("idle "), note("present "),  40};
    }

    void send(const SDL_Event& event) { input.handle(event, {1600, 960}); }
    void button(Uint32 type, int x, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = x, .y = 100}});
    }
    void motion(int x) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 100}}); }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void window(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    void pass(double seconds) {
        stage.advance(seconds * 1000);
        input.watchIdleness();
    }

    Stage stage;
    Application application;
    platform::Input input{stage, application};
    std::string heard;
};

TEST_F(Input, AShakyTapReportsNoMove) {
    button(SDL_MOUSEBUTTONDOWN, 200);
    // Eight pixels either way are four units of the stage: still a tap, and the pointer stays
    // where it was pressed.
    motion(208);
    button(SDL_MOUSEBUTTONUP, 192);
    EXPECT_EQ(heard, "tap ");
    EXPECT_EQ(stage.pointer().position(), (Vec2{100, 50}));

    button(SDL_MOUSEBUTTONDOWN, 200);
    motion(220);
    // Once 220 has made it a drag, even a return to one unit from the press is reported.
    motion(202);
    button(SDL_MOUSEBUTTONUP, 202, SDL_BUTTON_RIGHT);
    EXPECT_EQ(heard, "tap move move ");
}

TEST_F(Input, EscapeAndThePhonesKeyGoBackWithoutRepeating) {
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, 1);
    key(SDLK_RETURN);
    key(SDLK_AC_BACK);
    EXPECT_EQ(heard, "back back ");
}

TEST_F(Input, IdlenessAndFocusAreToldOnceEach) {
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pass(39);
    motion(1);
    pass(39);
    EXPECT_EQ(heard, "");
    // 39 + 2 passes the limit of 40; without the motion between, 39 + 39 would have passed it
    // already.
    pass(2);
    pass(50);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    motion(2);
    EXPECT_EQ(heard, "idle deactivate ");
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard, "idle deactivate present activate ");
}
