/*
 * Connects the ad service to the shell: it starts the banner, asks for videos and reacts to the
 * events that come back. Without a service, every request does nothing.
 */
#include "shell/advertising.h"

#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

// Two minutes.
constexpr double kRefreshMs = 120000;
constexpr float kAdblockAway = 850;

}  // namespace

bool Advertising::supported() const {
    return main_.host.services.ads != nullptr;
}

// The callbacks keep `this` and the service by reference, so both must outlive their use.
void Advertising::start() {
    if (!supported()) return;
    Ads& ads = *main_.host.services.ads;
    ads.start(main_.host.settings.bannerUnit, [this](AdEvent event) { onEvent(event); });
    main_.host.stage.scheduler().every(main_.clip, kRefreshMs, [&ads] { ads.refresh(); });
}

// Only asks for the video. The reward is paid when VideoRewarded arrives, so a video that merely
// starts or closes earns nothing.
void Advertising::showRewardedVideoAd() {
    if (main_.advar || !supported()) return;
    try {
        main_.host.services.ads->showRewardedVideo(main_.host.settings.rewardedVideoUnit);
    } catch (const std::exception&) {
        // No video this time; the player may ask again.
    }
}

void Advertising::onEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Failed:
        case AdEvent::InterstitialReceived:
        case AdEvent::Presented:
        case AdEvent::Dismissed:
        case AdEvent::LeftApplication: {
            Clip& adblock = main_.clip["adblock"];
            // Only the height changes; the block keeps its x.
            adblock.setPosition({adblock.position().x, kAdblockAway});
            break;
        }
        case AdEvent::VideoRewarded:
            watchVideoSuccess();
            break;
        case AdEvent::Received:
        case AdEvent::VideoOpened:
        case AdEvent::VideoStarted:
        case AdEvent::VideoClosed:
            break;
    }
}

void Advertising::watchVideoSuccess() {
    main_.record.earn(kVideoReward);
    main_.Updatefun();
    // Music is started again only on the game screen.
    if (main_.on(Screen::Game)) main_.sounds.startMusicUnlessMuted();
}

}  // namespace shell
