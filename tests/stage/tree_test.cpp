/*
 * Reads MessagePack bytes into a Tree and compares the result with the JSON they were written
 * from. The helper read builds the tree and asJson walks it from the root, so a round trip covers
 * both parsing and access. Further cases give bytes by hand: encodings to be read and damage that
 * the constructor must refuse. The last test checks the short form in which a value appears in
 * messages.
 */
#include "stage/bounded_tree.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using stage::Tree;

// Recurses into lists and tables and copies every text, so the result does not depend on the tree.
// Integers and floats both come back through number(); that is enough here because the JSON
// library compares the two by value.
json asJson(Tree::Value value) {
    switch (value.kind()) {
        case Tree::Kind::Null:
            return nullptr;
        case Tree::Kind::Boolean:
            return value.boolean();
        case Tree::Kind::Integer:
        case Tree::Kind::Float:
            return value.number();
        case Tree::Kind::Text:
            return std::string(value.text());
        case Tree::Kind::Binary:
            // The bytes themselves are not compared, only that the kind was recognised.
            return "binary";
        case Tree::Kind::List: {
            json list = json::array();
            for (const Tree::Value item : value) list.push_back(asJson(item));
            return list;
        }
        case Tree::Kind::Table: {
            json table = json::object();
            value.eachPair(
                [&](std::string_view key, Tree::Value item) { table[std::string(key)] = asJson(item); });
            return table;
        }
    }
    // Reached only by a kind that the switch does not list.
    return "unknown";
}

json read(const std::vector<std::uint8_t>& bytes) {
    const Tree tree(bytes);
    return asJson(tree.root());
}

// The cook writes its tree with the smallest encoding of each value, so every width must read back.
TEST(Tree, ReadsBackEveryEncodingThatTheWriterChooses) {
    // The values sit on both sides of the places where an integer needs a wider form: 127 and -32
    // are the last to fit in a single byte, 255 and 65535 the last for one and two bytes of
    // payload, and 4294967296 needs eight.
    const json numbers = {0,   127, 128,  255,  256,    65535,          65536, 4294967296, -1,
                          -32, -33, -128, -129, -40000, -3'000'000'000, 0.5,   -2.25,      1e12};
    // The same for lengths: 31 is the longest text whose length fits in its first byte, 32 needs
    // one more byte, 300 two and 70,000 four.
    const json texts = {"", std::string(31, 'a'), std::string(32, 'b'), std::string(300, 'c'),
                        std::string(70'000, 'd')};
    json wide = json::object();
    // Twenty keys are more than the 15 that a table's first byte can count.
    for (int i = 0; i < 20; ++i) wide["key" + std::to_string(i)] = json::array({i, {{"in", i}}});
    const json values[] = {numbers,
                           texts,
                           wide,
                           json::array(),
                           json::object(),
                           {nullptr, true, false, {{{"a", {}}, {"b", {{}}}}}},
                           json::array({json::array({json::array({1})}), 2}),
                           json(std::vector<int>(70'000, 7))};
    for (const json& value : values) EXPECT_EQ(read(json::to_msgpack(value)), value);

    EXPECT_EQ(read({0xca, 0x3f, 0xc0, 0, 0}), 1.5);  // A 32-bit float, which the writer never chooses.
    // An unsigned 64-bit number with its top bit set is 2 to the power 63, and must not come back
    // negative.
    EXPECT_EQ(read({0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0}), 9223372036854775808.0);
    EXPECT_EQ(read({0xc4, 2, 0, 0}), "binary");
}

TEST(Tree, DamageIsRefused) {
    const std::vector<std::uint8_t> cases[] = {
        {},                              // Nothing.
        {0x92, 1},                       // A list short of an item.
        {0xa3, 'a', 'b'},                // A text cut short.
        {0x81, 1, 2},                    // A key that is no text.
        {0xc1},                          // A byte that means nothing.
        {1, 2},                          // Something after the value.
        {0xdd, 0xff, 0xff, 0xff, 0xff},  // A count that the bytes cannot hold.
    };
    for (const auto& bytes : cases) {
        // Building the tree must throw by itself, as no value is read from it here. A failure
        // prints the bytes as a list of numbers.
        EXPECT_THROW(Tree{bytes}, std::runtime_error) << json(bytes).dump();
    }
}

TEST(Tree, AValueShowsShortAndListsAndTablesByTheirKind) {
    // The list holds one value for each way of showing: a text of 50 letters is cut after 39 and
    // loses its closing quote, a float keeps its ".0", a list tells its length and a table only
    // its kind.
    const std::vector<std::uint8_t> bytes =
        json::to_msgpack({std::string(50, 'x'), 1e12, json::array({1, 2}), json::object(), -3, true});
    const Tree tree(bytes);
    std::vector<std::string> shown;
    for (const Tree::Value value : tree.root()) shown.push_back(value.shown());
    EXPECT_EQ(shown, (std::vector<std::string>{'"' + std::string(39, 'x') + "...", "1000000000000.0",
                                               "a list of 2", "object", "-3", "true"}));
}

}  // namespace
