/*
 * Reads a level's file on another thread, attaches its content and follows the label of its
 * timeline until the level ends. enter starts the read and schedules two tasks: one takes the
 * result, the other looks at the label on every frame. Leaving cancels both tasks, waits for the
 * read, empties the holder and calls levelGone once the level's clip has been destroyed.
 */
#include "shell/play_screen.h"

#include <fmt/format.h>

#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

constexpr int kLoadFailed = 2;  // The face of LoaderAnim that says so.

}  // namespace

void PlayScreen::enter() {
    Clip& screen = main_.clip;
    main_.sounds.stopAll();
    screen["mc2"].hide();
    screen["LoaderAnim"].show();
    main_.showBalance(screen);
    main_.reward.hide();
    main_.options.enter();
    main_.sounds.startMusicUnlessMuted();
    main_.walkthrough.enter();

    // The path is worked out here and captured by value, so the reading thread does not touch the
    // shell's state.
    reading_ = std::async(std::launch::async,
                          [file = main_.host.folder.level(main_.lev)] { return Content::load(file); });
    Scheduler& scheduler = main_.host.stage.scheduler();
    loader_ = scheduler.after(screen, 0, [this] { load(); });
    watch_ = scheduler.everyFrame(screen, [this] { checkLastFrame(); });
}

void PlayScreen::load() {
    const auto file = main_.host.folder.level(main_.lev);
    // A hidden clip plays on, and this one would never let the stage sleep.
    main_.clip["LoaderAnim.spinner"].stop();
    try {
        // Waits for the read if it is still going, and rethrows here what it threw, so that a
        // failed read ends in the handlers below.
        const auto content = reading_.get();
        // level_ is set only once startLevel has returned. If that throws, level_ stays null and
        // errorHandler clears whatever the holder has by then.
        level_ = &main_.clip["mc"].add(content->root,
                                       [&](Clip& root) { main_.host.startLevel(root, main_.lev, content); });
    } catch (const ContentError& error) {
        errorHandler(error.what());
    } catch (const std::exception& error) {
        errorHandler(fmt::format("cannot load {}: {}", file.string(), error.what()));
    }
}

void PlayScreen::fileDamaged(const std::string& file, const std::string& line) {
    // errorHandler sets level_ to null, so a second damaged picture in the same file only prints
    // its line.
    if (level_ && file == main_.host.folder.level(main_.lev).string()) return errorHandler(line);
    fmt::print(stderr, "{}\n", line);
}

void PlayScreen::errorHandler(std::string_view reason) {
    main_.host.trace("In IO ErrorEvent Handler");
    fmt::print(stderr, "{}\n", reason);
    emptyHolder();
    main_.clip["LoaderAnim"].show();
    main_.clip["LoaderAnim"].stopAt(kLoadFailed);
}

void PlayScreen::checkLastFrame() {
    if (!level_) return;
    const std::string_view label = level_->label();
    main_.clip["mc2"].setVisible(label != "start");
    if (label != "gover") return;

    // Comes first because LevelSelect::enter hides the reward that leveCompleteAction may play. It
    // also cancels this watch and sets level_ to null, so neither level_ nor `label` may be used
    // below, while `lev` still names the level that ended.
    leaveFor(Screen::LevelSelect);
    SaveRecord& record = main_.record;
    if (!record.allLevelsOpen()) return leveCompleteAction();
    record.together([&] {
        record.alllevelCompleted = true;
        record.storeobject();
        record.storeobject1();
    });
}

void PlayScreen::leveCompleteAction() {
    SaveRecord& record = main_.record;
    main_.host.trace("level is Completed");
    // Pays once for each level, and nothing more after alllevelCompleted is set.
    if (record.levelCompletedPoints[main_.lev] || record.alllevelCompleted) return;
    main_.reward.play();
    record.together([&] {
        record.earn(kCompletionReward);
        main_.Updatefun();
        record.levelCompletedPoints[main_.lev] = true;
        record.storeobject1();
    });
}

void PlayScreen::leaveFor(Screen next) {
    unloadLevel();
    // It would go on asking about the level, and its yes would close the app.
    main_.dialog.hide();
    main_.show(next);
}

void PlayScreen::unloadLevel() {
    main_.host.stage.scheduler().cancel(watch_);
    main_.host.stage.scheduler().cancel(loader_);
    reading_ = {};  // After the read under way, if one is.
    main_.sounds.stopAll();
    const bool attached = level_ != nullptr;
    // Taken before emptyHolder forgets the level. Being weak, it tells when the clip is gone
    // without keeping it alive.
    const std::weak_ptr<Clip> level = attached ? level_->weak_from_this() : std::weak_ptr<Clip>();
    emptyHolder();
    if (attached) tellOnceGone(level);
}

// A removed clip lives until the next advance, and this may be called in the middle of one.
void PlayScreen::tellOnceGone(std::weak_ptr<Clip> level) {
    if (level.expired()) return main_.host.levelGone();
    main_.host.stage.scheduler().after(main_.clip, 0, [this, level] { tellOnceGone(level); });
}

void PlayScreen::emptyHolder() {
    level_ = nullptr;
    // The loop ends only if remove takes the child out of the list at once.
    Clip& holder = main_.clip["mc"];
    while (!holder.children().empty()) holder.children().front()->remove();
}

}  // namespace shell
