#pragma once

#include "stage/services.h"

namespace shell {

class Main;

/// The shell's side of the ad service: a banner unit kept fresh, and videos that pay.
class Advertising {
public:
    explicit Advertising(Main& main) : main_(main) {}

    bool supported() const;
    void start();
    void showRewardedVideoAd();

private:
    void onEvent(stage::AdEvent event);
    void watchVideoSuccess();

    Main& main_;
};

}  // namespace shell
