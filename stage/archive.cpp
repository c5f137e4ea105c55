#include "stage/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <mutex>
#include <stdexcept>

#include "stage/picture_size.h"

namespace stage {
namespace {

// A garbled or hostile size field must not become a huge allocation: what the entries unpack to is
// bounded for each and for the whole file, and checked before anything is unpacked.
constexpr zip_uint64_t kLargestEntry = 64 << 20;
constexpr zip_uint64_t kLargestWhole = 256 << 20;
constexpr zip_int64_t kMostEntries = 20'000;

zip_stat_t statOf(zip_t* zip, zip_uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(zip));
    if (stat.size > kLargestEntry) {
        throw std::runtime_error(fmt::format("the entry {} unpacks to {} bytes, more than {}", stat.name,
                                             stat.size, kLargestEntry));
    }
    return stat;
}

// What a picture's header needs, with room to spare.
constexpr size_t kHeadBytes = 4096;

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// Open for as long as an asset read from it lives. Its entries are read one at a time.
struct OpenZip {
    explicit OpenZip(zip_t* opened) : zip(opened, zip_discard) {}

    std::mutex reading;
    Zip zip;
};

std::vector<std::uint8_t> readEntry(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) throw std::runtime_error(zip_strerror(zip));

    std::vector<std::uint8_t> bytes(stat.size);
    const zip_int64_t read = zip_fread(entry.get(), bytes.data(), stat.size);
    char beyond;  // Reading past the end is what makes libzip compare the checksum.
    if (read != static_cast<zip_int64_t>(stat.size) || zip_fread(entry.get(), &beyond, 1) != 0) {
        throw std::runtime_error(fmt::format("the entry {} is damaged", stat.name));
    }
    return bytes;
}

// A picture whose size cannot be read from its head is held whole; anything else may be let go.
bool headTells(const Asset& whole, const Asset& head) {
    try {
        checkPicture(whole);
    } catch (const std::runtime_error&) {
        return true;
    }
    try {
        checkPicture(head);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A picture keeps the shortest head that tells as much, since a room has a thousand. A sound keeps it all.
void shorten(Asset& head) {
    PictureSize whole;
    try {
        whole = checkPicture(head);
    } catch (const std::runtime_error&) {
        return;
    }
    for (size_t length = 32; length < head.bytes.size(); length *= 2) {
        Asset shorter{{}, {head.bytes.begin(), head.bytes.begin() + static_cast<long>(length)}, {}};
        try {
            const PictureSize size = checkPicture(shorter);
            if (size.format != whole.format || size.width != whole.width || size.height != whole.height)
                continue;
        } catch (const std::runtime_error&) {
            continue;
        }
        head.bytes = std::move(shorter.bytes);
        return;
    }
}

AssetPtr readAsset(const std::shared_ptr<OpenZip>& open, zip_uint64_t index, const zip_stat_t& stat,
                   const std::string& file, bool held) {
    auto asset = std::make_shared<Asset>(Asset{stat.name, readEntry(open->zip.get(), index, stat), file});
    if (held || stat.comp_method != ZIP_CM_STORE || stat.size <= kHeadBytes) return asset;
    Asset head{asset->name, {asset->bytes.begin(), asset->bytes.begin() + kHeadBytes}, file};
    if (!headTells(*asset, head)) return asset;
    shorten(head);
    head.readWhole = [open, index, stat] {
        const std::scoped_lock lock(open->reading);
        return readEntry(open->zip.get(), index, stat);
    };
    return std::make_shared<Asset>(std::move(head));
}

}  // namespace

Archive readArchive(const std::filesystem::path& file, const std::set<std::string, std::less<>>& held) {
    int code = 0;
    const auto open = std::make_shared<OpenZip>(zip_open(file.c_str(), ZIP_RDONLY, &code));
    zip_t* zip = open->zip.get();
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(reason);
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > kMostEntries) {
        throw std::runtime_error(fmt::format("it has {} entries, more than {}", count, kMostEntries));
    }
    std::vector<zip_stat_t> stats;
    zip_uint64_t whole = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        whole += stats.emplace_back(statOf(zip, static_cast<zip_uint64_t>(i))).size;
    }
    if (whole > kLargestWhole) {
        throw std::runtime_error(
            fmt::format("its entries unpack to {} bytes, more than {}", whole, kLargestWhole));
    }
    Archive archive;
    for (zip_int64_t i = 0; i < count; ++i) {
        AssetPtr asset = readAsset(open, static_cast<zip_uint64_t>(i), stats[i], file.string(),
                                   held.contains(stats[i].name));
        archive[asset->name] = asset;
    }
    return archive;
}

}  // namespace stage
