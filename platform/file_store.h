#pragma once

#include <filesystem>
#include <optional>

#include "stage/store.h"

namespace platform {

/// A record in a JSON file, replaced atomically and durably. Failures are told on standard error.
class FileStore : public stage::Store {
public:
    FileStore(const std::filesystem::path& folder, const std::string& name)
        : file_(folder / (name + ".json")) {}

    /// A file that cannot be read is set aside under another name.
    Values read() override;
    void write(const Values& values) override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path setAside();

    std::filesystem::path file_;
    std::optional<Values> onDisk_;  ///< Spares the disk a write that would change nothing.
    bool unreadableInPlace_ = false;
};

/// The game's folder in the user's data folder, which follows XDG_DATA_HOME.
std::filesystem::path userDataFolder();

}  // namespace platform
