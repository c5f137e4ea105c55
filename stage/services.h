#pragma once

#include <functional>
#include <string>

#include "stage/symbol.h"

namespace stage {

class Browser {
public:
    virtual ~Browser() = default;
    /// False if the link is known not to have opened.
    virtual bool open(const std::string& link) = 0;
};

enum class AdEvent {
    Failed,
    Received,
    InterstitialReceived,
    Presented,
    Dismissed,
    LeftApplication,
    VideoOpened,
    VideoStarted,
    VideoRewarded,
    VideoClosed,
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void start(const std::string& bannerUnit, std::function<void(AdEvent)> listener) = 0;
    virtual void refresh() = 0;
    /// Loads a video and shows it as soon as it can. May throw.
    virtual void showRewardedVideo(const std::string& unit) = 0;
};

class Push {
public:
    virtual ~Push() = default;
    virtual bool notificationsAvailable() const = 0;
    virtual void start(const std::string& applicationId, const std::string& projectNumber) = 0;
};

enum class ShareOutcome { Finished, Cancelled, Failed };
using ShareReport = std::function<void(ShareOutcome)>;

/// The device's own way to pass something on.
class Sharing {
public:
    struct Item {
        std::string title, text;
        AssetPtr image;  ///< May be null.
        Vec2 imageSize;
    };

    virtual ~Sharing() = default;
    virtual void share(const Item& item, ShareReport report) = 0;
};

class SocialNetwork {
public:
    struct Post {
        std::string title, message, link, thumbnail;
    };

    virtual ~SocialNetwork() = default;
    virtual void start(const std::string& applicationId) = 0;
    virtual bool loggedIn() const = 0;
    virtual void logIn(const std::string& permission) = 0;
    virtual void share(const Post& post, ShareReport report) = 0;
};

/// What the game can reach outside itself. A service that the platform does not support is null.
struct Services {
    Browser& browser;
    Ads* ads = nullptr;
    Push* push = nullptr;
    Sharing* sharing = nullptr;
    SocialNetwork* social = nullptr;
};

}  // namespace stage
