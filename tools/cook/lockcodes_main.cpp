// Writes a level's lock codes for the cook, which draws the clues from them.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "levels/levels.h"

int main(int argc, char** argv) {
    const room::Level* level = argc == 3 ? levels::find(std::atoi(argv[1])) : nullptr;
    if (!level) {
        fmt::print(stderr, "usage: lockcodes LEVEL OUTPUT, for a level that has rules\n");
        return 2;
    }
    const nlohmann::json codes = level->codes();
    const std::filesystem::path file = argv[2];
    // An untouched file tells the build that nothing needs cooking.
    if (std::ifstream old(file); nlohmann::json::parse(old, nullptr, false) == codes) return 0;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << codes << std::endl;
    return out ? 0 : 1;
}
