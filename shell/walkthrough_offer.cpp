/*
 * Sells the walkthrough page of the level in main_.lev. A press on the button opens the page
 * directly if it is bought or alllevelCompleted is set; otherwise walkpanel offers to buy it or,
 * with too few coins, to earn more. Both ways of opening go through walkfuncomman(), whose result
 * decides whether buy() charges.
 */
#include "shell/walkthrough_offer.h"

#include "shell/availability.h"
#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

constexpr int kOffer = 1, kTooFewCoins = 2;

}  // namespace

void WalkthroughOffer::enter() {
    Clip& panel = main_.clip["walkpanel"];
    panel.hide();
    panel["close_bt"].on(Event::Release, [&panel] { panel.hide(); });
    Clip& button = main_.clip["WalkthroughButton"];
    button.on(Event::Press, [this] { walkthrough_Func(); });
    showAvailability(button, !link().empty());
}

std::string WalkthroughOffer::link() const {
    const auto& links = main_.host.settings.walkthroughLinks;
    const auto configured = links.find(main_.lev);
    // A configured link wins over the folder's page even when it is empty, so an empty entry turns
    // the offer off for that level.
    return configured != links.end() ? configured->second : main_.host.folder.walkthroughPage(main_.lev);
}

void WalkthroughOffer::walkthrough_Func() {
    if (link().empty()) return;
    main_.Updatefun();
    const SaveRecord& record = main_.record;
    if (record.Walkthrough[main_.lev] || record.alllevelCompleted) {
        walkfuncomman();
        return;
    }

    Clip& panel = main_.clip["walkpanel"];
    panel.show();
    if (record.coinPoint >= kWalkthroughPrice) {
        panel["opt"].stopAt(kOffer);
        panel["opt.btnok"].on(Event::Press, [this] { buy(); });
    } else {
        panel["opt"].stopAt(kTooFewCoins);
        panel["opt.btnearn"].on(Event::Press, [this, &panel] {
            panel.hide();
            main_.earnCoins.purchaseEarn();
        });
    }
}

void WalkthroughOffer::buy() {
    SaveRecord& record = main_.record;
    // Tested again at the press: a second one after a purchase costs nothing, and the balance
    // cannot fall below zero.
    if (record.Walkthrough[main_.lev] || record.coinPoint < kWalkthroughPrice) return;
    main_.clip["walkpanel"].hide();
    // Opened first: nobody pays for a page that does not come up.
    if (!walkfuncomman()) return;
    record.together([&] {
        record.coinPoint -= kWalkthroughPrice;
        record.Walkthrough[main_.lev] = true;
        record.storeobject1();
        main_.Updatefun();
    });
}

bool WalkthroughOffer::walkfuncomman() {
    const std::string address = link();
    return !address.empty() && main_.host.services.browser.open(address);
}

}  // namespace shell
