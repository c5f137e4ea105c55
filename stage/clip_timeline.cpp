/*
 * Moves clips through their frames and keeps their children and actions in step. Calls that change
 * the frame end in goTo(), which brings the children in line, announces the new ones to the onMade
 * hooks, and only then runs the actions of the frame. New clips travel in a Newborn list, outer
 * before inner, and their own frame-1 actions wait until the actions of the clip that made them
 * are done. A clip of one frame has no timeline of its own and follows the nearest one around it.
 */
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "stage/clip.h"
#include "stage/stage.h"

namespace stage {

std::string_view Clip::label() const {
    std::string_view best;
    int bestFrame = 0;
    for (const auto& [label, frame] : symbol_->labels()) {
        if (frame <= frame_ && frame > bestFrame) {
            best = label;
            bestFrame = frame;
        }
    }
    return best;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = symbol_->labels().find(label);
    if (found == symbol_->labels().end()) throw std::out_of_range(fmt::format("no label \"{}\"", label));
    return found->second;
}

void Clip::stopAt(int frame) {
    // Only a single step forward from rest glides. A jump, a step back or a clip still being made
    // changes at once.
    if (frame == frame_ + 1 && !newborn_ && !playing_) {
        steppedAt_ = stage_.now();
        stage_.startFlourish();
    }
    goTo(frame, false);
}

void Clip::playFrom(int frame) {
    goTo(frame, true);
}

void Clip::glideIn() {
    if (frame_ <= 1 || playing_) return;
    steppedAt_ = stage_.now();
    stage_.startFlourish();
}

void Clip::nextFrame() {
    stopAt(frame_ < frames() ? frame_ + 1 : symbol_->wraps ? 1 : frame_);
}

void Clip::advance() {
    // goTo() records the tick, so a clip that an action has already moved in this tick doesn't go
    // a second frame.
    if (!playing_ || movedOnTick_ == stage_.ticks()) return;
    const int next = frame_ < frames() ? frame_ + 1 : symbol_->wraps ? 1 : frame_;
    // With 10 frames and no wrapping, the step from 9 to 10 also stops the clip. A wrapping symbol
    // stops on its return to 1 unless it plays by itself.
    const bool rests = (next == 1 && !symbol_->plays) || (next == frames() && !symbol_->wraps) ||
                       std::ranges::count(symbol_->stops(), next) > 0;
    goTo(next, !rests);
}

void Clip::goTo(int frame, bool play) {
    if (!alive_) return;
    frame = std::clamp(frame, 1, frames());
    playing_ = play;
    moved_ = true;
    movedOnTick_ = stage_.ticks();
    if (play) stage_.wake();
    // A move to the frame it is on changes only whether it plays; the actions of that frame don't
    // run again.
    if (frame == frame_) return;

    frame_ = frame;
    if (shown()) stage_.invalidate();
    Newborn made;
    syncChildren(frame_, made);
    announce(made);
    awaitingStart_.insert(awaitingStart_.end(), made.begin(), made.end());
    runFrameAction();
}

void Clip::runFrameAction() {
    actionDue_ = true;
    // An action that moves its own clip gets here again and only leaves actionDue_ set. If an
    // action of frame 3 goes to 5, the other actions of 3 still run, then the loop takes those of
    // 5, so actions never nest.
    if (inAction_) return;
    inAction_ = true;
    while (std::exchange(actionDue_, false)) {
        const int frame = frame_;
        // By index and by copy: an action may add actions.
        for (size_t i = 0; i < wiring_->actions.size() && alive_; ++i) {
            if (wiring_->actions[i].first != frame) continue;
            const Action action = wiring_->actions[i].second;
            action();
        }
    }
    inAction_ = false;
    // The list is emptied before it is used, so a run that one of these actions sets off can't
    // start the same clips twice.
    start(std::exchange(awaitingStart_, {}));
}

// Brings the staged children in line with a frame, keeping the symbol's order. Added ones stay in front.
void Clip::syncChildren(int frame, Newborn& made) {
    auto old = std::exchange(children_, {});
    auto next = old.begin();
    for (const SymbolPtr& symbol : symbol_->children) {
        // One pass is enough because the staged children stand in the symbol's order, ahead of the
        // added ones. `next` moves on only when its child is matched.
        const bool present = next != old.end() && (*next)->staged_ && (*next)->symbol_ == symbol;
        if (!symbol->on.contains(frame)) {
            if (present) (*next++)->retire();
        } else if (present) {
            Clip& child = *children_.emplace_back(std::move(*next++));
            // A child of one frame shows its own children by this timeline, so they must be synced
            // again here.
            if (child.frames() == 1) child.syncChildren(frame, made);
        } else {
            children_.push_back(makeChild(symbol, made));
        }
    }
    // What is left are the clips from add(), which thus stay in front.
    children_.insert(children_.end(), next, old.end());
}

std::shared_ptr<Clip> Clip::makeChild(SymbolPtr symbol, Newborn& made) {
    auto child = std::make_shared<Clip>(stage_, this, std::move(symbol));
    // Listed before its own children are made, so hooks and first actions reach the outer clip
    // first.
    made.push_back(child.get());
    child->syncChildren(child->frames() > 1 ? 1 : child->outerFrame(), made);
    if (child->playing_) stage_.wake();
    return child;
}

void Clip::announce(const Newborn& made) {
    for (Clip* clip : made) {
        // The search begins at the parent and ends at the nearest hook: a clip's own hook isn't
        // called for itself, nor are hooks further out.
        const Clip* outer = clip->parent_;
        while (outer && !outer->wiring_->onMade) outer = outer->parent_;
        if (outer && clip->alive_) outer->wiring_->onMade(*clip);
    }
}

void Clip::start(const Newborn& made) {
    for (Clip* clip : made) {
        // A clip that was already sent to a frame has left its first action behind, and an earlier
        // action may have removed this one.
        if (clip->alive_ && !clip->moved_ && !clip->wiring_->actions.empty()) clip->runFrameAction();
    }
    for (Clip* clip : made) clip->newborn_ = false;
}

const Clip* Clip::outerTimeline() const {
    const Clip* outer = parent_;
    while (outer && outer->frames() == 1) outer = outer->parent_;
    return outer;
}

int Clip::outerFrame() const {
    const Clip* outer = outerTimeline();
    return outer ? outer->frame_ : 1;
}

}  // namespace stage
