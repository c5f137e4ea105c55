#pragma once

#include "stage/scheduler.h"

namespace shell {

class Main;

/// `purchasepanel`: a row of offers under three tabs.
class EarnCoinsPanel {
public:
    explicit EarnCoinsPanel(Main& main);

    /// Opens the panel on its first tab.
    void purchaseEarn();
    void hide() { clip_.hide(); }
    /// Shows on each tile whether it has been taken today.
    void checkMyAllOffer();
    void showSharingUnsupported() { clip_["notsup"].show(); }

private:
    struct Offer {
        const char* tile;
        bool available, takenToday;
        stage::Action take;
    };

    std::vector<Offer> offers() const;
    void purchase_fun(size_t index);
    void markTab(int tab);
    void slideTo(int tab);

    Main& main_;
    stage::Clip& clip_;
    stage::Clip& row_;
    stage::TaskId slide_ = 0;
};

}  // namespace shell
