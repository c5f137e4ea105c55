#pragma once

#include "stage/clip.h"

namespace shell {

class Main;

/// `levelCompletedPlay`: the coins for finishing a level for the first time.
class RewardAnimation {
public:
    explicit RewardAnimation(Main& main);

    void play();
    void hide();

private:
    stage::Clip& clip_;
};

}  // namespace shell
