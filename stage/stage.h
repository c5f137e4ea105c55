#pragma once

#include <algorithm>

#include "stage/clip.h"
#include "stage/pointer.h"
#include "stage/scheduler.h"

namespace stage {

inline constexpr double kFrameMs = 1000.0 / 30;
/// How long the eye is given for a step of one frame (see Clip::drawnPlacement).
inline constexpr double kFlourishMs = 320;

/// Pictures that the next change will probably show, the likeliest first.
struct Foreseen {
    std::vector<AssetPtr> pictures;
    /// How many of the first are those that the release of a press may show, those it surely shows first.
    /// They are worth decoding past any budget, since the change needs them all the same.
    size_t needed = 0;
};

/// The display tree with its clock and its pointer. It knows no real time: whoever owns it advances it.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *root_; }
    Pointer& pointer() { return pointer_; }
    Scheduler& scheduler() { return scheduler_; }

    /// Runs the timers, tweens and frames that fall in the next `milliseconds`.
    void advance(double milliseconds);
    double now() const { return scheduler_.now(); }
    /// The number of frames run so far.
    long ticks() const { return ticks_; }
    /// How long nothing will happen without input: 0 while something glides, infinity at rest.
    double idleTime() const;

    /// Whether the picture changed since the last call.
    bool takeChange();
    void invalidate() { changed_ = awake_ = true; }

    /// A hint for whoever decodes pictures, which replaces the one before. It is worked out only when
    /// taken, after the draw, so that a change of scene does not wait for it.
    void foresee(std::function<Foreseen()> hint) { foreseen_ = std::move(hint); }
    /// The hint given since the last call, if there was one.
    std::optional<Foreseen> takeForeseen() {
        const auto hint = std::exchange(foreseen_, nullptr);
        return hint ? std::optional(hint()) : std::nullopt;
    }

private:
    friend class Clip;
    void wake() { awake_ = true; }
    void startFlourish(double ms = kFlourishMs) { flourishUntil_ = std::max(flourishUntil_, now() + ms); }
    void bury(std::shared_ptr<Clip> clip);
    void runFrame();

    Scheduler scheduler_;
    Pointer pointer_{*this};
    long ticks_ = 0;
    double nextFrameAt_ = kFrameMs, flourishUntil_ = -1;
    bool changed_ = true;
    bool awake_ = true;  ///< The next frame may have work to do.
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> removed_;
    std::function<Foreseen()> foreseen_;
};

}  // namespace stage
