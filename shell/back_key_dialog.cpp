/*
 * Shows one dialog for two questions, chosen by the current screen, and acts on the answer.
 */
#include "shell/back_key_dialog.h"

#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

constexpr Vec2 kInView{400, 260}, kOutOfView{400, 1200};
constexpr int kAboutTheApp = 1, kAboutTheLevel = 2;

}  // namespace

// Main's `clip` must be ready before this runs, since the buttons are looked up at once.
BackKeyDialog::BackKeyDialog(Main& main) : main_(main), clip_(main.clip["gamesClose_mc"]) {
    clip_["yes_btn"].on(Event::Release, [this] { yesFunclose1(); });
    clip_["no_btn"].on(Event::Release, [this] { hide(); });
    hide();
}

void BackKeyDialog::handleKeys() {
    clip_.stopAt(main_.on(Screen::Game) ? kAboutTheLevel : kAboutTheApp);
    clip_.setPosition(kInView);
    clip_.show();
}

void BackKeyDialog::hide() {
    clip_.setPosition(kOutOfView);
    clip_.hide();
}

// The screen is checked anew when the button is released. Leaving the app only raises a flag for
// the application to act on.
void BackKeyDialog::yesFunclose1() {
    if (main_.on(Screen::Game)) return main_.playScreen.leaveFor(Screen::LevelSelect);
    main_.host.application.exitRequested = true;
}

}  // namespace shell
