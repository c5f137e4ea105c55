#pragma once

#include <filesystem>
#include <stdexcept>

#include "stage/symbol.h"

namespace stage {

/// Its message names the file and the reason, on one line.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One cooked content file: the shell's, or a level's.
struct Content {
    SymbolPtr root;
    std::map<std::string, SymbolPtr, std::less<>> symbols;  ///< For clips made at run time.
    std::map<std::string, AssetPtr, std::less<>> sounds;

    /// Reads and verifies the whole file. Throws ContentError.
    static std::shared_ptr<const Content> load(const std::filesystem::path& file);

    /// Null if the file has no such sound.
    AssetPtr sound(std::string_view name) const;
};

/// Reads a loose image file. Null if it cannot be read.
AssetPtr loadImageFile(const std::filesystem::path& file);

/// A symbol that shows an image over `where`.
SymbolPtr imageSymbol(AssetPtr image, Rect where);

inline const auto& childrenOf(const Symbol& symbol) {
    return symbol.children;
}
inline const Symbol& symbolOf(const Symbol& symbol) {
    return symbol;
}

}  // namespace stage
