#pragma once

#include <unordered_map>

#include "stage/archive.h"
#include "stage/bounded_tree.h"

namespace stage {

/// Reads the clips of a content file's tree. Every field is checked as it is read, so that a damaged file
/// is refused with a reason rather than played wrong. Throws std::runtime_error, naming the clip and the
/// field.
class SymbolReader {
public:
    explicit SymbolReader(const Archive& archive) : archive_(archive) {}

    /// `what` names the clip in messages until it is known by its own name.
    SymbolPtr clip(Tree::Value j, const std::string& what);
    /// Throws if the file has no such entry.
    AssetPtr entry(std::string_view name) const;

private:
    void readFields(Tree::Value j, Symbol& symbol);
    AssetPtr picture(std::string_view name);

    const Archive& archive_;
    size_t clips_ = 0;
    /// Those checked so far, by the names that their assets hold.
    std::unordered_map<std::string_view, AssetPtr> pictures_;
};

}  // namespace stage
