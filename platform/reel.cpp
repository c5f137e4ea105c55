/*
 * Shows pictures on a clip's slides as a video and tells the listener how it goes. The last frame
 * and the close button both end in close.
 */
#include "platform/reel.h"

#include <fmt/format.h>

#include <utility>

#include "stage/content.h"

namespace platform {

using namespace stage;

void Reel::showRewardedVideo(const std::string&) {
    if (showing()) return;
    clip_ = &stage_.root().add(theatre_);
    const std::vector<AssetPtr> pictures = pictures_();
    for (size_t n = 1; n <= pictures.size(); ++n) {
        Clip* slide = clip_->find(fmt::format("slide{}", n));
        if (!slide) break;
        // The count runs on between showings: with five pictures and three slides, the second
        // showing has the fourth, fifth and first.
        slide->add(imageSymbol(pictures[nextPicture_++ % pictures.size()], slide->symbol().area().value()));
    }
    (*clip_)["close_bt"].on(Event::Tap, [this] { close(); });
    clip_->at(clip_->frames(), [this] {
        listener_(AdEvent::VideoRewarded);
        close();
    });
    listener_(AdEvent::VideoOpened);
    listener_(AdEvent::VideoStarted);
}

void Reel::close() {
    if (!showing()) return;
    // Emptied before the listener hears of it, so showing() is already false then.
    std::exchange(clip_, nullptr)->remove();
    listener_(AdEvent::VideoClosed);
}

}  // namespace platform
