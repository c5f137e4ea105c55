#pragma once

#include "stage/clip.h"

namespace shell {

class Main;

/// `spinPanel`: one turn of the prize wheel a day.
class DailySpin {
public:
    explicit DailySpin(Main& main);

    /// Opens the panel, ready for one spin.
    void doGiftBoxAction();

private:
    void spinOpen();
    void endspin();
    /// Lets the panel be closed.
    void spincloseadd();

    Main& main_;
    stage::Clip& clip_;
    std::vector<int> randArr1;  ///< The draw. Its first entry is the prize, counted from 1.
};

}  // namespace shell
