#pragma once

#include <string>

namespace shell {

class Main;

/// The play screen's walkthrough button, and `walkpanel`, which sells the level's walkthrough once.
class WalkthroughOffer {
public:
    explicit WalkthroughOffer(Main& main) : main_(main) {}

    /// Wires the clips that the play screen has just made.
    void enter();

private:
    /// Empty if there is nothing to open.
    std::string link() const;
    void walkthrough_Func();
    void buy();
    /// Opens the link, and tells whether that worked.
    bool walkfuncomman();

    Main& main_;
};

}  // namespace shell
