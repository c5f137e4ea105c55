#pragma once

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// A content file put together entry by entry, so that a test can make what the cook never would.
class HandMadeContent {
public:
    /// A manifest with these outermost clip, symbols and sounds, in the file's own encoding.
    static std::string manifest(const nlohmann::json& root,
                                const nlohmann::json& symbols = nlohmann::json::object(),
                                const nlohmann::json& sounds = nlohmann::json::object()) {
        std::string bytes;
        nlohmann::json::to_msgpack({{"root", root}, {"symbols", symbols}, {"sounds", sounds}}, bytes);
        return bytes;
    }

    /// A tree of clips `depth` deep, each the only child of the one before, written out byte by byte: the
    /// library's own writer would need as deep a stack as a reader without limits.
    static std::string nestedClips(int depth) {
        std::string clips;
        for (int i = 0; i < depth; ++i) clips += std::string("\x81\xa8") + "children" + "\x91";
        return clips + "\x80";
    }

    /// A manifest written out byte by byte: the outermost clip, and another value beside it.
    static std::string rawManifest(const std::string& root, const std::string& beside = "\xc0") {
        return std::string("\x84\xa4") + "root" + root + "\xa7" + "symbols" + "\x80\xa6" + "sounds" +
               "\x80\xa5" + "notes" + beside;
    }

    /// Stored as it is.
    HandMadeContent& add(std::string name, std::string bytes) {
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        entries_.push_back({std::move(name), std::move(bytes), crc, 0, 0});
        entries_.back().size = entries_.back().bytes.size();
        return *this;
    }

    /// `size` zero bytes, packed, so that many megabytes cost a few kilobytes.
    HandMadeContent& addZeros(std::string name, size_t size) {
        if (packedZeros_.first != size) packedZeros_ = {size, packZeros(size)};
        entries_.push_back({std::move(name), packedZeros_.second.bytes, packedZeros_.second.crc, 8, size});
        return *this;
    }

    /// The start of a PNG picture: enough for its size to be read, not for it to be decoded.
    static std::string pngHeader(uint32_t width, uint32_t height) {
        std::string png = "\x89PNG\r\n\x1a\n";
        for (const uint32_t word : {13u, 0x49484452u, width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(word >> shift & 0xff);
        }
        return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    }

    void write(const std::filesystem::path& file) const { std::ofstream(file, std::ios::binary) << bytes(); }

    std::string bytes() const {
        std::string out, directory;
        for (const Entry& entry : entries_) {
            const auto offset = out.size();
            out += header(0x04034b50, entry, false, 0);
            out += entry.bytes;
            directory += header(0x02014b50, entry, true, offset);
        }
        const auto start = out.size();
        out += directory;
        put(out, 0x06054b50, 4), put(out, 0, 4), put(out, entries_.size(), 2), put(out, entries_.size(), 2);
        put(out, directory.size(), 4), put(out, start, 4), put(out, 0, 2);
        return out;
    }

private:
    struct Entry {
        std::string name, bytes;
        uLong crc;
        int method;  // 0 stored, 8 deflated.
        size_t size;
    };

    static void put(std::string& out, size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    }

    static std::string header(uint32_t signature, const Entry& entry, bool central, size_t offset) {
        std::string out;
        put(out, signature, 4);
        if (central) put(out, 20, 2);
        put(out, 20, 2), put(out, 0, 2), put(out, entry.method, 2), put(out, 0, 2), put(out, 0x21, 2);
        put(out, entry.crc, 4), put(out, entry.bytes.size(), 4), put(out, entry.size, 4);
        put(out, entry.name.size(), 2), put(out, 0, 2);
        if (central) put(out, 0, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 4), put(out, offset, 4);
        return out + entry.name;
    }

    struct Packed {
        std::string bytes;
        uLong crc = 0;
    };

    static Packed packZeros(size_t size) {
        const std::vector<Bytef> zeros(1 << 20);
        z_stream stream{};
        deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        Packed packed;
        std::vector<Bytef> chunk(1 << 16);
        for (size_t left = size;;) {
            const size_t now = std::min(left, zeros.size());
            stream.next_in = const_cast<Bytef*>(zeros.data());
            stream.avail_in = static_cast<uInt>(now);
            packed.crc = crc32(packed.crc, zeros.data(), static_cast<uInt>(now));
            left -= now;
            const int flush = left ? Z_NO_FLUSH : Z_FINISH;
            do {
                stream.next_out = chunk.data();
                stream.avail_out = static_cast<uInt>(chunk.size());
                deflate(&stream, flush);
                packed.bytes.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - stream.avail_out);
            } while (stream.avail_out == 0);
            if (!left) break;
        }
        deflateEnd(&stream);
        return packed;
    }

    std::vector<Entry> entries_;
    std::pair<size_t, Packed> packedZeros_{~size_t{0}, {}};
};
