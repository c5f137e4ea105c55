/*
 * Keeps a store's values in one JSON file. Reading parses the file and remembers the result in
 * onDisk_; writing compares with that memory, prints the values as JSON and swaps the whole file
 * for a new one. The helpers throw when the system refuses something, and read and write catch
 * that and print it. A file that could not be read must be moved away before a write takes its
 * name, and unreadableInPlace_ carries that duty from one call to the next.
 */
#include "platform/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Call this straight after the system call it judges, while errno still belongs to that call.
void check(bool worked) {
    if (!worked) throw std::system_error(errno, std::generic_category());
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // Throwing here skips the destructor, so a number that was never opened is never closed.
        check(number_ >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(number_); }

    void write(std::string_view bytes) const {
        // One call may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call took none and is simply repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            check(written >= 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(written);
        }
    }
    /// Keeps a second copy of the game out until this is closed, where the file system can.
    void lock() const { ::flock(number_, LOCK_EX); }
    void sync() const { check(::fsync(number_) == 0); }

private:
    int number_;
};

// The new text is on the disk before it takes the old one's name, and the name is before this returns.
void replaceFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    // Locked before the draft is opened, because each copy of the game uses the same draft name
    // and opening it empties it.
    folder.lock();
    // In the same folder as the file, so that the rename stays within one file system.
    const fs::path draft = file.string() + ".new";
    try {
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(text);
        out.sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    folder.sync();
}

// Far larger and deeper than any record the game writes, which is a few kilobytes and flat; such a file is
// refused before it is read.
constexpr std::uintmax_t kLargestRecord = 1 << 20;
constexpr int kDeepestRecord = 64;

// Whole numbers past this lose digits as doubles.
constexpr double kExactWhole = 1LL << 53;

// Text, lists, objects and large whole numbers stay as JSON text, so a later write gives them back
// unchanged. For example, 9007199254740995 would turn into 9007199254740996 as a double.
stage::Store::Value valueOf(const json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_float() || (value.is_number() && std::abs(value.get<double>()) <= kExactWhole))
        return value.get<double>();
    return stage::Store::Kept{value.dump()};
}

stage::Store::Values parse(const fs::path& file) {
    if (const auto size = fs::file_size(file); size > kLargestRecord) {
        throw std::runtime_error(
            fmt::format("it is {} bytes, more than the {} a record may be", size, kLargestRecord));
    }
    std::ifstream in(file);
    check(in.is_open());
    const auto bounded = [](int depth, json::parse_event_t, json&) {
        if (depth > kDeepestRecord)
            throw std::runtime_error(fmt::format("it nests deeper than {}", kDeepestRecord));
        return true;
    };
    // With false, bad syntax gives a discarded value instead of an exception, and the next line
    // refuses it along with records that are not objects.
    const json record = json::parse(in, bounded, false);
    if (!record.is_object()) throw std::runtime_error("it is damaged");
    stage::Store::Values values;
    for (const auto& [key, value] : record.items()) values[key] = valueOf(value);
    return values;
}

std::string print(const stage::Store::Values& values) {
    json record = json::object();
    for (const auto& [key, value] : values) {
        // Indexing creates a null entry, which is what remains when none of the cases below
        // applies.
        json& entry = record[key];
        if (const bool* flag = std::get_if<bool>(&value)) entry = *flag;
        if (const double* number = std::get_if<double>(&value)) {
            // Prints 3.0 as 3 but leaves 2.5 alone. The bound keeps the cast well inside 64 bits.
            const bool whole = *number == std::floor(*number) && std::abs(*number) < 1e15;
            entry = whole ? json(static_cast<std::int64_t>(*number)) : json(*number);
        }
        if (const auto* kept = std::get_if<stage::Store::Kept>(&value)) entry = json::parse(kept->text);
    }
    return record.dump(1) + '\n';
}

}  // namespace

FileStore::Values FileStore::read() {
    onDisk_.reset();
    std::error_code unknown;
    // Only a file known to be missing counts as an empty record. Any other trouble goes on to
    // parse, which throws.
    if (fs::status(file_, unknown).type() == fs::file_type::not_found) return {};
    try {
        onDisk_ = parse(file_);
        return *onDisk_;
    } catch (const std::exception& error) {
        // Set before the attempt, since setAside clears it once the rename has worked.
        unreadableInPlace_ = true;
        std::string outcome = "it stays as it is";
        try {
            outcome = "it is kept as " + setAside().string();
        } catch (const std::system_error&) {
            // Each write tries again, and none goes ahead until it has worked.
        }
        fmt::print(stderr, "cannot read {}: {}; {}\n", file_.string(), error.what(), outcome);
        return {};
    }
}

fs::path FileStore::setAside() {
    fs::path aside;
    // Looks for a free name because a rename would replace an earlier file: with unreadable-1
    // taken, this one becomes unreadable-2.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n)
        aside = fmt::format("{}.unreadable-{}", file_.string(), n);
    fs::rename(file_, aside);
    unreadableInPlace_ = false;
    return aside;
}

void FileStore::write(const Values& values) {
    if (onDisk_ == values) return;
    try {
        // Forgotten until the new file is in place, so that after a failure the same values are
        // written again and not skipped as unchanged.
        onDisk_.reset();
        if (unreadableInPlace_ && fs::exists(file_)) setAside();
        unreadableInPlace_ = false;
        replaceFile(file_, print(values));
        onDisk_ = values;
    } catch (const std::system_error& error) {
        fmt::print(stderr, "cannot save {}: {}\n", file_.string(), error.code().message());
    }
}

fs::path userDataFolder() {
    const auto variable = [](const char* name) {
        return fs::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const fs::path chosen = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over for the folder under HOME.
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "zirizeva";
}

}  // namespace platform
