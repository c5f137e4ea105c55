/*
 * Maps level numbers to files in the content folder, answering with null or an empty string where
 * a file is absent.
 */
#include "shell/content_folder.h"

#include <fmt/format.h>

#include <cctype>

#include "stage/content.h"

namespace shell {
namespace {

std::string levelName(int number) {
    return fmt::format("level{}", number);
}

// The error_code overload makes a failed lookup count as "no file" instead of throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string fileLink(const std::filesystem::path& file) {
    std::string link = "file://";
    for (const unsigned char c : file.string()) {
        const bool plain = std::isalnum(c) || std::string_view("/-._").find(c) != std::string_view::npos;
        link += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return link;
}

}  // namespace

std::filesystem::path ContentFolder::level(int number) const {
    return folder_ / levelName(number);
}

bool ContentFolder::hasLevel(int number) const {
    return isFile(level(number));
}

// A preview without its level file is not loaded.
stage::AssetPtr ContentFolder::preview(int number) const {
    return hasLevel(number) ? stage::loadImageFile(folder_ / "previews" / levelName(number)) : nullptr;
}

std::string ContentFolder::walkthroughPage(int number) const {
    const auto page = folder_ / "walkthroughs" / levelName(number) / "index.html";
    return isFile(page) ? fileLink(page) : "";
}

}  // namespace shell
