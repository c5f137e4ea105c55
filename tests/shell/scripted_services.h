/*
 * Lets a test play the part of the store, the adverts, push messages, sharing and the social
 * network. What the shell passes in is kept in public fields, callbacks included, and nothing is
 * answered until the test calls them. A callback stays in its field after use, so a test can also
 * report the same event twice.
 */
#pragma once

#include "stage/services.h"
#include "stage/store.h"

/// Services that note what they are asked and answer when the test says so.
namespace scripted {

struct Store : stage::MemoryStore {
    // The assignment yields the new current values, and the history takes a copy of them, one
    // entry for each write.
    void write(const Values& written) override { history.push_back(values = written); }

    std::vector<Values> history;
};

struct Ads : stage::Ads {
    void start(const std::string&, std::function<void(stage::AdEvent)> listener) override {
        // Empty until the shell has started the adverts; calling it before then throws.
        raise = listener;
    }
    void refresh() override { ++refreshes; }
    void showRewardedVideo(const std::string&) override {
        // Counted before the failure, so broken requests are in the number too.
        ++requests;
        if (broken) throw std::runtime_error("no video");
    }

    std::function<void(stage::AdEvent)> raise;
    int refreshes = 0, requests = 0;
    bool broken = false;
};

struct Push : stage::Push {
    bool notificationsAvailable() const override { return available; }
    void start(const std::string&, const std::string&) override { started = true; }

    bool available = true, started = false;
};

struct Sharing : stage::Sharing {
    void share(const Item& shared, stage::ShareReport whenDone) override {
        // Only the latest share is kept; the next one replaces both item and report.
        item = shared;
        report = whenDone;
    }

    Item item;
    stage::ShareReport report;
};

struct SocialNetwork : stage::SocialNetwork {
    void start(const std::string&) override {}
    // Asking for a permission logs in at once, so the next tap can share.
    bool loggedIn() const override { return !permission.empty(); }
    void logIn(const std::string& asked) override { permission = asked; }
    void share(const Post& shared, stage::ShareReport whenDone) override {
        post = shared;
        report = whenDone;
    }

    std::string permission;
    Post post;
    stage::ShareReport report;
};

}  // namespace scripted
