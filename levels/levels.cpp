/*
 * Expands one level list twice, into declarations and a number-to-function table, so that find()
 * can describe a level on first request.
 */
#include "levels/levels.h"

namespace levels {

#define LEVEL(n) room::Level level##n();
#include "level_list.inc"
#undef LEVEL

namespace {

const std::map<int, room::Level (*)()> kDescriptions{
#define LEVEL(n) {n, level##n},
#include "level_list.inc"
#undef LEVEL
};

}  // namespace

const room::Level* find(int number) {
    // Nodes of a std::map never move, so pointers returned earlier stay valid as more levels are
    // added.
    static std::map<int, room::Level> described;
    if (!kDescriptions.contains(number)) return nullptr;
    if (!described.contains(number)) described.emplace(number, kDescriptions.at(number)());
    return &described.at(number);
}

std::vector<int> numbers() {
    std::vector<int> all;
    for (const auto& [number, describe] : kDescriptions) all.push_back(number);
    return all;
}

}  // namespace levels
