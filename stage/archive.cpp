#include "stage/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <stdexcept>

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

AssetPtr readEntry(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat, const std::string& file) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) throw std::runtime_error(zip_strerror(zip));

    auto asset = std::make_shared<Asset>(Asset{stat.name, std::vector<std::uint8_t>(stat.size), file});
    const zip_int64_t read = zip_fread(entry.get(), asset->bytes.data(), stat.size);
    char beyond;  // Reading past the end is what makes libzip compare the checksum.
    if (read != static_cast<zip_int64_t>(stat.size) || zip_fread(entry.get(), &beyond, 1) != 0) {
        throw std::runtime_error(fmt::format("the entry {} is damaged", stat.name));
    }
    return asset;
}

}  // namespace

Archive readArchive(const std::filesystem::path& file) {
    int code = 0;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(file.c_str(), ZIP_RDONLY, &code),
                                                       zip_discard);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(reason);
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMostEntries) {
        throw std::runtime_error(fmt::format("it has {} entries, more than {}", count, kMostEntries));
    }
    std::vector<zip_stat_t> stats;
    zip_uint64_t whole = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        whole += stats.emplace_back(statOf(zip.get(), static_cast<zip_uint64_t>(i))).size;
    }
    if (whole > kLargestWhole) {
        throw std::runtime_error(
            fmt::format("its entries unpack to {} bytes, more than {}", whole, kLargestWhole));
    }
    Archive archive;
    for (zip_int64_t i = 0; i < count; ++i) {
        AssetPtr asset = readEntry(zip.get(), static_cast<zip_uint64_t>(i), stats[i], file.string());
        archive[asset->name] = asset;
    }
    return archive;
}

}  // namespace stage
