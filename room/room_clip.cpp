#include "room/room_clip.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "stage/foresight.h"

namespace room {

using stage::Clip;

namespace {

// The flags as they will stand once these mentions' flags are set.
Flags afterwards(const Flags& now, const std::vector<Mention>& mentions) {
    Flags after = now;
    for (const Mention& named : mentions) {
        if (named.kind == Mention::Kind::Flag && named.holds(now)) after.set({named.path.text}, named.frame);
    }
    return after;
}

}  // namespace

RoomClip::RoomClip(Clip& clip, LevelRoot& root, const Level& level, const Surroundings& surroundings)
    : clip_(clip),
      root_(root),
      level_(level),
      surroundings_(surroundings),
      sound_(level.layout, surroundings, flags_) {
    for (const auto& [label, frame] : clip.symbol().labels()) {
        const auto rules = level.scenes().find(label);
        if (rules == level.scenes().end()) continue;
        scenesByFrame_[frame] = &rules->second;
        clip.at(frame, [this] { enterScene(); });
    }
    clip.onMade([this](Clip& made) { wire(made); });
    clip.at(1, [this] { initialise(); });
    flags_.onChange([this] { rewatch(); });
}

RoomClip::~RoomClip() = default;

void RoomClip::initialise() {
    sound_.setUp(clip_);
    navigation_.setUp();
    inventory_.setUp();
    for (const ItemCounter& counter : level_.layout.counters) counter.countBy(0)({*this});
    level_.anywhere().enter({*this});
    clip_.stage().pointer().watchPresses([self = std::weak_ptr(self_)](const Clip& pressed) {
        const auto room = self.lock();
        if (room && (*room)->clip_.alive() && pressed.isInside((*room)->clip_)) (*room)->foresee(&pressed);
    });
    goTo(level_.layout.startWall);
}

const Scene& RoomClip::scene() const {
    static const Scene none;
    const auto found = scenesByFrame_.find(clip_.frame());
    return found == scenesByFrame_.end() ? none : *found->second;
}

void RoomClip::goTo(const Path& scene) {
    if (!clip_.symbol().labels().contains(scene.text))
        return reportFault(scene.place() + ": there is no scene " + scene.text);
    rememberWall();
    seen_.note(clip_, sceneLabel());
    clip_.stopAt(scene.text);
}

void RoomClip::setInput(bool on, bool levelWide) {
    if (!on) {
        for (const Path& passage : scene().passages) {
            if (Clip* clip = clip_.find(passage.text); clip && clip->playing()) clip->stopAt(1);
        }
    }
    if (levelWide)
        root_.setInput(on);
    else
        clip_.setInput(on);
    inventory_.setWaiting(!clip_.inputOn() || !root_.takesInput());
}

const Scene* RoomClip::original(const Clip& copy) const {
    if (copy.symbol().copyOf().empty()) return nullptr;
    const auto found = level_.scenes().find(copy.symbol().copyOf());
    return found == level_.scenes().end() ? nullptr : &found->second;
}

void RoomClip::enterScene() {
    const Scene& entered = scene();
    if (entered.isWall) wallShown_ = entered.label.text;
    navigation_.enter(entered);
    inventory_.setOut(entered.setOut);
    stage::forEachClip(clip_, [&](Clip& clip) {
        const stage::Symbol& symbol = clip.symbol();
        if (!symbol.backdrop) return;
        // Nothing in it takes part in play; of the walls that could stand behind a tray item's
        // close-up, the one the player is on shows.
        if (clip.ownInput() || clip.childInput()) clip.setInput(false, false);
        if (symbol.hidden) clip.setVisible(symbol.copyOf() == wallShown_);
    });
    // Inner copies first, and the scene's own rows last, so that the outer has the last word.
    for (Clip* copy : copiesShown()) original(*copy)->enter({*this, nullptr, copy});
    entered.enter({*this});
    glideWhatChanged();
    foresee(nullptr);
}

void RoomClip::foresee(const Clip* pressed) {
    std::vector<std::string> scenes;
    // The flags as the ways that set some leave them, for the rows of the scenes they lead to.
    std::vector<Flags> ways;
    const auto add = [&](const std::string& label) {
        if (label != sceneLabel() && std::ranges::find(scenes, label) == scenes.end())
            scenes.push_back(label);
    };
    const auto addExit = [&](const Scene::Exit& exit, const Flags& before) {
        add(exit.scene);
        if (!exit.sets.empty()) ways.push_back(afterwards(before, exit.sets));
    };
    // Tray items lead to their close-ups from any scene.
    const Scene* const rules[] = {&scene(), &level_.anywhere()};
    for (const Clip* clip = pressed; clip && clip != &clip_; clip = clip->parent()) {
        for (const std::string& label : navigation_.leadsTo(*clip)) add(label);
        // Where the tap leads by the room's state now, then where it leads once the tap itself has changed
        // that state, as the last wheel of a lock does.
        for (const bool holdsNow : {true, false}) {
            for (const Scene* some : rules) {
                for (const Scene::Exit& exit : some->exits) {
                    if (exit.clip == clip->name() && exit.holds(flags_) == holdsNow) addExit(exit, flags_);
                }
            }
        }
        // A tray item pressed is most likely dragged onto the place here that wants it, which may lead on,
        // by the drop itself or by the play it starts there, once the drop has set its flags: the last of
        // a set leads on where the others do not.
        for (const DropRule& drop : scene().drops) {
            const bool carried = std::ranges::any_of(
                drop.items, [&](int number) { return side(number).lastName() == clip->name(); });
            if (!carried || !drop.needs(flags_)) continue;
            const std::vector<Mention> effects = mentionsOf(drop.effects);
            const Flags after = afterwards(flags_, effects);
            for (const Mention& named : effects) {
                if (named.kind == Mention::Kind::Scene && named.holds(after)) add(named.path.text);
            }
            for (const Scene::Exit& exit : scene().exits) {
                if (exit.clip == drop.target.lastName() && exit.holds(after)) addExit(exit, after);
            }
        }
    }
    const bool pressLeads = !scenes.empty();
    // From a close-up, the way back is the likeliest.
    if (const int wall = navigation_.wallBehind(); wall && !scene().isWall) add((Path("img") + wall).text);
    for (const Scene* some : rules) {
        for (const Mention& named : some->mentions) {
            if (named.kind == Mention::Kind::Scene) add(named.path.text);
        }
    }

    // Worked out once the change has been drawn, so that it does not wait for this.
    const std::string pressedPath = pressed ? pressed->path(&clip_) : std::string();
    clip_.stage().foresee([self = std::weak_ptr(self_), scenes = std::move(scenes), ways = std::move(ways),
                           pressedPath, pressLeads] {
        const auto room = self.lock();
        return room && (*room)->clip_.alive() ? (*room)->picturesOf(scenes, ways, pressedPath, pressLeads)
                                              : stage::Foreseen();
    });
}

stage::Foreseen RoomClip::picturesOf(const std::vector<std::string>& scenes, const std::vector<Flags>& ways,
                                     const std::string& pressedPath, bool pressLeads) {
    // What the scene shows now is what its copies elsewhere will show, and the way back finds it so.
    seen_.note(clip_, sceneLabel());
    if (const Clip* pressed = pressedPath.empty() ? nullptr : clip_.find(pressedPath))
        seen_.notePress(*pressed, clip_, sceneLabel());
    // And as the room stands now, or as a way there leaves it, the rows of a scene and of the close-ups
    // copied on it send these clips on.
    seen_.forgetEntries();
    std::vector<const Flags*> states{&flags_};
    for (const Flags& way : ways) states.push_back(&way);
    for (const Flags* state : states) {
        for (const auto& [label, rules] : level_.scenes()) {
            for (const Mention& named : rules.rowMentions) {
                if (named.kind == Mention::Kind::Clip && named.holds(*state))
                    seen_.noteEntry(label, named.path.text, named.frame);
            }
        }
    }
    stage::Foresight foresight(clip_.symbol(), wallShown_, seen_);
    // All that the scene a press leads to may show comes first, what its rules show on entry too.
    std::vector<stage::AssetPtr> first;
    for (const std::string& label : scenes) {
        const auto frame = clip_.symbol().labels().find(label);
        if (frame == clip_.symbol().labels().end()) continue;
        foresight.add(frame->second);
        if (pressLeads && label == scenes.front()) first = foresight.pictures();
    }
    const size_t needed = first.size();
    std::set<const stage::Asset*> taken;
    for (const stage::AssetPtr& picture : first) taken.insert(picture.get());
    for (stage::AssetPtr& picture : foresight.pictures()) {
        if (taken.insert(picture.get()).second) first.push_back(std::move(picture));
    }
    return {std::move(first), needed};
}

namespace {

/// Calls `visit` with the path of each named clip of the scene's own, outside backdrops and copies.
template <class Visit>
void forEachOwnClip(Clip& clip, const std::string& path, Visit&& visit) {
    for (const auto& child : clip.children()) {
        const stage::Symbol& symbol = child->symbol();
        if (symbol.backdrop || !symbol.copyOf().empty()) continue;
        const std::string inner = child->name().empty() ? path : path + "." + child->name();
        if (!child->name().empty()) visit(*child, inner);
        forEachOwnClip(*child, inner, visit);
    }
}

}  // namespace

void RoomClip::rememberWall() {
    if (!scene().isWall) return;
    auto& frames = wallFrames_[scene().label.text];
    forEachOwnClip(clip_, "", [&](Clip& clip, const std::string& path) { frames[path] = clip.frame(); });
}

void RoomClip::glideWhatChanged() {
    const auto seen = wallFrames_.find(scene().label.text);
    if (!scene().isWall || seen == wallFrames_.end()) return;
    forEachOwnClip(clip_, "", [&](Clip& clip, const std::string& path) {
        const auto was = seen->second.find(path);
        if (was != seen->second.end() && was->second + 1 == clip.frame()) clip.glideIn();
    });
}

std::vector<Clip*> RoomClip::copiesShown() {
    std::vector<Clip*> copies;
    stage::forEachClip(clip_, [&](Clip& clip) {
        if (original(clip)) copies.push_back(&clip);
    });
    std::ranges::reverse(copies);
    return copies;
}

// What shows that a thing waits goes the moment it is woken, not on the next entry.
void RoomClip::rewatch() {
    if (rewatching_) return;
    rewatching_ = true;
    for (Clip* copy : copiesShown()) original(*copy)->rewatch({*this, nullptr, copy});
    scene().rewatch({*this});
    rewatching_ = false;
}

void RoomClip::wire(Clip& made) {
    if (made.name().empty()) return;
    for (Clip* outer = made.parent(); outer != &clip_; outer = outer->parent()) {
        if (const Scene* rules = original(*outer)) rules->wire({*this, nullptr, outer}, made);
    }
    scene().wire({*this}, made);
    level_.anywhere().wire({*this}, made);
}

bool RoomClip::givesFrom(const Clip& copy) const {
    return std::ranges::count(scene().givingCopies, copy.symbol().copyOf()) > 0;
}

void RoomClip::reportFault(std::string fault) {
    std::cerr << fault << '\n';
    faults_.push_back(std::move(fault));
}

}  // namespace room
