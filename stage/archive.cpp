#include "stage/archive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "stage/picture_size.h"

namespace stage {
namespace {

// A garbled or hostile size field must not become a huge allocation: what the entries unpack to is
// bounded for each and for the whole file, and checked before anything is unpacked.
constexpr std::uint64_t kLargestEntry = 64 << 20;
constexpr std::uint64_t kLargestWhole = 256 << 20;
constexpr std::uint64_t kMostEntries = 20'000;

// What a picture's header needs, with room to spare.
constexpr size_t kHeadBytes = 4096;
// The file is read front to back through a window of this many bytes.
constexpr size_t kWindow = 1 << 20;

constexpr std::uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEnd = 0x06054b50;
constexpr size_t kLocalSize = 30, kCentralSize = 46, kEndSize = 22;
constexpr std::uint16_t kStored = 0, kDeflated = 8;

std::uint32_t little(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

}  // namespace

// Reads from any thread, each at its own place.
class ContentFile {
public:
    explicit ContentFile(const std::filesystem::path& path)
        : path_(path.string()), descriptor_(::open(path.c_str(), O_RDONLY)) {
        if (descriptor_ < 0) throw std::runtime_error(std::strerror(errno));
    }
    ~ContentFile() { ::close(descriptor_); }
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    const std::string& path() const { return path_; }

    std::uint64_t size() const {
        struct stat status;
        if (::fstat(descriptor_, &status) != 0) throw std::runtime_error(std::strerror(errno));
        return static_cast<std::uint64_t>(status.st_size);
    }
    /// False if the file ends first.
    bool read(std::uint64_t at, size_t length, std::uint8_t* into) const {
        while (length) {
            const ssize_t got = ::pread(descriptor_, into, length, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            into += got, at += static_cast<std::uint64_t>(got), length -= static_cast<size_t>(got);
        }
        return true;
    }

private:
    std::string path_;
    int descriptor_;
};

namespace {

struct Entry {
    std::string name;
    std::uint16_t method = kStored;
    std::uint32_t crc = 0;
    std::uint64_t packed = 0, size = 0;  ///< In the file, and unpacked.
    std::uint64_t header = 0;            ///< Where its local header begins.
    std::uint64_t data = 0;              ///< Where its bytes begin, once the local header is read.
};

[[noreturn]] void damaged(const std::string& name) {
    throw std::runtime_error(fmt::format("the entry {} is damaged", name));
}

// The central directory, every entry checked against the limits before anything is unpacked.
std::vector<Entry> directoryOf(const ContentFile& file) {
    const std::uint64_t fileSize = file.size();
    // The end record, after which only a comment of at most 64 KiB may follow.
    const size_t tail = static_cast<size_t>(std::min<std::uint64_t>(fileSize, kEndSize + 0xffff));
    std::vector<std::uint8_t> end(tail);
    if (tail < kEndSize || !file.read(fileSize - tail, tail, end.data()))
        throw std::runtime_error("Not a zip archive");
    size_t at = tail - kEndSize + 1;
    do {
        if (--at, little(&end[at], 4) == kEnd) break;
    } while (at > 0);
    if (little(&end[at], 4) != kEnd) throw std::runtime_error("Not a zip archive");
    const std::uint64_t count = little(&end[at + 10], 2), length = little(&end[at + 12], 4),
                        start = little(&end[at + 16], 4);
    if (count == 0xffff || start == 0xffffffff) throw std::runtime_error("it is larger than a room can be");
    if (count > kMostEntries) {
        throw std::runtime_error(fmt::format("it has {} entries, more than {}", count, kMostEntries));
    }
    if (start + length > fileSize - tail + at) throw std::runtime_error("its directory is damaged");

    std::vector<std::uint8_t> bytes(length);
    if (!file.read(start, length, bytes.data())) throw std::runtime_error("its directory is damaged");
    std::vector<Entry> entries(count);
    std::uint64_t whole = 0;
    size_t next = 0;
    for (Entry& entry : entries) {
        const std::uint8_t* record = &bytes[next];
        if (next + kCentralSize > length || little(record, 4) != kCentralHeader)
            throw std::runtime_error("its directory is damaged");
        const size_t nameLength = little(record + 28, 2);
        const size_t skipped = nameLength + little(record + 30, 2) + little(record + 32, 2);
        if (next + kCentralSize + skipped > length) throw std::runtime_error("its directory is damaged");
        entry.name.assign(reinterpret_cast<const char*>(record + kCentralSize), nameLength);
        entry.method = static_cast<std::uint16_t>(little(record + 10, 2));
        entry.crc = little(record + 16, 4);
        entry.packed = little(record + 20, 4);
        entry.size = little(record + 24, 4);
        entry.header = little(record + 42, 4);
        next += kCentralSize + skipped;
        if (little(record + 8, 2) & 1)
            throw std::runtime_error(fmt::format("the entry {} is locked", entry.name));
        if (entry.method != kStored && entry.method != kDeflated)
            throw std::runtime_error(fmt::format("the entry {} is packed in an unknown way", entry.name));
        if (entry.method == kStored && entry.packed != entry.size) damaged(entry.name);
        if (entry.size > kLargestEntry) {
            throw std::runtime_error(fmt::format("the entry {} unpacks to {} bytes, more than {}", entry.name,
                                                 entry.size, kLargestEntry));
        }
        if (entry.header + kLocalSize + entry.packed > start) damaged(entry.name);
        whole += entry.size;
    }
    if (whole > kLargestWhole) {
        throw std::runtime_error(
            fmt::format("its entries unpack to {} bytes, more than {}", whole, kLargestWhole));
    }
    return entries;
}

// The file front to back, a window at a time, so that a thousand small entries cost a few reads.
class Reader {
public:
    explicit Reader(const ContentFile& file) : file_(file), size_(file.size()), window_(kWindow) {}

    /// The `length` bytes at `at`, no more than a window. Null if the file ends first.
    const std::uint8_t* view(std::uint64_t at, size_t length) {
        if (length > kWindow || at > size_ || length > size_ - at) return nullptr;
        if (at < start_ || at + length > start_ + filled_) {
            start_ = at;
            filled_ = static_cast<size_t>(std::min<std::uint64_t>(kWindow, size_ - at));
            if (!file_.read(at, filled_, window_.data())) filled_ = 0;
            if (filled_ < length) return nullptr;
        }
        return &window_[at - start_];
    }

    /// Calls `take` with each piece of the `length` bytes at `at`, in order. False if the file ends first.
    template <class Take>
    bool pieces(std::uint64_t at, std::uint64_t length, Take take) {
        while (length) {
            const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(length, kWindow));
            const std::uint8_t* bytes = view(at, piece);
            if (!bytes) return false;
            take(bytes, piece);
            at += piece, length -= piece;
        }
        return true;
    }

private:
    const ContentFile& file_;
    const std::uint64_t size_;
    std::vector<std::uint8_t> window_;
    std::uint64_t start_ = 0;
    size_t filled_ = 0;
};

// Finds where the entry's bytes begin, past its local header.
void locate(Reader& reader, Entry& entry) {
    const std::uint8_t* local = reader.view(entry.header, kLocalSize);
    if (!local || little(local, 4) != kLocalHeader) damaged(entry.name);
    entry.data = entry.header + kLocalSize + little(local + 26, 2) + little(local + 28, 2);
}

std::vector<std::uint8_t> inflated(Reader& reader, const Entry& entry) {
    std::vector<std::uint8_t> bytes(entry.size);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) damaged(entry.name);
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    const bool read = reader.pieces(entry.data, entry.packed, [&](const std::uint8_t* piece, size_t length) {
        stream.next_in = const_cast<Bytef*>(piece);
        stream.avail_in = static_cast<uInt>(length);
        while (status == Z_OK && stream.avail_in) status = inflate(&stream, Z_NO_FLUSH);
    });
    const bool whole = read && status == Z_STREAM_END && stream.total_out == entry.size;
    inflateEnd(&stream);
    if (!whole) damaged(entry.name);
    return bytes;
}

// All of a stored entry, or only its first `length` bytes; the checksum is of all of it either way.
std::vector<std::uint8_t> stored(Reader& reader, const Entry& entry, size_t length) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(length);
    uLong crc = crc32(0, nullptr, 0);
    const bool read = reader.pieces(entry.data, entry.size, [&](const std::uint8_t* piece, size_t size) {
        crc = crc32_z(crc, piece, size);
        if (bytes.size() < length)
            bytes.insert(bytes.end(), piece, piece + std::min(size, length - bytes.size()));
    });
    if (!read || crc != entry.crc) damaged(entry.name);
    return bytes;
}

// A picture keeps the shortest head that tells its size, since a room has a thousand.
void shorten(Asset& head) {
    const PictureSize whole = checkPicture(head);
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

bool isPicture(const Asset& asset) {
    try {
        checkPicture(asset);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A stored picture keeps only its head, however small, and so does any other large stored entry: the rest
// is read again whenever it is used, checksum and all; unless it is a picture whose size the head does not
// tell. Anything else is held whole.
AssetPtr readAsset(Reader& reader, const std::shared_ptr<const ContentFile>& file, const Entry& entry,
                   bool held) {
    const auto whole = [&](std::vector<std::uint8_t> bytes) {
        return std::make_shared<Asset>(Asset{entry.name, std::move(bytes), file->path()});
    };
    if (entry.method == kDeflated) return whole(inflated(reader, entry));
    const bool small = entry.size <= kHeadBytes;
    auto asset = std::make_shared<Asset>(
        Asset{entry.name, stored(reader, entry, held || small ? entry.size : kHeadBytes)});
    if (held) return whole(std::move(asset->bytes));
    if (isPicture(*asset)) {
        shorten(*asset);
        if (asset->bytes.size() == entry.size) return whole(std::move(asset->bytes));
    } else if (small) {
        return whole(std::move(asset->bytes));
    } else if (Asset all{entry.name, stored(reader, entry, entry.size)}; isPicture(all)) {
        return whole(std::move(all.bytes));
    }
    asset->from = file;
    asset->at = entry.data;
    asset->size = static_cast<std::uint32_t>(entry.size);
    asset->crc = entry.crc;
    return asset;
}

}  // namespace

Archive readArchive(const std::filesystem::path& file, const std::set<std::string, std::less<>>& held) {
    const auto open = std::make_shared<const ContentFile>(file);
    std::vector<Entry> entries = directoryOf(*open);
    std::ranges::sort(entries, {}, &Entry::header);
    Reader reader(*open);
    Archive archive;
    for (Entry& entry : entries) {
        locate(reader, entry);
        AssetPtr asset = readAsset(reader, open, entry, held.contains(entry.name));
        archive[asset->name] = std::move(asset);
    }
    return archive;
}

const std::string& Asset::fileName() const {
    return from ? from->path() : file;
}

std::vector<std::uint8_t> Asset::readWhole() const {
    if (!from) return bytes;
    std::vector<std::uint8_t> whole(size);
    if (!from->read(at, whole.size(), whole.data()) ||
        crc32_z(crc32(0, nullptr, 0), whole.data(), whole.size()) != crc)
        damaged(name);
    return whole;
}

}  // namespace stage
