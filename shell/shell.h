#pragma once

#include "shell/advertising.h"
#include "shell/back_key_dialog.h"
#include "shell/daily_spin.h"
#include "shell/earn_coins_panel.h"
#include "shell/host.h"
#include "shell/level_select.h"
#include "shell/options_panel.h"
#include "shell/play_screen.h"
#include "shell/reward_animation.h"
#include "shell/save_record.h"
#include "shell/shares.h"
#include "shell/sounds.h"
#include "shell/walkthrough_offer.h"

namespace shell {

/// The frames of the main timeline, labelled "mainpage", "level" and "game" after the splash.
enum class Screen { Splash = 1, Title, LevelSelect, Game };

/// The app around the levels. Its screens and panels reach one another through it.
class Main {
public:
    /// Puts itself on the stage, at the splash.
    Main(Host host, std::shared_ptr<const stage::Content> content);
    Main(const Main&) = delete;

    bool on(Screen screen) const { return clip.frame() == static_cast<int>(screen); }
    void show(Screen screen) { clip.stopAt(static_cast<int>(screen)); }
    /// Shows the balance wherever it stands, and saves it.
    void Updatefun();
    void showBalance(stage::Clip& holder) const;

    Host host;
    stage::Clip& clip;
    SaveRecord record;
    int lev = 1;         ///< The level chosen last.
    bool advar = false;  ///< The player is idle, or the app is in the background.

    Sounds sounds;
    Advertising advertising{*this};
    Shares shares{*this};
    LevelSelect levelSelect{*this};
    PlayScreen playScreen{*this};
    OptionsPanel options{*this};
    WalkthroughOffer walkthrough{*this};
    EarnCoinsPanel earnCoins{*this};
    DailySpin spin{*this};
    RewardAnimation reward{*this};
    BackKeyDialog dialog{*this};

private:
    void enterSplash();
    void userIdele();
    void userActive();
};

}  // namespace shell
