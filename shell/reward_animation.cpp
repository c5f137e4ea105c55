/*
 * Plays frames 2 to 72 once, then hides the clip and refreshes the offer tiles.
 */
#include "shell/reward_animation.h"

#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kWaiting = 1, kFirst = 2, kLast = 72;

}  // namespace

RewardAnimation::RewardAnimation(Main& main) : clip_(main.clip["levelCompletedPlay"]) {
    clip_.at(kLast, [this, &main] {
        clip_.hide();
        main.earnCoins.checkMyAllOffer();
    });
}

void RewardAnimation::play() {
    clip_.show();
    clip_.playFrom(kFirst);
}

void RewardAnimation::hide() {
    clip_.hide();
    // Hiding alone would let the clip play on to the action on frame 72.
    clip_.stopAt(kWaiting);
}

}  // namespace shell
