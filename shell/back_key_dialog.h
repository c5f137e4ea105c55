#pragma once

#include "stage/clip.h"

namespace shell {

class Main;

/// `gamesClose_mc`: asks whether to leave the level or, on any other screen, the app.
class BackKeyDialog {
public:
    explicit BackKeyDialog(Main& main);

    /// The back key was pressed.
    void handleKeys();
    void hide();

private:
    void yesFunclose1();

    Main& main_;
    stage::Clip& clip_;
};

}  // namespace shell
