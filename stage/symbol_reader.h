#pragma once

#include <set>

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
    AssetPtr entry(const std::string& name) const;

private:
    void readFields(Tree::Value j, Symbol& symbol);
    AssetPtr picture(const std::string& name);

    const Archive& archive_;
    size_t clips_ = 0;
    std::set<std::string, std::less<>> checked_;
};

}  // namespace stage
