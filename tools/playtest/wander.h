#pragma once

#include "stage/random.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// So many random actions of an impatient player. Stops early if the level ends; throws Failure.
void wander(HeadlessGame& game, Hand& hand, stage::Random& random, int actions);

}  // namespace playtest
