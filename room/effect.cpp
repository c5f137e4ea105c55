#include "room/effect.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;

namespace {

// `frame` does not reach `act`: it goes into the mention, as the frame that the clip must have. A
// clip that is not found is skipped, after find() has reported it where that is a fault.
Effect onClip(const Path& path, int frame, std::function<void(Clip&)> act) {
    const auto run = [path, act](const Context& context) {
        if (Clip* clip = context.find(path)) act(*clip);
    };
    return Effect::onPicture(run, {{path, frame}});
}

// The handler of a picture that only passes its taps on to the hotspot around it.
void passOn() {}

Effect lasting(const Effect& effect) {
    return effect.restoredBy({effect});
}

// Both ends are included: 1 to 3 makes three effects, and a `first` beyond `last` makes none.
Effect eachOf(const Path& prefix, int first, int last, Effect (*make)(Path)) {
    Effects effects;
    for (int number = first; number <= last; ++number) effects.push_back(make(prefix + number));
    return all(effects);
}

// The test is read once, before the chosen list starts, so a flag set by that list cannot switch
// it to the other.
Effect branch(const When& test, const Effects& then, const Effects& otherwise) {
    const auto choose = [=](const Context& context) {
        run(test(context.flags()) ? then : otherwise, context);
    };
    std::vector<Mention> mentions = mentionsOf(then);
    // Both lists are mentioned, each under its own condition. Nested branches add theirs on the
    // way out, so an inner mention holds only if every test around it agrees.
    for (Mention& named : mentions) named.holds = test && named.holds;
    for (Mention named : mentionsOf(otherwise)) {
        named.holds = !test && named.holds;
        mentions.push_back(std::move(named));
    }
    // Runs in copies as well, where each effect in the chosen list still decides for itself
    // whether to act.
    return Effect::onPicture(choose, std::move(mentions));
}

}  // namespace

// Empty, which Context::tryFind() answers with `self`.
const Path itself;

Effect Effect::onPicture(Run run, std::vector<Mention> mentions) {
    Effect effect = onRoom(std::move(run), std::move(mentions));
    effect.inCopies_ = true;
    return effect;
}

Effect Effect::onRoom(Run run, std::vector<Mention> mentions) {
    Effect effect;
    effect.run_ = std::move(run);
    effect.mentions_ = std::move(mentions);
    return effect;
}

void Effect::operator()(const Context& context) const {
    if (inCopies_ || !context.copy) run_(context);
}

Effect Effect::restoredBy(Effects done, Effects notYet) const {
    Effect effect = *this;
    effect.whenDone_ = std::move(done);
    effect.beforeDone_ = std::move(notYet);
    return effect;
}

// Takes the clip from the first mention, so it needs an effect that has one; at() throws
// otherwise.
Effect Effect::restsAt(int frame) const {
    return restoredBy({send(mentions_.at(0).path, frame)});
}

void run(const Effects& effects, const Context& context) {
    for (const Effect& effect : effects) effect(context);
}

Effects operator+(Effects first, const Effects& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Effects whenDone(const Effects& effects) {
    Effects result;
    for (const Effect& effect : effects) result = std::move(result) + effect.whenDone();
    return result;
}

Effects beforeDone(const Effects& effects) {
    Effects result;
    for (const Effect& effect : effects) result = std::move(result) + effect.beforeDone();
    return result;
}

std::vector<Mention> mentionsOf(const Effects& effects) {
    std::vector<Mention> result;
    for (const Effect& effect : effects) std::ranges::copy(effect.mentions(), std::back_inserter(result));
    return result;
}

Effect send(Path clip, int frame) {
    return lasting(onClip(clip, frame, [frame](Clip& found) { found.stopAt(frame); }));
}

// A later entry does not replay the clip but finds it on its last frame: one of 20 frames, played
// from 2, is restored at 20. restsAt() replaces that frame.
Effect play(Path clip, int from) {
    const Effect toEnd = onClip(clip, 1, [](Clip& found) { found.stopAt(found.frames()); });
    const auto start = [from](Clip& found) {
        found.frames() == 2 ? found.stopAt(from) : found.playFrom(from);
    };
    return onClip(clip, from, start).restoredBy({toEnd});
}

Effect step(Path clip) {
    return onClip(clip, 2, [](Clip& found) { found.nextFrame(); });
}

Effect stop() {
    return onClip(itself, 1, [](Clip& found) { found.stop(); });
}

Effect show(Path clip) {
    const Effect effect = onClip(clip, 1, [](Clip& found) { found.show(); });
    return effect.restoredBy({effect}, {hide(clip)});
}

Effect nudge(Path clip) {
    return onClip(clip, 1, [](Clip& found) { found.pop(); }).restoredBy({});
}

Effect shake(Path clip) {
    return onClip(clip, 1, [](Clip& found) { found.shake(); }).restoredBy({});
}

Effect hide(Path clip) {
    return lasting(onClip(clip, 1, [](Clip& found) { found.hide(); }));
}

Effect show(Path prefix, int first, int last) {
    // The type of the parameter `make` picks the overload of show() that takes a single path.
    return eachOf(prefix, first, last, show);
}

Effect hide(Path prefix, int first, int last) {
    return eachOf(prefix, first, last, hide);
}

Effect passTapsOn(Path clip) {
    return onClip(clip, 1, [](Clip& found) { found.on(stage::Event::Tap, passOn); });
}

// target() gives null unless the handler holds a plain function pointer, so a lambda never
// matches. For this test passOn has to stay a named function, whose address can be compared.
bool passesTapsOn(const Clip& clip) {
    const auto* handler = clip.handler(stage::Event::Tap).target<void (*)()>();
    return handler && *handler == passOn;
}

Effect letTapsThrough(Path clip) {
    return lasting(onClip(clip, 1, [](Clip& found) { found.setInput(false, true); }));
}

Effect sendEach(Path prefix, std::vector<int> frames) {
    Effects effects;
    for (const int frame : frames)
        effects.push_back(send(prefix + (static_cast<int>(effects.size()) + 1), frame));
    return all(effects);
}

Effect set(Flag flag) {
    return Effect::onRoom([flag](const Context& context) { context.room.flags().set(flag); },
                          {{flag.name(), 1, Mention::Kind::Flag}});
}

Effect give(int number, Here here) {
    return Effect::onRoom([number](const Context& context) { context.room.inventory().give(number); },
                          {{side(number, here)}});
}

Effect spend(int number, Here here) {
    return Effect::onRoom([number](const Context& context) { context.room.inventory().spend(number); },
                          {{side(number, here)}});
}

Effect goTo(Path scene) {
    return Effect::onRoom([scene](const Context& context) { context.room.goTo(scene); },
                          {{scene, 1, Mention::Kind::Scene}});
}

Effect lockInput() {
    return Effect::onRoom([](const Context& context) { context.room.setInput(false); });
}

Effect releaseInput() {
    return Effect::onRoom([](const Context& context) { context.room.setInput(true); });
}

Effect lockLevel() {
    return Effect::onRoom([](const Context& context) { context.room.setInput(false, true); });
}

Effect releaseLevel() {
    return Effect::onRoom([](const Context& context) { context.room.setInput(true, true); });
}

Effect playSound(std::string name) {
    return Effect::onRoom([name](const Context& context) { context.room.sound().play(name); });
}

Effect stopAllSounds() {
    return Effect::onRoom([](const Context& context) { context.room.sound().stopAll(); });
}

Effect endLevel() {
    return Effect::onRoom([](const Context& context) { context.room.levelRoot().stopAt("gover"); });
}

// A later entry tests again, with the flags as they are then, and restores the list that fits.
// Before the step is done there is no choice to make, so both lists are undone: with show(a) in
// one and show(b) in the other, a and b are both hidden.
Effect when(When test, Effects then, Effects otherwise) {
    return branch(test, then, otherwise)
        .restoredBy({branch(test, whenDone(then), whenDone(otherwise))}, beforeDone(then + otherwise));
}

Effect all(Effects effects) {
    return when({}, std::move(effects));
}

}  // namespace room
