/*
 * Merges the YAML files of a staging into one JSON object of sections, so that its reader need not
 * know how many files there were. readStaging checks the two outer levels, section and entry, and
 * hands what lies below to convert, which recurses through lists and maps and leaves single values
 * to scalar. Mistakes in the content name their file and line, and errors of the YAML parser are
 * rethrown in the same form.
 */
#include "tools/cook/staging.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

namespace cook {
namespace {

std::string place(const fs::path& file, const YAML::Mark& mark) {
    return fmt::format("{}:{}", file.string(), mark.line + 1);
}

// The order of the tries decides the type: 12 becomes a whole number before it could be read as a
// real one, 1.5 fails as a whole number and becomes real, and what fits neither stays text. A
// quoted "12" never gets that far.
json scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (node.Tag() == "!") return text;  // It was quoted.
    if (text == "true" || text == "false") return text == "true";
    if (long whole = 0; YAML::convert<long>::decode(node, whole)) return whole;
    if (double real = 0; YAML::convert<double>::decode(node, real)) return real;
    return text;
}

json convert(const YAML::Node& node, const fs::path& file) {
    if (node.IsScalar()) return scalar(node);
    if (node.IsSequence()) {
        json list = json::array();
        for (const auto& element : node) list.push_back(convert(element, file));
        return list;
    }
    // The place goes in first, so a YAML key spelt like kWhere is refused as given twice.
    json map = {{kWhere, place(file, node.Mark())}};
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        const std::string where = place(file, entry.first.Mark());
        if (map.contains(key)) throw Mistake(where, fmt::format("\"{}\" is given twice", key));
        // An unquoted # after a space begins a YAML comment, so a colour written bare, as in
        // `tint: #ff0000`, arrives here as null.
        if (entry.second.IsNull()) {
            throw Mistake(
                where,
                fmt::format("\"{}\" has no value (colours, and formulas with commas, need quotes)", key));
        }
        map[key] = convert(entry.second, file);
    }
    return map;
}

}  // namespace

json readStaging(const std::vector<fs::path>& files) {
    static const std::set<std::string> sections{"root",    "room",   "scenes", "items",   "locks",
                                                "prefabs", "values", "sounds", "symbols", "images"};
    json staging = json::object();
    // A section that no file mentions still comes out, as an empty object.
    for (const auto& name : sections) staging[name] = json::object();
    for (const fs::path& file : files) {
        try {
            const YAML::Node document = YAML::LoadFile(file);
            for (const auto& section : document) {
                const std::string name = section.first.Scalar();
                if (!sections.contains(name) || !section.second.IsMap()) {
                    throw Mistake(place(file, section.first.Mark()),
                                  fmt::format("\"{}\" is no section", name));
                }
                for (const auto& entry : section.second) {
                    const std::string key = entry.first.Scalar();
                    if (staging[name].contains(key)) {
                        throw Mistake(place(file, entry.first.Mark()),
                                      fmt::format("\"{}\" is given twice", key));
                    }
                    staging[name][key] = convert(entry.second, file);
                }
                // These two get a place of their own beside their entries; if several files have
                // the section, the last one read is named.
                if (name == "root" || name == "room")
                    staging[name][kWhere] = place(file, section.first.Mark());
            }
        } catch (const YAML::Exception& error) {
            throw Mistake(place(file, error.mark), error.msg);
        }
    }
    return staging;
}

}  // namespace cook
