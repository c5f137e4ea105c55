#include "stage/archive.h"

#include <zip.h>

#include <stdexcept>

namespace stage {
namespace {

// A garbled size field must not become a huge allocation.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

AssetPtr readEntry(zip_t* zip, zip_uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(zip));
    if (stat.size > kLargestEntry) throw std::runtime_error("an entry is too large");
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) throw std::runtime_error(zip_strerror(zip));

    auto asset = std::make_shared<Asset>(Asset{stat.name, std::vector<std::uint8_t>(stat.size)});
    const zip_int64_t read = zip_fread(entry.get(), asset->bytes.data(), stat.size);
    char beyond;  // Reading past the end is what makes libzip compare the checksum.
    if (read != static_cast<zip_int64_t>(stat.size) || zip_fread(entry.get(), &beyond, 1) != 0) {
        throw std::runtime_error("an entry is damaged");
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
    Archive archive;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        AssetPtr asset = readEntry(zip.get(), static_cast<zip_uint64_t>(i));
        archive[asset->name] = asset;
    }
    return archive;
}

}  // namespace stage
