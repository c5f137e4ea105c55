#pragma once

#include "stage/services.h"
#include "stage/stage.h"

namespace platform {

/// The desktop's rewarded video: a few seconds of the game's own pictures. Closed early, it pays nothing.
class Reel : public stage::Ads {
public:
    using Pictures = std::function<std::vector<stage::AssetPtr>()>;

    /// `theatre` plays for as long as the video lasts, and has a `close_bt` and the slides `slide1`,
    /// `slide2` and so on. Each of those shows a picture of its own, unless there is one to put over it.
    Reel(stage::Stage& stage, stage::SymbolPtr theatre, Pictures pictures)
        : stage_(stage), theatre_(std::move(theatre)), pictures_(std::move(pictures)) {}

    void start(const std::string&, std::function<void(stage::AdEvent)> listener) override {
        listener_ = std::move(listener);
    }
    void refresh() override {}
    void showRewardedVideo(const std::string& unit) override;

    bool showing() const { return clip_ != nullptr; }
    void close();

private:
    stage::Stage& stage_;
    stage::SymbolPtr theatre_;
    Pictures pictures_;
    std::function<void(stage::AdEvent)> listener_;
    stage::Clip* clip_ = nullptr;
    size_t nextPicture_ = 0;  ///< Each showing goes on where the last one ended.
};

}  // namespace platform
