/*
 * Drives the stage's clock: advance() runs the scheduler up to each frame time, has runFrame()
 * step the playing clips, and then runs what is left of the span. A frame that finds awake_ unset
 * is only counted. Clips given to bury() are held until the next advance(), so one buried during a
 * frame outlives the raw pointers that runFrame() gathered.
 */
#include "stage/stage.h"

#include <utility>

namespace stage {

Stage::Stage() : root_(std::make_shared<Clip>(*this, nullptr, std::make_shared<Symbol>())) {}

void Stage::advance(double milliseconds) {
    constexpr double kRounding = 1e-6;
    removed_.clear();
    if (now() < flourishUntil_) changed_ = true;
    const double end = now() + milliseconds;
    while (nextFrameAt_ <= end + kRounding) {
        scheduler_.runUntil(nextFrameAt_);
        nextFrameAt_ += kFrameMs;
        runFrame();
    }
    // A frame let in by kRounding can leave the clock just past `end`, and it must not be set
    // back.
    if (end > now() || milliseconds == 0) scheduler_.runUntil(end);
}

void Stage::runFrame() {
    ++ticks_;
    // Cleared before the clips run, so that a wake during this frame counts for the next one.
    if (!std::exchange(awake_, false)) return;
    std::vector<Clip*> playing;
    forEachClip(*root_, [&](Clip& clip) {
        if (clip.playing()) playing.push_back(&clip);
    });
    if (!playing.empty()) wake();
    for (Clip* clip : playing) clip->advance();
    pointer_.dropLostDrag();
    scheduler_.runWatches();
}

double Stage::idleTime() const {
    if (scheduler_.tweening() || now() < flourishUntil_) return 0;
    const double next = awake_ ? std::min(nextFrameAt_, scheduler_.nextTimer()) : scheduler_.nextTimer();
    return std::max(0.0, next - now());
}

bool Stage::takeChange() {
    return std::exchange(changed_, false);
}

void Stage::bury(std::shared_ptr<Clip> clip) {
    removed_.push_back(std::move(clip));
    invalidate();
}

}  // namespace stage
