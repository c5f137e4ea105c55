/*
 * Joins the app's parts to the host and the timeline. The constructor puts the content on the
 * stage, ties the frame labels to the screens and starts at the splash; after that, show() moves
 * the timeline. The handlers given to the host capture this object, so it must stay alive while
 * they can be called.
 */
#include "shell/shell.h"

#include "shell/title_page.h"

namespace shell {

using namespace stage;

namespace {

constexpr int kSplashFrames = 100;
constexpr double kIdleSeconds = 40;

}  // namespace

// Members are built in the order of their declaration, and host comes first because clip, record
// and sounds are made from it.
Main::Main(Host lent, std::shared_ptr<const Content> content)
    : host(std::move(lent)),
      clip(host.stage.root().add(content->root)),
      record(host.store),
      sounds(host.audio, content) {
    clip.at("mainpage", [this] { enterTitlePage(*this); });
    clip.at("level", [this] { levelSelect.enter(); });
    clip.at("game", [this] { playScreen.enter(); });
    host.application.onBackKey = [this] { dialog.handleKeys(); };
    host.application.onDamagedFile = [this](const std::string& file, const std::string& line) {
        playScreen.fileDamaged(file, line);
    };
    advertising.start();
    shares.start();
    enterSplash();
}

void Main::enterSplash() {
    Application& application = host.application;
    application.idleThreshold = kIdleSeconds;
    application.onUserIdle = application.onDeactivate = [this] { userIdele(); };
    application.onUserPresent = application.onActivate = [this] { userActive(); };
    clip["SplashAnimation"].at(kSplashFrames, [this] { show(Screen::Title); });
}

void Main::userIdele() {
    sounds.stopAll();
    advar = true;
}

void Main::userActive() {
    // Elsewhere than in the game, coming back leaves the shell silent.
    if (on(Screen::Game)) sounds.startMusicUnlessMuted();
    advar = false;
}

void Main::showBalance(Clip& holder) const {
    holder["totalcoins"].setText(std::to_string(record.coinPoint));
}

void Main::Updatefun() {
    if (on(Screen::LevelSelect) || on(Screen::Game)) showBalance(clip);
    showBalance(clip["purchasepanel"]);
    if (on(Screen::Game)) showBalance(clip["walkpanel"]);
    record.storeobject();
}

}  // namespace shell
