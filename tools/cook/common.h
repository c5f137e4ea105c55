#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace cook {

namespace fs = std::filesystem;
using nlohmann::json;

/// A mistake in the sources. The message starts with "file:line".
struct Mistake : std::runtime_error {
    Mistake(const std::string& where, const std::string& what) : runtime_error(where + ": " + what) {}
};

/// The key under which every map read from staging carries its "file:line".
inline constexpr const char* kWhere = "_where";

std::string readFile(const fs::path& file);
/// Other cooks share the cache, so a file appears whole or not at all.
void writeFile(const fs::path& file, std::string_view bytes);
/// A name beside `file` that no other thread or process uses.
fs::path temporaryBeside(const fs::path& file);
/// The files with that extension in and below a folder, sorted.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);
std::string contentHash(std::string_view bytes);
/// Runs `job` for 0 to `count` - 1 on all cores, and rethrows the first exception.
void inParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace cook
