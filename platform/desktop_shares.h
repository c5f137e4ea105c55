#pragma once

#include "platform/desktop.h"
#include "stage/stage.h"

namespace platform {

/// The desktop's generic share: the text goes on the clipboard, and a note on the stage says so.
class ClipboardSharing : public stage::Sharing {
public:
    /// `note` plays once; its clips `copied` and `failed` are the two things that it can say.
    ClipboardSharing(Desktop& desktop, stage::Stage& stage, stage::SymbolPtr note)
        : desktop_(desktop), stage_(stage), note_(std::move(note)) {}

    void share(const Item& item, stage::ShareReport report) override;

private:
    Desktop& desktop_;
    stage::Stage& stage_;
    stage::SymbolPtr note_;
};

/// The desktop's social network: a page in the browser, which sees to logging in by itself.
class BrowserNetwork : public stage::SocialNetwork {
public:
    BrowserNetwork(stage::Browser& browser, std::string address)
        : browser_(browser), address_(std::move(address)) {}

    void start(const std::string&) override {}
    bool loggedIn() const override { return true; }
    void logIn(const std::string&) override {}
    void share(const Post& post, stage::ShareReport report) override;

private:
    stage::Browser& browser_;
    std::string address_;
};

}  // namespace platform
