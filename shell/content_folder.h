#pragma once

#include <filesystem>

#include "stage/symbol.h"

namespace shell {

/// Knows where the build puts things.
class ContentFolder {
public:
    explicit ContentFolder(const std::filesystem::path& folder)
        : folder_(std::filesystem::absolute(folder)) {}

    std::filesystem::path shell() const { return folder_ / "shell"; }
    std::filesystem::path icon() const { return folder_ / "icon.png"; }
    std::filesystem::path level(int number) const;
    bool hasLevel(int number) const;
    /// A small picture of the level's first wall, or null.
    stage::AssetPtr preview(int number) const;
    /// The link to the level's page of steps, or the empty text.
    std::string walkthroughPage(int number) const;

private:
    std::filesystem::path folder_;
};

}  // namespace shell
