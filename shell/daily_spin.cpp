/*
 * Runs the prize wheel as a chain of frame actions on the panel's clips. A press on the button
 * draws the prize, the frames of `num` lead to the result and its payment, and `lockk` then gives
 * back the close button. The frame actions are set once, in the constructor, while the press
 * handlers are set again at each opening.
 */
#include "shell/daily_spin.h"

#include "shell/random_number.h"
#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

constexpr double kWindUpMs = 500;
constexpr int kIdle = 1, kStart = 2;
constexpr int kSpinEnd = 17, kFirstResult = 39;  // Frames of `num`.
constexpr int kLockSnaps = 8, kLockEnd = 24;     // Frames of `lockk`.

// The wheel coasts into its result while the lock comes down.
constexpr double kCoastMs = 700;
constexpr float kCoastDegrees = 300;

}  // namespace

DailySpin::DailySpin(Main& main) : main_(main), clip_(main.clip["spinPanel"]) {
    clip_["num"].at(kStart, [this] { main_.sounds.playSound("coinbt"); });
    clip_["num"].at(kSpinEnd, [this] { endspin(); });
    clip_["lockk"].at(kLockSnaps, [this] { main_.sounds.playSound("coinbt1"); });
    clip_["lockk"].at(kLockEnd, [this] { spincloseadd(); });
}

// Does not check the day: EarnCoinsPanel::purchase_fun turns away a second spin before it comes
// here.
void DailySpin::doGiftBoxAction() {
    for (const char* part : {"lockk", "num", "spinbt", "logo_mc"}) clip_[part].stopAt(kIdle);
    clip_.show();
    spincloseadd();
    clip_["spinbt"].on(Event::Press, [this] { spinOpen(); });
}

void DailySpin::spinOpen() {
    clip_["spinbt"].playFrom(kStart);
    randArr1 = randomNumber::generateRandom(main_.host.random, 1, kSpinPrizes.size());
    // Until `lockk` reaches frame 24 the close button does nothing, so the panel stays up while
    // the prize is shown and paid.
    clip_["close_bt"].off(Event::Press);
    clip_["spinbt"].off(Event::Press);
    main_.host.stage.scheduler().after(clip_, kWindUpMs, [this] { clip_["num"].playFrom(kStart); });
}

void DailySpin::endspin() {
    const int prize = randArr1.front() - 1;
    // The result frames follow the order of kSpinPrizes: a draw of 3 gives index 2, frame 41 and
    // 50 coins.
    clip_["num"].stopAt(kFirstResult + prize);
    Clip& wheel = clip_["num.wheel"];
    main_.host.stage.scheduler().tween(wheel, kCoastMs, Ease::Out,
                                       [&wheel](float t) { wheel.setRotation((t - 1) * kCoastDegrees); });
    clip_["lockk"].playFrom(kStart);
    clip_["logo_mc"].stopAt(2);

    SaveRecord& record = main_.record;
    record.together([&] {
        // Must be set before storeobject1, which copies the flags and days as they are at that
        // moment.
        record.giftDay = main_.host.today;
        record.storeobject1();
        record.earn(kSpinPrizes[prize]);
        main_.Updatefun();
    });
    main_.earnCoins.checkMyAllOffer();
}

void DailySpin::spincloseadd() {
    clip_["close_bt"].on(Event::Press, [this] { clip_.hide(); });
}

}  // namespace shell
