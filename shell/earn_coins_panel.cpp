/*
 * Offers ways to earn coins on a row of tiles, which three tabs slide into place. One table,
 * rebuilt from the record and the services at each call, tells the constructor which tiles to
 * wire, checkMyAllOffer which face to show and purchase_fun what a tap does. A tap keeps only an
 * index into that table, so the order of its entries must be the same at every call.
 */
#include "shell/earn_coins_panel.h"

#include "shell/availability.h"
#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

struct Tab {
    const char* name;
    float rowX;
};
constexpr std::array<Tab, 3> kTabs{{{"bt1", 430}, {"bt2", -186}, {"bt3", -800}}};
constexpr double kSlideMs = 500;

constexpr const char* kShareMessage = "Congrats...If you feel excited in playing our games share this game.";

}  // namespace

EarnCoinsPanel::EarnCoinsPanel(Main& main)
    : main_(main), clip_(main.clip["purchasepanel"]), row_(clip_["coinoption"]) {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        clip_[kTabs[tab].name].on(Event::Press, [this, tab] { slideTo(tab); });
    }
    for (size_t index = 0; const Offer& offer : offers()) {
        // Keeps the index and not the offer, so that a tap sees whether the offer is taken now,
        // not whether it was at construction.
        row_[offer.tile].on(Event::Tap, [this, which = index++] { purchase_fun(which); });
        showAvailability(row_[offer.tile], offer.available);
    }
    for (Clip* notice : {&clip_["giftnotget"], &clip_["notsup"]}) {
        (*notice)["close_bt"].on(Event::Press, [notice] { notice->hide(); });
    }
    clip_["close_bt"].on(Event::Release, [this] {
        hide();
        if (main_.on(Screen::LevelSelect)) main_.levelSelect.readdfun();
    });
}

std::vector<EarnCoinsPanel::Offer> EarnCoinsPanel::offers() const {
    const SaveRecord& record = main_.record;
    const Services& services = main_.host.services;
    const bool social = services.social != nullptr;
    // An unset giftDay equals no day, so a new record has its spin open. The shares go by flags
    // that SaveRecord::checkshare lowers on another day, and the video is never marked as taken.
    return {
        {"mc1", true, record.giftDay == main_.host.today, [this] { main_.spin.doGiftBoxAction(); }},
        {"mc2", services.ads != nullptr, false, [this] { main_.advertising.showRewardedVideoAd(); }},
        {"mc3", social, record.isFacebookAvaiable, [this] { main_.shares.sharecomplete(kShareMessage); }},
        {"mc4", social, record.isFacebookAvaiable1, [this] { main_.shares.postFun(); }},
        // No platform has a second network.
        {"mc10", false, record.isTwitterAvaiable, [] {}},
        {"mc11", services.sharing != nullptr, record.commanShare, [this] { main_.shares.sharemessage(); }},
    };
}

void EarnCoinsPanel::purchaseEarn() {
    checkMyAllOffer();
    main_.showBalance(clip_);
    clip_.show();
    markTab(0);
    // Sets the row in place at once, where a press on a tab slides it. markTab has to come first,
    // as it cancels a slide that could still be moving the row.
    row_.setPosition({kTabs[0].rowX, row_.position().y});
}

void EarnCoinsPanel::checkMyAllOffer() {
    for (const Offer& offer : offers()) row_[offer.tile].stopAt(offer.takenToday ? 2 : 1);
}

void EarnCoinsPanel::purchase_fun(size_t index) {
    // A copy, because the table it comes from is destroyed at the end of this line.
    const Offer offer = offers()[index];
    if (offer.takenToday) return clip_["giftnotget"].show();
    offer.take();
}

void EarnCoinsPanel::markTab(int tab) {
    main_.host.stage.scheduler().cancel(slide_);
    for (const Tab& each : kTabs) clip_[each.name].stopAt(&each == &kTabs[tab] ? 2 : 1);
}

void EarnCoinsPanel::slideTo(int tab) {
    markTab(tab);
    slide_ =
        main_.host.stage.scheduler().moveTo(row_, {kTabs[tab].rowX, row_.position().y}, kSlideMs, Ease::Out);
}

}  // namespace shell
