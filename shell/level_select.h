#pragma once

#include "stage/scroller.h"

namespace shell {

class Main;

/// The screen "level": a strip of level buttons, paged or dragged, on which levels are bought and chosen.
class LevelSelect {
public:
    explicit LevelSelect(Main& main);

    void enter();
    /// Brings the balance and the buttons' faces up to date.
    void readdfun();

private:
    enum class Direction { Back, On };

    stage::Clip& strip() const;
    stage::Clip& button(int level) const;
    void showRooms();
    void showPrices();

    /// The nearest page position that way from `x`.
    static std::optional<float> pageFrom(float x, Direction direction);
    void turnPage(Direction direction);
    void showPageButtons(float x);

    void onTouchDown();
    void onTouchMove();
    void onTouchUp();

    void continuefun(int level);
    void buy(int level);
    /// Pays for level `lev`.
    void earnBalance();

    Main& main_;
    stage::Scroller scroller_;
    bool scv = false;         ///< The present press has moved, so it chooses no level.
    bool _mouseOver = false;  ///< A press on the strip is in progress.
    float moveX = 0;          ///< Where the strip stands when the player comes back.
};

}  // namespace shell
