#pragma once

#include <any>
#include <array>
#include <functional>
#include <utility>

#include "stage/symbol.h"

namespace stage {

class Stage;

enum class Event {
    Press,
    Release,
    Tap,       ///< Follows the Release when the Press was on the same clip.
    Move,      ///< The pointer moved over the clip while down.
    DragLost,  ///< The clip was being dragged and can no longer take input. No Release follows.
};

using Action = std::function<void()>;

/// A node of the display tree, with a timeline of frames counted from 1.
///
/// A removed clip stays valid until the stage next advances, so a handler may destroy the clip it runs
/// on. From its removal on it runs no action, handler, timer or tween.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// Clips are made by Stage::root() and Clip::add().
    Clip(Stage& stage, Clip* parent, SymbolPtr symbol);

    // Tree
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return symbol_->name; }
    /// The names from below `top` down to this clip, dotted.
    std::string path(const Clip* top = nullptr) const;
    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    bool alive() const { return alive_; }
    /// True of the clip itself too.
    bool isInside(const Clip& other) const;
    /// The one clip that the path means (see lookUp), or null.
    Clip* find(std::string_view path);
    /// As find(), but throws std::out_of_range.
    Clip& operator[](std::string_view path);
    /// Makes a clip in front of the other children. `prepare` runs before any frame-1 action of it.
    Clip& add(SymbolPtr symbol, const std::function<void(Clip&)>& prepare = {});
    void remove();
    /// Called for every clip made below this one from now on, before any frame action concerns it.
    void onMade(std::function<void(Clip&)> hook) { wiring_.edit().onMade = std::move(hook); }
    /// Ties an object's life to the clip's.
    void keep(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }
    /// What its rules remember for as long as it lives, made on first use. A clip has one type of it.
    template <class State>
    State& state() {
        return state_.has_value() ? std::any_cast<State&>(state_) : state_.emplace<State>();
    }

    // Timeline
    int frame() const { return frame_; }
    int frames() const { return symbol_->frames; }
    bool playing() const { return playing_; }
    /// The label of this frame or of the nearest labelled one before it.
    std::string_view label() const;
    void stop() { playing_ = false; }
    void stopAt(int frame);
    void stopAt(std::string_view label) { stopAt(frameOf(label)); }
    void playFrom(int frame);
    /// One frame on, and stop. The last frame is kept unless the symbol wraps.
    void nextFrame();
    /// Shows the step onto this frame from the one before as it would glide, even if the clip was just made.
    void glideIn();
    /// Adds to what runs whenever the clip reaches that frame.
    void at(int frame, Action action) { wiring_.edit().actions.emplace_back(frame, std::move(action)); }
    void at(std::string_view label, Action action) { at(frameOf(label), std::move(action)); }

    // Look
    bool visible() const { return visible_; }
    /// Visible, and so is everything around it.
    bool shown() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    const Pose& pose() const { return pose_; }
    Vec2 position() const { return pose_.position; }
    void setPose(const Pose& pose);
    void setPosition(Vec2 position);
    void setScale(Vec2 scale);
    void setRotation(float degrees);
    void setOpacity(float opacity);
    std::optional<Color> glow() const { return glow_; }
    void setGlow(std::optional<Color> color);
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// A brief bounce that draws the eye. Only the picture moves.
    void pop();
    /// Shows the picture gliding to where the clip stands from that point of the stage, so that the eye
    /// follows a thing to a place far from where it was. Only the picture moves.
    void arriveFrom(Vec2 stagePoint);
    /// A brief shake from side to side that says "not here". Only the picture moves.
    void shake();

    // Geometry
    /// Pose and keys together, and the opacity that they give.
    struct Placement {
        Transform toParent;
        float opacity;
    };
    Placement placement() const { return placementAt(static_cast<float>(outerFrame())); }
    /// As placement(), with the easing that only the eye gets: a step of one frame glides, pop() bounces.
    Placement drawnPlacement() const;
    /// False for the side of a door or lid that is turned away (see Side); `drawn` as the eye sees it.
    bool facesViewer(bool drawn = false) const;
    Transform toStage() const;
    /// In stage units; hidden parts count.
    Rect bounds() const { return boundsUnder(toStage()); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Input
    /// A clip has one handler for each event; this replaces it.
    void on(Event event, Action handler) {
        wiring_.edit().handlers[static_cast<size_t>(event)] = std::move(handler);
    }
    void off(Event event) { on(event, nullptr); }
    const Action& handler(Event event) const { return wiring_->handlers[static_cast<size_t>(event)]; }
    bool hasHandlers() const;
    bool covers() const { return symbol_->cover() && symbol_->cover()->contains(frame_); }
    void setInput(bool enabled) { setInput(enabled, enabled); }
    void setInput(bool self, bool children);
    bool ownInput() const { return ownInput_; }
    bool childInput() const { return childInput_; }
    /// No switch, here or further out, keeps input from this clip.
    bool inputOn() const;

private:
    friend class Stage;
    using Newborn = std::vector<Clip*>;

    int frameOf(std::string_view label) const;
    const Clip* outerTimeline() const;
    int outerFrame() const;
    Placement placementAt(float frame) const;
    /// The frame of the timeline around it, gliding while a step of one frame is drawn.
    float drawnFrame() const;
    Rect boundsUnder(const Transform& toStage) const;

    void advance();
    void goTo(int frame, bool play);
    void syncChildren(int frame, Newborn& made);
    std::shared_ptr<Clip> makeChild(SymbolPtr symbol, Newborn& made);
    static void announce(const Newborn& made);
    static void start(const Newborn& made);
    void runFrameAction();
    void retire();

    Stage& stage_;
    Clip* parent_;
    SymbolPtr symbol_;
    std::vector<std::shared_ptr<void>> kept_;
    std::any state_;
    std::vector<std::shared_ptr<Clip>> children_;
    /// What the rules attach, which most of a room's clips never have.
    struct Wiring {
        std::function<void(Clip&)> onMade;
        std::vector<std::pair<int, Action>> actions;
        std::array<Action, 5> handlers;
    };
    Seldom<Wiring> wiring_;

    Pose pose_;
    std::optional<Color> glow_;
    std::string text_;
    double steppedAt_ = -1e9, poppedAt_ = -1e9, arrivedAt_ = -1e9, shakenAt_ = -1e9;
    Vec2 arrivalOffset_;  ///< From where it stands to where it set out, in its parent's units.

    int frame_ = 1;
    long movedOnTick_ = -1;
    bool playing_, visible_;
    bool ownInput_ = true, childInput_ = true;
    bool alive_ = true;
    bool staged_ = true;   ///< Placed by its parent's symbol, not by add().
    bool newborn_ = true;  ///< Its frame-1 action is still to come.
    bool moved_ = false;   ///< Sent or played since it was made.
    bool inAction_ = false;
    bool actionDue_ = false;  ///< Its running action moved it.
    Newborn awaitingStart_;
};

inline const auto& childrenOf(const Clip& clip) {
    return clip.children();
}
inline const Symbol& symbolOf(const Clip& clip) {
    return clip.symbol();
}

/// Calls `visit` on the clip and everything in it, back to front.
template <class Visit>
void forEachClip(Clip& clip, Visit&& visit) {
    visit(clip);
    for (const auto& child : clip.children()) forEachClip(*child, visit);
}

}  // namespace stage
