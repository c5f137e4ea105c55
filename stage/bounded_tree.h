#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Limits far above any real room, so that a damaged or hostile tree is refused before it costs the stack
/// or the memory.
struct TreeLimits {
    static constexpr size_t kBytes = 16 << 20;
    static constexpr int kDepth = 256;
    static constexpr size_t kValues = 1'000'000;
};

/// A MessagePack value read into one flat list, so that a room's tree of clips costs one allocation and
/// a pass, not one allocation a value. Its texts are views of the bytes it was read from, which must
/// outlive it.
class Tree {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Float, Text, Binary, List, Table };

private:
    // Sixteen bytes, since a room's tree has hundreds of thousands: only a list or a table needs to say
    // where the values it holds end, and it has no number of its own to keep.
    struct Node {
        Kind kind;
        bool isUnsigned = false;  ///< An Integer above the largest signed one.
        std::uint32_t count = 0;  ///< Items or pairs; a text's length.
        union {
            std::int64_t whole = 0;  ///< Integer, Boolean; a text's offset in the bytes.
            double real;             ///< Float.
            std::uint32_t after;     ///< List, Table: the node after it and all it holds.
        };
    };
    static_assert(sizeof(Node) == 16);

    /// The node after this one and all it holds.
    std::uint32_t next(std::uint32_t at) const {
        const Node& node = nodes_[at];
        return node.kind == Kind::List || node.kind == Kind::Table ? node.after : at + 1;
    }

public:
    /// A value in the tree, cheap to copy; it lives as long as the tree.
    class Value {
    public:
        Kind kind() const { return node().kind; }
        bool isTable() const { return kind() == Kind::Table; }
        bool isList() const { return kind() == Kind::List; }
        bool isText() const { return kind() == Kind::Text; }
        bool isBoolean() const { return kind() == Kind::Boolean; }
        bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Float; }

        /// What a number, boolean or text holds; anything else gives 0, false or "".
        double number() const;
        bool boolean() const { return isBoolean() && node().whole; }
        std::string_view text() const;
        /// The items of a list, or the pairs of a table.
        size_t size() const { return isList() || isTable() ? node().count : 0; }

        /// The items of a list in order; the keys and values of a table, one after the other.
        class Iterator {
        public:
            Value operator*() const { return {tree_, at_}; }
            Iterator& operator++() {
                at_ = tree_->next(at_);
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            friend class Value;
            Iterator(const Tree* tree, std::uint32_t at) : tree_(tree), at_(at) {}
            const Tree* tree_;
            std::uint32_t at_;
        };
        Iterator begin() const { return {tree_, at_ + 1}; }
        Iterator end() const { return {tree_, tree_->next(at_)}; }

        /// Calls `take` with each key of a table and its value, in order.
        template <class Take>
        void eachPair(Take take) const {
            for (auto it = begin(); it != end(); ++it) {
                const std::string_view key = (*it).text();
                take(key, *++it);
            }
        }
        /// The value of a table's key, if it is a table and has it.
        std::optional<Value> find(std::string_view key) const;
        /// The nth item of a list. It must have one.
        Value operator[](size_t n) const;

        /// The value as a message shows it: short, and the kind of a list or table rather than what it
        /// holds.
        std::string shown() const;

    private:
        friend class Tree;
        Value(const Tree* tree, std::uint32_t at) : tree_(tree), at_(at) {}
        const Node& node() const { return tree_->nodes_[at_]; }

        const Tree* tree_;
        std::uint32_t at_;
    };

    /// Reads MessagePack within TreeLimits. Throws std::runtime_error with the reason.
    explicit Tree(std::span<const std::uint8_t> bytes);
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    Value root() const { return {this, 0}; }

private:
    std::span<const std::uint8_t> bytes_;
    std::vector<Node> nodes_;
};

}  // namespace stage
