/*
 * Runs the real game on silent audio, a pretend desktop and, without a save folder, a store in
 * memory. The store and the loaded content outlast a restart, which replaces only the game itself.
 * Before the first start there is no game: room() and levelEnded() then answer null and false,
 * while the accessors that use value() throw.
 */
#include "tools/playtest/headless_game.h"

#include <fmt/format.h>

#include "app/game.h"
#include "platform/file_store.h"

namespace playtest {

// Members are destroyed in reverse order, so the game, which is handed the others, has to stay
// last.
struct HeadlessGame::Running {
    shell::ContentFolder folder;
    std::unique_ptr<stage::Store> store;
    std::shared_ptr<const stage::Content> content;
    stage::SilentAudio audio;
    platform::PretendDesktop desktop;
    std::optional<app::Game> game;
};

HeadlessGame::HeadlessGame(std::filesystem::path contentFolder, std::filesystem::path saveFolder)
    : running_(new Running{shell::ContentFolder(contentFolder)}) {
    if (saveFolder.empty()) {
        running_->store = std::make_unique<stage::MemoryStore>();
    } else {
        running_->store = std::make_unique<platform::FileStore>(saveFolder, shell::SaveRecord::kName);
    }
}

// Defined here because unique_ptr needs the complete Running to delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start(unsigned seed, int day) {
    Running& r = *running_;
    // The old game goes first, so that the sounds it leaves behind are stopped before the next one
    // begins.
    r.game.reset();
    r.audio.stopAll();
    if (!r.content) r.content = stage::Content::load(r.folder.shell());
    r.game.emplace(app::Machine{r.folder, r.audio, *r.store, r.desktop, seed, day}, r.content);
}

void HeadlessGame::startWithLevelOpen(int level, unsigned seed, int day) {
    running_->store->read();  // So that an unreadable record is set aside, as at any start.
    // Written before start(), since the new game is built on this store.
    running_->store->write({{fmt::format("levelopen_{}", level), true}});
    start(seed, day);
}

bool HeadlessGame::started() const {
    return running_->game.has_value();
}

stage::Stage& HeadlessGame::stage() {
    return running_->game.value().stage();
}

stage::Application& HeadlessGame::application() {
    return running_->game.value().application();
}

stage::SilentAudio& HeadlessGame::audio() {
    return running_->audio;
}

stage::Clip& HeadlessGame::shell() {
    return running_->game.value().shell().clip;
}

int HeadlessGame::coins() const {
    return running_->game.value().shell().record.coinPoint;
}

room::RoomClip* HeadlessGame::room() {
    return started() ? running_->game->room() : nullptr;
}

bool HeadlessGame::levelEnded() const {
    return started() && running_->game->levelEnded();
}

}  // namespace playtest
