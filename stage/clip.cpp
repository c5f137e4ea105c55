// The tree and the input switches. The timeline is in clip_timeline.cpp, the look in clip_look.cpp.
#include "stage/clip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "stage/lookup.h"
#include "stage/stage.h"

namespace stage {

// The current tick goes into movedOnTick_, so advance() passes over a clip in the tick that made
// it and frame 1 isn't skipped.
Clip::Clip(Stage& stage, Clip* parent, SymbolPtr symbol)
    : stage_(stage),
      parent_(parent),
      symbol_(std::move(symbol)),
      pose_(symbol_->pose),
      text_(symbol_->text() ? symbol_->text()->initial : ""),
      movedOnTick_(stage.ticks()),
      playing_(symbol_->plays),
      visible_(!symbol_->hidden) {}

// Built from the outside in. A clip without a name adds neither text nor a dot: "a", an unnamed
// clip and "b" give "a.b". If `top` isn't around this clip, the path starts at the outermost one.
std::string Clip::path(const Clip* top) const {
    if (this == top) return {};
    const std::string outer = parent_ ? parent_->path(top) : std::string();
    return outer.empty() || name().empty() ? outer + name() : outer + '.' + name();
}

bool Clip::isInside(const Clip& other) const {
    return this == &other || (parent_ && parent_->isInside(other));
}

Clip* Clip::find(std::string_view path) {
    const auto found = lookUp(*this, path);
    // Several matches give null just as none does, so an ambiguous path never picks a clip by
    // chance.
    return found.size() == 1 ? found.front() : nullptr;
}

Clip& Clip::operator[](std::string_view path) {
    if (Clip* found = find(path)) return *found;
    throw std::out_of_range(fmt::format("no single clip \"{}\" in \"{}\"", path, this->path()));
}

Clip& Clip::add(SymbolPtr symbol, const std::function<void(Clip&)>& prepare) {
    Newborn made;
    Clip& child = *children_.emplace_back(makeChild(std::move(symbol), made));
    // Keeps syncChildren() from matching this child to the symbol's own, so frame changes leave it
    // in place.
    child.staged_ = false;
    stage_.invalidate();
    announce(made);
    if (prepare) prepare(child);
    start(made);
    return child;
}

void Clip::remove() {
    if (!alive_ || !parent_) return;
    retire();
    // Comes after retire(), which has handed the stage a shared pointer; this erase may drop the
    // parent's, and `this` could otherwise be destroyed here.
    std::erase_if(parent_->children_, [&](const auto& child) { return child.get() == this; });
}

void Clip::retire() {
    forEachClip(*this, [](Clip& clip) { clip.alive_ = false; });
    stage_.bury(shared_from_this());
}

bool Clip::hasHandlers() const {
    return std::ranges::any_of(wiring_->handlers, [](const Action& handler) { return handler != nullptr; });
}

void Clip::setInput(bool self, bool children) {
    ownInput_ = self;
    childInput_ = children;
    stage_.pointer().dropLostDrag();
}

bool Clip::inputOn() const {
    if (!alive_ || !ownInput_) return false;
    // Further out only childInput_ counts: a clip with its own input off can still let its
    // children take it.
    for (const Clip* outer = parent_; outer; outer = outer->parent_) {
        if (!outer->childInput_) return false;
    }
    return true;
}

}  // namespace stage
