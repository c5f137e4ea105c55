#pragma once

#include <filesystem>
#include <set>

#include "stage/symbol.h"

namespace stage {

using Archive = std::map<std::string, AssetPtr, std::less<>>;

/// Every entry of a zip file, checksums verified. A large entry stored as it is, unless it is `held`, keeps
/// only its first bytes (a picture, enough for its header) and is read from the file again whenever it is
/// used, checksum and all. Throws std::runtime_error with the reason.
Archive readArchive(const std::filesystem::path& file, const std::set<std::string, std::less<>>& held = {});

}  // namespace stage
