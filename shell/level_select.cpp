/*
 * Shows a strip of level buttons that the player pages or drags, and buys or starts the level
 * whose button is tapped. A press on the strip sets up the handlers for one drag, and a button's
 * own release decides whether that press was a choice. The strip's place is kept in moveX from one
 * visit to the next. A purchase goes through the save record, so that the coins and the opened
 * level are written together.
 */
#include "shell/level_select.h"

#include <fmt/format.h>

#include "shell/availability.h"
#include "shell/shell.h"

namespace shell {

using namespace stage;

namespace {

constexpr float MASK_WIDTH = 2400;  // The strip is this much wider than its travel.
// Pages stand 700 apart from 0 down to -3500, which makes six.
constexpr float kPageWidth = 700, kLastPage = -3500;
constexpr double kPageTurnMs = 500;
constexpr int kLocked = 1, kOpen = 2;

}  // namespace

LevelSelect::LevelSelect(Main& main) : main_(main), scroller_({.viewWidth = MASK_WIDTH}) {
    // A fling may rest on another page than the one the arrows were last set for.
    scroller_.onRest([this] { showPageButtons(strip().position().x); });
}

Clip& LevelSelect::strip() const {
    return main_.clip["dragger.dragger"];
}

Clip& LevelSelect::button(int level) const {
    return strip()[fmt::format("S{}", level)];
}

void LevelSelect::enter() {
    Clip& screen = main_.clip;
    main_.sounds.stopAll();
    main_.reward.hide();
    main_.earnCoins.hide();

    strip().setPosition({std::clamp(moveX, kLastPage, 0.f), strip().position().y});
    strip().on(Event::Press, [this] { onTouchDown(); });
    scroller_.setContent(strip());
    scv = false;

    showPageButtons(strip().position().x);
    screen["prevlevel"].on(Event::Press, [this] { turnPage(Direction::Back); });
    screen["nextlevel"].on(Event::Press, [this] { turnPage(Direction::On); });
    screen["earn_bt"].on(Event::Press, [this] { main_.earnCoins.purchaseEarn(); });
    Clip& video = screen["VideoOfferButton.mc2"];
    video.on(Event::Press, [this] { main_.advertising.showRewardedVideoAd(); });
    showAvailability(video, main_.advertising.supported());

    // All at once, so that no picture shows an open level as locked.
    showRooms();
    // Has to run before showPrices, which passes over the buttons that this has moved to their
    // open face.
    readdfun();
    showPrices();
}

void LevelSelect::showRooms() {
    for (int level = 1; level <= kLevels; ++level) {
        Clip& pane = button(level)["pane"];
        const AssetPtr preview = main_.host.folder.preview(level);
        if (preview) pane.add(imageSymbol(preview, pane.symbol().area().value()));
        button(level)["frost"].setVisible(!preview);
        const bool available = main_.host.folder.hasLevel(level);
        button(level)["unavailable"].setVisible(!available);
        // A room that cannot be bought shows no price.
        if (!available) button(level)["txt_mc"].setVisible(false);
    }
}

void LevelSelect::readdfun() {
    main_.showBalance(main_.clip);
    for (int level = 1; level <= kLevels; ++level) {
        if (main_.record.levelopen[level]) button(level).stopAt(kOpen);
        button(level).on(Event::Release, [this, level] { continuefun(level); });
    }
    main_.record.storeobject();
}

void LevelSelect::showPrices() {
    for (int level = 1; level <= kLevels; ++level) {
        if (button(level).frame() != kLocked) continue;
        button(level)["txt_mc.txt"].setText(std::to_string(checkCoinsOpen[level]));
    }
}

// Looks strictly beyond `x`, so a strip already on a page moves to the next one. From -900, On
// gives ceil(-1.29) - 1 = -2, so -1400, and Back gives floor(-1.29) + 1 = -1, so -700. From -3500,
// On would give -4200, which is out of range, so there is no page.
std::optional<float> LevelSelect::pageFrom(float x, Direction direction) {
    const float page = x / kPageWidth;
    const float next = kPageWidth * (direction == Direction::On ? std::ceil(page) - 1 : std::floor(page) + 1);
    return next >= kLastPage && next <= 0 ? std::optional(next) : std::nullopt;
}

void LevelSelect::turnPage(Direction direction) {
    const auto page = pageFrom(strip().position().x, direction);
    if (!page || scroller_.moving()) return;
    // Set for the page to come, not for the place the strip is still leaving.
    showPageButtons(*page);
    scroller_.moveTo(*page, kPageTurnMs, Ease::InOut);
}

void LevelSelect::showPageButtons(float x) {
    main_.clip["prevlevel"].setVisible(pageFrom(x, Direction::Back).has_value());
    main_.clip["nextlevel"].setVisible(pageFrom(x, Direction::On).has_value());
}

void LevelSelect::onTouchDown() {
    Pointer& pointer = main_.host.stage.pointer();
    moveX = strip().position().x;
    pointer.onNextRelease([this] { onTouchUp(); });
    strip().on(Event::Move, [this] { onTouchMove(); });
    scroller_.begin(pointer.position().x);
    _mouseOver = true;
}

void LevelSelect::onTouchMove() {
    scv = true;
    if (_mouseOver) scroller_.follow(main_.host.stage.pointer().position().x);
}

void LevelSelect::onTouchUp() {
    // Clearing scv forgets that the press moved, so a button's release must reach continuefun
    // before this runs if a drag is not to choose a level.
    scv = _mouseOver = false;
    strip().off(Event::Move);
    main_.host.stage.pointer().onNextRelease(nullptr);
    moveX = strip().position().x;
    scroller_.fling();
}

void LevelSelect::continuefun(int level) {
    const Clip* pressed = main_.host.stage.pointer().pressed();
    // The press must have begun on this same button and not have moved. Letting go over a button
    // after pressing elsewhere chooses nothing.
    if (scv || !pressed || !pressed->isInside(button(level))) return;

    SaveRecord& record = main_.record;
    // Set before buy, because earnBalance looks up the price by `lev` and not by an argument.
    main_.lev = level;
    if (!record.levelopen[level]) buy(level);
    // Read again, since buy reports a refusal only by leaving the flag down.
    if (record.levelopen[level]) {
        // Ends the press before the screen changes, and stores the strip's place for the next
        // visit.
        onTouchUp();
        main_.show(Screen::Game);
    }
    record.storeobject();
}

void LevelSelect::buy(int level) {
    SaveRecord& record = main_.record;
    // The coins are checked before the content, so a player who is short sees the earn panel even
    // for a level that has no file. Neither refusal takes coins.
    if (record.coinPoint < checkCoinsOpen[level]) return main_.earnCoins.purchaseEarn();
    if (!main_.host.folder.hasLevel(level)) return button(level)["unavailable"].pop();
    // A new player with 1000 coins who buys level 2 for 250 keeps 750. The balance and the flag
    // belong to different groups of keys, hence the shared write.
    record.together([&] {
        earnBalance();
        record.levelopen[level] = true;
        record.storeobject1();
    });
}

void LevelSelect::earnBalance() {
    main_.host.trace("level Opened");
    main_.record.coinPoint -= checkCoinsOpen[main_.lev];
    main_.record.mycoinvar = 1;
    main_.record.storeobject();
}

}  // namespace shell
