#pragma once

#include <filesystem>

#include "stage/symbol.h"

namespace stage {

using Archive = std::map<std::string, AssetPtr, std::less<>>;

/// Every entry of a zip file, checksums verified. Throws std::runtime_error with the reason.
Archive readArchive(const std::filesystem::path& file);

}  // namespace stage
