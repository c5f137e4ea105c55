#include "stage/bounded_tree.h"

#include <fmt/format.h>

namespace stage {

using nlohmann::json;

namespace {

// Builds the value as the library's own reader would, but counts as it goes and stops the reader at the
// first limit passed, before it goes a level deeper.
class BoundedBuilder {
public:
    explicit BoundedBuilder(json& into) : dom_(into) {}

    bool null() { return counted() && dom_.null(); }
    bool boolean(bool value) { return counted() && dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return counted() && dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return counted() && dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const std::string& text) {
        return counted() && dom_.number_float(value, text);
    }
    bool string(std::string& value) { return counted() && dom_.string(value); }
    bool binary(json::binary_t& value) { return counted() && dom_.binary(value); }
    bool key(std::string& name) { return dom_.key(name); }
    bool start_object(std::size_t size) { return opened() && dom_.start_object(size); }
    bool end_object() { return --depth_, dom_.end_object(); }
    bool start_array(std::size_t size) { return opened() && dom_.start_array(size); }
    bool end_array() { return --depth_, dom_.end_array(); }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& error) {
        return dom_.parse_error(at, token, error);
    }

    std::string refusal;

private:
    bool counted() {
        if (++values_ <= TreeLimits::kValues) return true;
        refusal = fmt::format("the tree holds more than {} values", TreeLimits::kValues);
        return false;
    }
    bool opened() {
        if (!counted()) return false;
        if (++depth_ <= TreeLimits::kDepth) return true;
        refusal = fmt::format("the tree nests deeper than {} levels", TreeLimits::kDepth);
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    size_t values_ = 0;
    int depth_ = 0;
};

}  // namespace

json readBoundedTree(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > TreeLimits::kBytes) {
        throw std::runtime_error(
            fmt::format("the tree is {} bytes, more than {}", bytes.size(), TreeLimits::kBytes));
    }
    json tree;
    BoundedBuilder builder(tree);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::msgpack)) {
        throw std::runtime_error(builder.refusal.empty() ? "the tree is damaged" : builder.refusal);
    }
    return tree;
}

}  // namespace stage
