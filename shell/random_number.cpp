/*
 * Draws from a shrinking list until it is empty, so no number comes twice.
 */
#include "shell/random_number.h"

#include <cmath>

namespace shell::randomNumber {

std::vector<int> generateRandom(stage::Random& random, int lo, int hi) {
    std::vector<int> left, drawn;
    for (int value = lo; value <= hi; ++value) left.push_back(value);
    while (!left.empty()) {
        // With 8 left, fraction * 7 rounds to 0 only below 0.5, but to 1 from 0.5 up to 1.5.
        const auto next =
            left.begin() + std::lround(random.fraction() * static_cast<double>(left.size() - 1));
        drawn.push_back(*next);
        left.erase(next);
    }
    return drawn;
}

}  // namespace shell::randomNumber
