#include "stage/content.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "stage/archive.h"

namespace stage {

using nlohmann::json;

// Found by nlohmann::json through argument-dependent lookup.
void from_json(const json& j, Vec2& v) {
    v = {j.at(0), j.at(1)};
}
void from_json(const json& j, Rect& r) {
    r = {j.at(0), j.at(1), j.at(2), j.at(3)};
}
void from_json(const json& j, FrameRange& r) {
    r = {j.at(0), j.at(1)};
}
void from_json(const json& j, Pose& p) {
    p = {{j.at(0), j.at(1)}, {j.at(2), j.at(3)}, j.at(4), j.at(5)};
}
void from_json(const json& j, Key& k) {
    k = {j.at(0), j.at(1), j.at(2)};
}

namespace {

template <class T>
void read(const json& from, const char* key, T& into) {
    if (const auto found = from.find(key); found != from.end()) found->get_to(into);
}

template <class T>
void read(const json& from, const char* key, std::optional<T>& into) {
    if (const auto found = from.find(key); found != from.end()) into = found->get<T>();
}

AssetPtr entry(const Archive& archive, const std::string& name) {
    const auto found = archive.find(name);
    if (found == archive.end()) throw std::runtime_error(fmt::format("the entry {} is missing", name));
    return found->second;
}

SymbolPtr readSymbol(const json& j, const Archive& archive) {
    auto symbol = std::make_shared<Symbol>();
    read(j, "name", symbol->name);
    read(j, "role", symbol->role);
    read(j, "copyOf", symbol->copyOf);
    read(j, "source", symbol->source);
    read(j, "pose", symbol->pose);
    read(j, "on", symbol->on);
    read(j, "keys", symbol->keys);
    read(j, "pivot", symbol->pivot);
    read(j, "frames", symbol->frames);
    read(j, "labels", symbol->labels);
    read(j, "stops", symbol->stops);
    read(j, "plays", symbol->plays);
    read(j, "wraps", symbol->wraps);
    read(j, "hidden", symbol->hidden);
    read(j, "button", symbol->button);
    read(j, "ghost", symbol->ghost);
    read(j, "cover", symbol->cover);
    read(j, "area", symbol->area);
    read(j, "mask", symbol->mask);
    if (const auto side = j.find("side"); side != j.end())
        symbol->side = *side == "back" ? Side::Back : Side::Front;
    if (symbol->frames < 1) throw std::runtime_error("a clip has no frames");
    if (const auto p = j.find("picture"); p != j.end()) {
        symbol->picture = Picture{entry(archive, p->at(0)), p->at(1), p->at(2)};
    }
    if (const auto t = j.find("text"); t != j.end()) {
        symbol->text = TextStyle{entry(archive, "font"), t->at("size"), t->at("color"), {}, t->at("initial")};
        read(*t, "outline", symbol->text->outline);
    }
    if (const auto children = j.find("children"); children != j.end()) {
        for (const json& child : *children) symbol->children.push_back(readSymbol(child, archive));
    }
    return symbol;
}

}  // namespace

std::shared_ptr<const Content> Content::load(const std::filesystem::path& file) {
    try {
        const Archive archive = readArchive(file);
        const json manifest = json::from_msgpack(entry(archive, "manifest")->bytes);
        auto content = std::make_shared<Content>();
        content->root = readSymbol(manifest.at("root"), archive);
        for (const auto& [name, symbol] : manifest.at("symbols").items()) {
            content->symbols[name] = readSymbol(symbol, archive);
        }
        for (const auto& [name, sound] : manifest.at("sounds").items()) {
            content->sounds[name] = entry(archive, sound);
        }
        return content;
    } catch (const std::exception& error) {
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
    if (error) return nullptr;
    auto asset = std::make_shared<Asset>(Asset{file.filename(), std::vector<std::uint8_t>(size)});
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(asset->bytes.data()), static_cast<std::streamsize>(size));
    return in ? asset : nullptr;
}

SymbolPtr imageSymbol(AssetPtr image, Rect where) {
    auto symbol = std::make_shared<Symbol>();
    symbol->picture = Picture{std::move(image), where, where};
    return symbol;
}

}  // namespace stage
