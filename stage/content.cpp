/*
 * Turns a content file into symbols and sounds, and makes picture symbols from loose images.
 * load() reads the archive, parses its manifest into a Tree, and lets one SymbolReader build every
 * clip and fetch every sound. The two loaders fail differently: load() throws, while
 * loadImageFile() returns null.
 */
#include "stage/content.h"

#include <fmt/format.h>

#include <fstream>

#include "stage/bounded_tree.h"
#include "stage/symbol_reader.h"

namespace stage {

std::shared_ptr<const Content> Content::load(const std::filesystem::path& file) {
    try {
        // The tree is read once, and the font for every text.
        const Archive archive = readArchive(file, {"manifest", "font"});
        SymbolReader reader(archive);
        const AssetPtr tree = reader.entry("manifest");
        // The tree's texts are views into these bytes, so `tree` has to stay alive as long as
        // `manifest`. For the same reason the names are copied into strings below.
        const Tree manifest(tree->bytes);
        const auto part = [&](const char* name) {
            const auto found = manifest.root().find(name);
            if (!found || !found->isTable())
                throw std::runtime_error(fmt::format("its tree has no table \"{}\"", name));
            return *found;
        };
        auto content = std::make_shared<Content>();
        content->root = reader.clip(part("root"), "the outermost clip");
        const Tree::Value symbols = part("symbols"), sounds = part("sounds");
        symbols.eachPair([&](std::string_view name, Tree::Value symbol) {
            content->symbols[std::string(name)] = reader.clip(symbol, fmt::format("the symbol {}", name));
        });
        sounds.eachPair([&](std::string_view name, Tree::Value sound) {
            if (!sound.isText()) throw std::runtime_error(fmt::format("the sound {} names no entry", name));
            content->sounds[std::string(name)] = reader.entry(sound.text());
        });
        return content;
    } catch (const std::exception& error) {
        // Errors from the archive, the tree and the reader all end here, so callers have one type
        // to catch and learn which file failed.
        throw ContentError(fmt::format("cannot load {}: {}", file.string(), error.what()));
    }
}

AssetPtr Content::sound(std::string_view name) const {
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

AssetPtr loadImageFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The error code form doesn't throw for a missing file, and returning here keeps an invalid
    // size from reaching the vector.
    if (error) return nullptr;
    auto asset =
        std::make_shared<Asset>(Asset{file.filename(), std::vector<std::uint8_t>(size), file.string()});
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(asset->bytes.data()), static_cast<std::streamsize>(size));
    // A file that didn't open, or gave fewer bytes than its size, leaves the stream failed, so a
    // partly filled asset is never returned.
    return in ? asset : nullptr;
}

SymbolPtr imageSymbol(AssetPtr image, Rect where) {
    auto symbol = std::make_shared<Symbol>();
    symbol->picture = Picture{std::move(image), where, where};
    return symbol;
}

}  // namespace stage
