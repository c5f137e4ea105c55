/*
 * Gives a test a folder of its own under the system's temporary directory, with names taken
 * relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

/// An empty folder that goes away with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp() replaces the six X in place, so the string must be writable. The space in the
        // name makes tests meet paths that need escaping.
        std::string pattern = std::filesystem::temp_directory_path() / "zirizeva test XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the test");
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    // Links inside are removed themselves; what they point at stays.
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        // Writing through a link would overwrite the file it leads to.
        std::filesystem::remove(path / name);  // It may be a link.
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(path / name, std::ios::binary).rdbuf()).str();
    }

    std::filesystem::path path;
};
