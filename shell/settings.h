#pragma once

#include <map>
#include <string>

namespace shell {

/// Every identifier and address that a release is built with. What needs one that is left empty looks
/// unavailable.
struct Settings {
    std::string developerPage = "";  ///< Behind the title page's more-games button.
    std::string _urlStr = "";        ///< The game's own store page, sent with every share.
    std::string _image_url = "";     ///< The thumbnail of a social share.

    std::string socialApplicationId = "";
    std::string socialShareAddress = "";  ///< The page that a social share opens on the desktop.

    std::string bannerUnit = "";
    std::string rewardedVideoUnit = "";

    std::string pushApplicationId = "";
    std::string pushProjectNumber = "";

    /// By level. A level without one opens the page that the build wrote for it.
    std::map<int, std::string> walkthroughLinks = {};
};

}  // namespace shell
