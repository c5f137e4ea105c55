/*
 * Wires the options panel afresh on each entry to the play screen, and sends both ways out of the
 * game through PlayScreen::leaveFor, which unloads the level.
 */
#include "shell/options_panel.h"

#include "shell/shell.h"

namespace shell {

using namespace stage;

void OptionsPanel::enter() {
    Clip& panel = main_.clip["optionPanel"];
    panel.hide();
    showMute();
    // `&panel` refers to the clip and not to a local of this function, so the handler works after
    // enter returns, for as long as the clip lives.
    main_.clip["Menu_bt"].on(Event::Press, [&panel] { panel.show(); });
    panel["mute_mc"].on(Event::Release, [this] { mutefun2(); });
    panel["levelSelect"].on(Event::Release, [this] { main_.playScreen.leaveFor(Screen::LevelSelect); });
    panel["menubt"].on(Event::Release, [this] { main_.playScreen.leaveFor(Screen::Title); });
    panel["closebt"].on(Event::Release, [&panel] { panel.hide(); });
    panel["earn_bt"].on(Event::Press, [this, &panel] {
        panel.hide();
        main_.earnCoins.purchaseEarn();
    });
}

void OptionsPanel::mutefun2() {
    Sounds& sounds = main_.sounds;
    sounds.muteVar = !sounds.muteVar;
    if (sounds.muteVar) sounds.stopAll();
    sounds.startMusicUnlessMuted();
    showMute();
}

void OptionsPanel::showMute() {
    main_.clip["optionPanel.mute_mc"].stopAt(main_.sounds.muteVar ? 2 : 1);
}

}  // namespace shell
