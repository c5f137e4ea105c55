/*
 * Joins the shell, the rooms and the desktop's services on one stage. The constructor builds the
 * services first, then gives the shell a host that points at them. When the shell asks for a
 * level, startLevel checks that it can be played and attaches a room to the given clip. The room
 * reports its end through a callback that sets levelEnded_, and only a weak pointer to it is kept
 * here.
 */
#include "app/game.h"

#include "levels/levels.h"
#include "platform/window.h"

namespace app {

using namespace stage;

namespace {

std::vector<AssetPtr> previewsIn(const shell::ContentFolder& folder) {
    std::vector<AssetPtr> previews;
    for (const int number : levels::numbers()) {
        // A null preview is skipped, so the result can be shorter than the list of levels, or
        // empty.
        if (AssetPtr preview = folder.preview(number)) previews.push_back(std::move(preview));
    }
    return previews;
}

}  // namespace

Game::Game(const Machine& machine, std::shared_ptr<const Content> content, const shell::Settings& settings)
    : random_(machine.seed),
      reel_(stage_, content->symbols.at("reel"), [folder = machine.folder] { return previewsIn(folder); }),
      sharing_(machine.desktop, stage_, content->symbols.at("clipboardNote")),
      social_(machine.desktop, settings.socialShareAddress),
      shell_(hostOn(machine, settings), content) {
    // The reel lies over the whole shell, so the back key is its own while it shows.
    application_.onBackKey = [this, toShell = application_.onBackKey] {
        reel_.showing() ? reel_.close() : toShell();
    };
}

// Runs while shell_ is being constructed, so it may use only members declared before it. The host
// keeps addresses of members and a callback bound to this, so a Game must not change its place in
// memory.
shell::Host Game::hostOn(const Machine& machine, const shell::Settings& settings) {
    return {.stage = stage_,
            .application = application_,
            .audio = machine.audio,
            .store = machine.store,
            .random = random_,
            .services = {.browser = machine.desktop,
                         .ads = &reel_,
                         .sharing = &sharing_,
                         .social = settings.socialShareAddress.empty() ? nullptr : &social_},
            .settings = settings,
            .folder = machine.folder,
            .today = machine.today,
            .startLevel = std::bind_front(&Game::startLevel, this),
            .trace = machine.trace,
            // A room's heap is mostly free once it is gone; the strip and the next room need none of it.
            .levelGone = platform::returnFreedMemory};
}

// Both checks throw before anything changes, so a refused level leaves levelEnded_ and level_ as
// they were.
void Game::startLevel(Clip& clip, int number, std::shared_ptr<const Content> content) {
    const room::Level* level = levels::find(number);
    if (!level) throw std::runtime_error("this program has no such level");
    if (!clip.symbol().labels().contains("start")) throw std::runtime_error("it holds no room");
    levelEnded_ = false;
    level_ = room::LevelRoot::attach(clip, *level,
                                     {std::move(content), shell_.host.audio, random_,
                                      [this] { levelEnded_ = true; }, shell_.sounds.muteVar});
}

room::RoomClip* Game::room() const {
    // The lock lasts only for this call; the pointer returned does not keep the room alive.
    const auto level = level_.lock();
    return level ? level->room() : nullptr;
}

}  // namespace app
