/*
 * Collects a scene's rules and runs them later. The builder calls sort what they are given into
 * effects for entry, wirings for clips yet to be made, and mentions of what those rules name.
 * wire() applies the wirings as each clip appears, enter() runs the effects, and rewatch() repeats
 * only the watching ones.
 */
#include "room/scene.h"

namespace room {

using stage::Clip;

// The earlier handler is fetched before on() installs the new one, which keeps it inside, so
// repeated calls chain and the oldest action runs first.
void listen(Clip& clip, stage::Event event, stage::Action action) {
    clip.on(event, [before = clip.handler(event), action = std::move(action)] {
        if (before) before();
        action();
    });
}

Clip* Overlay::openIn(const Context& context) const {
    Clip* found = context.find(clip);
    return found && found->frame() > 1 ? found : nullptr;
}

Scene& Scene::rebuild(When test, Effects effects) {
    rows_.push_back(when(std::move(test), std::move(effects)));
    // Read from the stored row, because `test` and `effects` have been moved from by now.
    std::ranges::copy(rows_.back().mentions(), std::back_inserter(rowMentions));
    return mention(rows_.back().mentions());
}

// The state before the step is set unconditionally ahead of the rows, and the row for `done` then
// overrides it. Entering with `done` false therefore shows the step undone.
Scene& Scene::restore(When done, const Effects& effects) {
    return first(beforeDone(effects)).rebuild(std::move(done), whenDone(effects));
}

Scene& Scene::first(Effects effects) {
    first_ = std::move(first_) + effects;
    std::ranges::copy(mentionsOf(effects), std::back_inserter(rowMentions));
    return mention(mentionsOf(effects));
}

Scene& Scene::last(Effects effects) {
    last_ = std::move(last_) + effects;
    std::ranges::copy(mentionsOf(effects), std::back_inserter(rowMentions));
    return mention(mentionsOf(effects));
}

Scene& Scene::watch(Effects effects) {
    watch_ = std::move(watch_) + effects;
    std::ranges::copy(mentionsOf(effects), std::back_inserter(rowMentions));
    return mention(mentionsOf(effects));
}

// Each scene named in `effects` becomes an exit of its own, carrying every flag the effects name.
// A tap that names two flags and either of two scenes yields two exits, both listing both flags.
Scene& Scene::leadsBy(const Path& clip, const Effects& effects) {
    const std::vector<Mention> named = mentionsOf(effects);
    std::vector<Mention> sets;
    std::ranges::copy_if(named, std::back_inserter(sets),
                         [](const Mention& one) { return one.kind == Mention::Kind::Flag; });
    for (const Mention& one : named) {
        if (one.kind == Mention::Kind::Scene)
            exits.push_back({clip.lastName(), one.path.text, one.holds, sets});
    }
    return *this;
}

Scene& Scene::onTap(Path clip, Effects effects) {
    // Both calls read `effects`, so they must come before the move into `shared`.
    mention(mentionsOf(effects));
    leadsBy(clip, effects);
    // Shared, so that wiring a clip copies no rules.
    const auto shared = std::make_shared<const Effects>(std::move(effects));
    return onMade(clip, [shared](const Context& context) {
        // A wall copy gets no tap handler from here; onFrame(), by contrast, wires copies too.
        if (!context.copy)
            listen(*context.self, stage::Event::Tap, [shared, context] { run(*shared, context); });
    });
}

Scene& Scene::onFrame(Path clip, int frame, Effects effects) {
    for (Mention named : mentionsOf(effects)) {
        // An empty path stands for the clip being wired. It is filled in here because mention()
        // drops empty paths.
        if (named.path.empty()) named.path = clip;
        mentions.push_back(named);
    }
    mentions.push_back({clip, frame});
    const auto shared = std::make_shared<const Effects>(std::move(effects));
    return onMade(clip, [shared, frame](const Context& context) {
        context.self->at(frame, [shared, context] { run(*shared, context); });
    });
}

Scene& Scene::onMade(Path clip, std::function<void(const Context&)> wire) {
    wirings_.emplace(clip.lastName(), Wiring{clip, std::move(wire)});
    return mention({{clip}});
}

Scene& Scene::onDrop(DropRule rule) {
    mention({{rule.target}}).mention(mentionsOf(rule.effects));
    for (const int number : rule.items) mention({{side(number, rule.target.where)}});
    drops.push_back(std::move(rule));
    return *this;
}

Scene& Scene::givesFromCopy(Path closeUp) {
    givingCopies.push_back(closeUp.text);
    return mention({{closeUp, 1, Mention::Kind::Scene}});
}

Scene& Scene::scenery(const std::vector<Path>& clips) {
    for (const Path& clip : clips) mention({{clip}});
    return *this;
}

Scene& Scene::solvedBy(Solution solution) {
    solutions.push_back(std::move(solution));
    return *this;
}

Scene& Scene::code(std::string name, std::vector<int> answer) {
    codes[std::move(name)] = std::move(answer);
    return *this;
}

Scene& Scene::mention(const std::vector<Mention>& more) {
    std::ranges::copy_if(more, std::back_inserter(mentions),
                         [](const Mention& named) { return !named.path.empty(); });
    return *this;
}

// Wirings, drops and solutions add up, but a code whose name this scene already has keeps this
// scene's answer. The effect returned runs the inner first effects, rows and last effects in that
// order.
Effect Scene::adopt(const Scene& inner) {
    wirings_.insert(inner.wirings_.begin(), inner.wirings_.end());
    drops.insert(drops.end(), inner.drops.begin(), inner.drops.end());
    solutions.insert(solutions.end(), inner.solutions.begin(), inner.solutions.end());
    codes.insert(inner.codes.begin(), inner.codes.end());
    mention(inner.mentions);
    return all(inner.first_ + inner.rows_ + inner.last_);
}

void Scene::enter(const Context& context) const {
    // The order is the contract: later effects see, and may override, what earlier ones set.
    for (const Effects* rows : {&first_, &rows_, &last_, &watch_}) run(*rows, context);
}

void Scene::rewatch(const Context& context) const {
    run(watch_, context);
}

void Scene::wire(const Context& context, Clip& made) const {
    // In a copy, a clip whose symbol has a role is looked up by that role instead of its own name.
    const std::string& name =
        context.copy && !made.symbol().role().empty() ? made.symbol().role() : made.name();
    for (auto [entry, end] = wirings_.equal_range(name); entry != end; ++entry) {
        // The map is keyed by last name alone, so clips on different paths can match. Resolving
        // the full path and comparing addresses picks the rule meant for this very clip.
        if (context.tryFind(entry->second.clip) == &made)
            entry->second.wire({context.room, &made, context.copy});
    }
}

}  // namespace room
