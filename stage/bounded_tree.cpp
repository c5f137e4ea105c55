/*
 * Parses one MessagePack value, with all it contains, into a flat list of nodes in input order,
 * and reads values back from it. The constructor makes a single pass; texts and binaries are kept
 * as an offset and a length into the bytes, and a container's `after` is the index just past its
 * last descendant. Damage or a broken limit throws std::runtime_error, so a finished tree has been
 * checked to its last byte.
 */
#include "stage/bounded_tree.h"

#include <fmt/format.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stage {

namespace {

[[noreturn]] void damaged() {
    throw std::runtime_error("the tree is damaged");
}

// The bytes, read from the front; anything past their end is damage.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool done() const { return at_ == bytes_.size(); }
    size_t at() const { return at_; }
    // The most significant byte comes first: 01 02 read with length 2 gives 258.
    std::uint64_t big(int length) {
        need(static_cast<size_t>(length));
        std::uint64_t value = 0;
        for (int i = 0; i < length; ++i) value = value << 8 | bytes_[at_++];
        return value;
    }
    void skip(std::uint64_t length) {
        need(length);
        at_ += static_cast<size_t>(length);
    }

private:
    void need(std::uint64_t length) const {
        // Compared with what is left, not as at_ + length, which a huge length could overflow. at_
        // never passes the end, so the subtraction cannot wrap.
        if (length > bytes_.size() - at_) damaged();
    }

    std::span<const std::uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace

// Without recursion, so that no nesting can exhaust the stack: the containers still open wait on a list,
// each with how many values it still lacks.
Tree::Tree(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    // Checked before the reservation below, whose size follows from it.
    if (bytes.size() > TreeLimits::kBytes) {
        throw std::runtime_error(
            fmt::format("the tree is {} bytes, more than {}", bytes.size(), TreeLimits::kBytes));
    }
    struct Open {
        std::uint32_t node;
        std::uint64_t left;  ///< Values, keys included.
    };
    std::vector<Open> open;
    Bytes in(bytes);
    // Each value takes a byte at least, so this never grows: growing would hold the old list and the new
    // at once. The pages past the last value are never written, and so never taken from the system.
    nodes_.reserve(bytes.size());
    size_t values = 0;
    // Call it once the lead byte and length are read, when in.at() is where the content begins. It
    // marks the node as Text, so the binary cases set their kind after it.
    const auto text = [&](std::uint64_t length) {
        Node& node = nodes_.back();
        node.kind = Kind::Text;
        node.count = static_cast<std::uint32_t>(length);
        node.whole = static_cast<std::int64_t>(in.at());
        in.skip(length);
    };
    const auto container = [&](Kind kind, std::uint64_t count) {
        if (static_cast<int>(open.size()) >= TreeLimits::kDepth)
            throw std::runtime_error(fmt::format("the tree nests deeper than {} levels", TreeLimits::kDepth));
        // Each value takes a byte at least: a larger count is damage, found before it costs memory.
        if (count > bytes.size()) damaged();
        nodes_.back().kind = kind;
        nodes_.back().count = static_cast<std::uint32_t>(count);
        // A table waits for keys and values alike: one of 3 pairs starts with 6 left. Doubling
        // cannot overflow, since the count is no more than the number of bytes.
        open.push_back(
            {static_cast<std::uint32_t>(nodes_.size() - 1), kind == Kind::Table ? 2 * count : count});
    };
    // The body runs at least once, so there must be a root value: empty input fails at its lead
    // byte, and a plain root ends the loop after one pass.
    do {
        // In a table an even remainder means that a key is next. With 2 pairs, keys come at 4 and
        // 2 left, values at 3 and 1.
        const bool isKey =
            !open.empty() && nodes_[open.back().node].kind == Kind::Table && open.back().left % 2 == 0;
        // Keys do not count towards this limit.
        if (!isKey && ++values > TreeLimits::kValues)
            throw std::runtime_error(fmt::format("the tree holds more than {} values", TreeLimits::kValues));
        nodes_.push_back({Kind::Null});
        Node& node = nodes_.back();
        const auto lead = static_cast<std::uint8_t>(in.big(1));
        // Only text may be a key.
        if (isKey && !((lead >= 0xa0 && lead <= 0xbf) || (lead >= 0xd9 && lead <= 0xdb))) damaged();
        // The lead byte is itself the number: 0x05 is 5 and, read as signed, 0xff is -1 and 0xe0
        // is -32.
        if (lead <= 0x7f || lead >= 0xe0) {
            node.kind = Kind::Integer;
            node.whole = static_cast<std::int8_t>(lead);
            if (lead <= 0x7f) node.whole = lead;
        } else if (lead <= 0x8f) {
            // The low bits hold the count: 0x82 is a table of 2 pairs, 0x93 a list of 3, and 0xa5
            // a text of 5 bytes.
            container(Kind::Table, lead & 0x0f);
        } else if (lead <= 0x9f) {
            container(Kind::List, lead & 0x0f);
        } else if (lead <= 0xbf) {
            text(lead & 0x1f);
        } else {
            switch (lead) {
                case 0xc0:
                    break;
                case 0xc2:
                case 0xc3:
                    node.kind = Kind::Boolean, node.whole = lead == 0xc3;
                    break;
                case 0xc4:
                case 0xc5:
                case 0xc6:
                    // The lead byte tells how wide the length field is: 1, 2 or 4 bytes.
                    text(in.big(1 << (lead - 0xc4)));
                    node.kind = Kind::Binary;
                    break;
                case 0xc7:
                case 0xc8:
                case 0xc9: {  // Extensions, kept as bytes.
                    const std::uint64_t length = in.big(1 << (lead - 0xc7));
                    // The extension's type byte is dropped.
                    in.skip(1);
                    text(length);
                    node.kind = Kind::Binary;
                    break;
                }
                case 0xca: {
                    const auto bits = static_cast<std::uint32_t>(in.big(4));
                    float real;
                    std::memcpy(&real, &bits, sizeof real);
                    node.kind = Kind::Float, node.real = real;
                    break;
                }
                case 0xcb: {
                    const std::uint64_t bits = in.big(8);
                    node.kind = Kind::Float;
                    std::memcpy(&node.real, &bits, sizeof node.real);
                    break;
                }
                case 0xcc:
                case 0xcd:
                case 0xce:
                case 0xcf:
                    node.kind = Kind::Integer;
                    node.whole = static_cast<std::int64_t>(in.big(1 << (lead - 0xcc)));
                    // Negative here means an eight-byte value above the signed range. The bits are
                    // kept, and number() and shown() read them as unsigned.
                    node.isUnsigned = node.whole < 0;
                    break;
                case 0xd0:
                case 0xd1:
                case 0xd2:
                case 0xd3: {
                    const int length = 1 << (lead - 0xd0);
                    const std::uint64_t bits = in.big(length);
                    const int unused = 64 - 8 * length;
                    node.kind = Kind::Integer;
                    // Moves the sign bit to the top and back to extend it: the single byte 0x80 is
                    // shifted by 56 both ways and becomes -128.
                    node.whole = static_cast<std::int64_t>(bits << unused) >> unused;
                    break;
                }
                case 0xd4:
                case 0xd5:
                case 0xd6:
                case 0xd7:
                case 0xd8:
                    in.skip(1);
                    // Fixed lengths of 1, 2, 4, 8 or 16 bytes, after the type byte.
                    text(1u << (lead - 0xd4));
                    node.kind = Kind::Binary;
                    break;
                case 0xd9:
                case 0xda:
                case 0xdb:
                    text(in.big(1 << (lead - 0xd9)));
                    break;
                case 0xdc:
                case 0xdd:
                    container(Kind::List, in.big(lead == 0xdc ? 2 : 4));
                    break;
                case 0xde:
                case 0xdf:
                    container(Kind::Table, in.big(lead == 0xde ? 2 : 4));
                    break;
                default:
                    damaged();
            }
        }
        // True only if this pass opened a container. One with contents is not yet a finished
        // value, so its parent must not count it; an empty one closes now and is counted below.
        if (!open.empty() && open.back().node == nodes_.size() - 1) {
            if (open.back().left) continue;  // Its first value follows.
            nodes_.back().after = static_cast<std::uint32_t>(nodes_.size());
            open.pop_back();  // Empty.
        }
        // One value can finish several containers. In 91 91 01 the integer completes the inner
        // list, which completes the outer one, and both get `after` 3.
        while (!open.empty() && --open.back().left == 0) {
            nodes_[open.back().node].after = static_cast<std::uint32_t>(nodes_.size());
            open.pop_back();
        }
    } while (!open.empty());
    // Bytes after the root value are damage too.
    if (!in.done()) damaged();
}

// Anything but a number gives 0, and integers beyond 2^53 may be rounded.
double Tree::Value::number() const {
    if (kind() == Kind::Float) return node().real;
    if (kind() != Kind::Integer) return 0;
    return node().isUnsigned ? static_cast<double>(static_cast<std::uint64_t>(node().whole))
                             : static_cast<double>(node().whole);
}

// The view points into the tree's bytes and has no terminating null.
std::string_view Tree::Value::text() const {
    if (!isText()) return {};
    return {reinterpret_cast<const char*>(tree_->bytes_.data()) + node().whole, node().count};
}

std::optional<Tree::Value> Tree::Value::find(std::string_view key) const {
    std::optional<Value> found;
    if (isTable())
        eachPair([&](std::string_view name, Value value) {
            // The search goes on after a match, so of duplicate keys the last one visited wins.
            if (name == key) found = value;
        });
    return found;
}

// Walks n steps from the first element, so prefer the iterator for a whole list. `n` must be below
// size().
Tree::Value Tree::Value::operator[](size_t n) const {
    auto it = begin();
    while (n--) ++it;
    return *it;
}

std::string Tree::Value::shown() const {
    nlohmann::json value;
    switch (kind()) {
        case Kind::Null:
            break;
        case Kind::Boolean:
            value = boolean();
            break;
        case Kind::Integer:
            if (node().isUnsigned)
                value = static_cast<std::uint64_t>(node().whole);
            else
                value = node().whole;
            break;
        case Kind::Float:
            value = node().real;
            break;
        case Kind::Text:
            value = std::string(text());
            break;
        case Kind::Binary:
            return "binary";
        case Kind::List:
            return fmt::format("a list of {}", size());
        case Kind::Table:
            return "object";
    }
    const std::string dumped = value.dump();
    // The quotes of a text count: 50 plain letters dump to 52 characters, of which the opening
    // quote and 39 letters remain before the dots.
    return dumped.size() > 40 ? dumped.substr(0, 40) + "..." : dumped;
}

}  // namespace stage
