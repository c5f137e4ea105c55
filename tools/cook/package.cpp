/*
 * Cooks one content file from a staging: merges the folder's YAML with the kit's, loads the Lua
 * scripts, builds trees of nodes, bakes them and writes everything into one zip archive. Pictures,
 * sounds, the font and the manifest gather in a single map of entries, which is written out last.
 * The root's tree comes first and the named symbols follow in the staging's order, and the
 * manifest relies on that order to give the baked symbols their names. Previews and images are
 * written as separate files under the output folder.
 */
#include "tools/cook/package.h"

#include <fmt/format.h>
#include <zip.h>

#include "tools/cook/manifest.h"
#include "tools/cook/scenes.h"
#include "tools/cook/score.h"
#include "tools/cook/staging.h"

namespace cook {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr stage::Rect kPreviewRegion{0, 0, 800, 414};
constexpr float kPreviewScale = 0.6f;

// The kit's files come first. byStem lets a later file replace an earlier one of the same stem,
// and prepare runs scripts in this order, so a folder's script can redefine what the kit's
// defined.
std::vector<fs::path> sources(const fs::path& kit, const Order& order, std::string_view extension) {
    std::vector<fs::path> files = filesIn(kit, extension);
    std::ranges::copy(filesIn(order.folder, extension), std::back_inserter(files));
    return files;
}

// A folder's own file goes before the kit's of the same name.
json byStem(const std::vector<fs::path>& files) {
    json table = json::object();
    for (const fs::path& file : files) table[file.stem().string()] = file.string();
    return table;
}

json stagingOf(const Order& order) {
    json staging = readStaging(filesIn(order.folder, ".yaml"));
    json prefabs = readStaging(filesIn("art", ".yaml"))["prefabs"];
    // A drawing in the folder displaces the kit's prefab of the same name. This must come before
    // the update, or it would also erase a prefab that the folder's own staging declares under
    // that name.
    for (const fs::path& own : filesIn(order.folder, ".svg")) prefabs.erase(own.stem().string());
    prefabs.update(staging["prefabs"]);
    staging["prefabs"] = std::move(prefabs);
    return staging;
}

// The scripts run before the globals below are set, so they can use those inside functions called
// later but not while they load. The staging's "values" come last and would replace an earlier
// global of the same name.
void prepare(Script& script, const json& staging, const Order& order) {
    script.run("tools/cook/cook.lua");
    for (const fs::path& file : sources("art", order, ".lua")) script.run(file);
    script.setGlobal("notoFolder", order.noto.string());
    script.setGlobal("templateFiles", byStem(sources("art", order, ".svg")));
    script.setGlobal("code", order.codes.empty() ? json::object() : json::parse(readFile(order.codes)));
    script.setGlobal("far", false);
    for (const char* section : {"room", "items", "locks"}) script.setGlobal(section, staging[section]);
    for (const auto& [name, value] : staging["values"].items()) script.setGlobal(name, value);
}

json addSounds(const json& staging, const Order& order, Entries& entries) {
    const json scores = byStem(sources("sound", order, ".abc"));
    json names = json::object();
    for (const auto& [name, score] : staging["sounds"].items()) {
        if (!scores.contains(score))
            throw Mistake(order.folder.string(), "there is no score called " + score.dump());
        // The entry is called after the sound and not after its score, so two sounds may share one
        // score.
        entries[name] = renderScore(scores[score.get<std::string>()].get<std::string>(), order.cache);
        names[name] = name;
    }
    return names;
}

void writeArchive(const fs::path& file, const Entries& entries) {
    // The archive is built under another name and renamed only when complete, so a failure leaves
    // an earlier output as it was.
    const fs::path temporary = temporaryBeside(file);
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = zip != nullptr;
    for (const auto& [name, bytes] : entries) {
        if (!written) break;
        // The source only points at the bytes, which libzip reads in zip_close, so `entries` must
        // stay unchanged until then.
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        // Pictures are packed already, and a level must open fast; the tree of symbols shrinks to a fifth
        // and unpacks in a few milliseconds.
        const zip_int32_t method = name == "manifest" ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        written = index >= 0 && zip_set_file_compression(zip, index, method, 0) == 0;
    }
    if (!written || zip_close(zip) != 0) throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary, file);
}

}  // namespace

void cookPackage(const Order& order) {
    const json staging = stagingOf(order);
    Script script;
    prepare(script, staging, order);
    Builder builder(staging, script);
    const fs::path outputFolder = order.output.parent_path();

    std::vector<Node> trees;
    // Without scenes there is no room and no preview, and the "root" part is the whole timeline.
    if (staging["scenes"].empty()) {
        trees.push_back(builder.buildOne(staging["root"], {}));
    } else {
        RoomNodes room = buildRoom(staging, builder);
        trees.push_back(std::move(room.root));
        const Bake preview{order.folder, room.preview.svg, kPreviewRegion, kPreviewScale};
        writeFile(outputFolder / "previews" / order.output.filename(), bake(preview, order.cache).image);
    }
    for (const json& part : staging["symbols"]) trees.push_back(builder.buildOne(part, {}));
    for (const auto& [name, part] : staging["images"].items()) {
        const Node image = builder.buildOne(part, {});
        if (!image.isDrawing()) throw Mistake(image.where, "an image must be a still drawing");
        writeFile(outputFolder / name, bakePng({image.where, image.svg, image.extent, 1}));
    }

    Entries entries{{"font", readFile(kFont)}};
    // Takes the trees and returns one symbol for each, in the same order, while adding their
    // pictures to `entries`.
    std::vector<json> symbols = bakeSymbols(std::move(trees), order.cache, entries);
    json manifest = {{"root", std::move(symbols.front())},
                     {"symbols", json::object()},
                     {"sounds", addSounds(staging, order, entries)}};
    // Symbol 0 is the root, already moved out above. With two named symbols, the first takes index
    // 1 and the second index 2.
    size_t next = 1;
    for (const auto& [name, part] : staging["symbols"].items())
        manifest["symbols"][name] = std::move(symbols[next++]);
    // Goes in after the pictures and sounds, since the manifest is complete only now.
    json::to_msgpack(manifest, entries["manifest"]);
    writeArchive(order.output, entries);
}

}  // namespace cook
