/*
 * Reads the folder, the output and the options from the command line and hands them to
 * cookPackage(), returning 2 for wrong usage and 1 if cooking throws.
 */
#include <fmt/format.h>

#include "tools/cook/package.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    cook::Order order;
    const std::map<std::string, cook::fs::path*> options{
        {"--cache", &order.cache}, {"--noto", &order.noto}, {"--codes", &order.codes}};
    // Two plain words come first, then pairs of option and value: the even count guarantees that
    // words[i + 1] exists.
    bool understood = words.size() >= 2 && words.size() % 2 == 0;
    for (size_t i = 2; understood && i < words.size(); i += 2) {
        understood = options.contains(words[i]);
        if (understood) *options.at(words[i]) = words[i + 1];
    }
    if (!understood || order.cache.empty()) {
        fmt::print(stderr, "usage: cook FOLDER OUTPUT --cache DIR [--noto DIR] [--codes FILE]\n");
        return 2;
    }
    order.folder = words[0];
    order.output = words[1];
    try {
        cook::cookPackage(order);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
