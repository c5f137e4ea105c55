#pragma once

#include <vector>

#include "stage/random.h"

namespace shell::randomNumber {

/// Each integer from `lo` to `hi` once. Of those still left, the first and the last are half as likely to
/// come next as the others, which makes the spin's smallest and largest prizes the rare ones.
std::vector<int> generateRandom(stage::Random& random, int lo, int hi);

/// The elements in the order of such a draw. A first one that is empty, 0 or false is left out.
template <class T>
std::vector<T> randomize(stage::Random& random, const std::vector<T>& list) {
    const int first = !list.empty() && list.front() == T{} ? 1 : 0;
    std::vector<T> shuffled;
    for (const int position : generateRandom(random, first, static_cast<int>(list.size()) - 1)) {
        shuffled.push_back(list[position]);
    }
    return shuffled;
}

}  // namespace shell::randomNumber
