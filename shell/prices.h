#pragma once

#include <array>

namespace shell {

inline constexpr int kLevels = 30;

/// What it costs to open a level, by its number.
// clang-format off
inline constexpr std::array<int, kLevels + 1> checkCoinsOpen{0,
      0, 250, 300, 400, 425, 450, 550, 500, 450, 425,
    550, 530, 560, 570, 450, 400, 450, 500, 450, 400,
    450, 400, 450, 570, 450, 400, 450, 500, 450, 400};
// clang-format on
inline constexpr int kWalkthroughPrice = 25;

inline constexpr int kStartingCoins = 1000;
inline constexpr int kCompletionReward = 20;
inline constexpr int kVideoReward = 25;
inline constexpr int kShareReward = 25;
inline constexpr std::array kSpinPrizes{25, 35, 50, 75, 90, 100, 115, 130};

}  // namespace shell
