/*
 * Runs a playtest script from a file, or from standard input if its name is "-", and stops at the
 * first line that fails. The exit status is 0 for success, 2 for bad usage, an unreadable script
 * or a line that makes no sense, and 1 for other errors. If an album or a page is wanted, a
 * Recording follows the gestures and writes its pictures at the end.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "platform/window.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/recording.h"

namespace {

constexpr int kFailed = 1, kUnreadable = 2;
constexpr const char* kUsage =
    "usage: playtest [--content DIR] [--save DIR] [--album DIR] [--page DIR] SCRIPT\n";

using Options = std::map<std::string, std::string>;

int play(std::istream& script, const std::string& name, const Options& options) {
    playtest::Driver driver(options.at("--content"), options.at("--save"));
    const std::string &album = options.at("--album"), &page = options.at("--page");
    std::optional<playtest::Recording> recording;
    if (!album.empty() || !page.empty()) recording.emplace(driver);

    int status = 0, number = 0;
    // Flushing in the loop's step sends out each line's answers, even through a pipe, before the
    // next line is read.
    for (std::string line; status == 0 && std::getline(script, line); std::fflush(stdout)) {
        ++number;
        try {
            if (recording && line.starts_with("## ")) recording->caption(line.substr(3));
            driver.run(line);
        } catch (const std::exception& error) {
            fmt::print("{}:{}: {} ({})\n", name, number, error.what(), driver.whereabouts());
            status = dynamic_cast<const playtest::BadLine*>(&error) ? kUnreadable : kFailed;
        }
    }
    // The album is written after a failure too and shows how far the script came; the page needs a
    // script that held to its end.
    if (!album.empty()) recording->writeAlbum(album);
    if (!page.empty() && status == 0) recording->writePage(page);
    return status;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options{{"--content", platform::programFolder() / "content"},
                    {"--save", ""},
                    {"--album", ""},
                    {"--page", ""}};
    int next = 1;
    // Options come in pairs, and exactly one argument must remain: for `--save out test.txt` argc
    // is 4 and `next` stops at 3.
    for (; next + 1 < argc && options.contains(argv[next]); next += 2) options[argv[next]] = argv[next + 1];
    if (next + 1 != argc) {
        fmt::print(stderr, kUsage);
        return kUnreadable;
    }
    std::clog.rdbuf(nullptr);  // The game's debug lines would bury the script's answers.
    const std::string name = argv[next];
    if (name == "-") return play(std::cin, name, options);
    if (std::ifstream script{name}) return play(script, name, options);
    fmt::print(stderr, "cannot read {}\n", name);
    return kUnreadable;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return kFailed;
}
