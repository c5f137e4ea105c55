#pragma once

#include "tools/cook/fields.h"
#include "tools/cook/script.h"

namespace cook {

/// Turns staging into nodes: repeats, prefabs and formulas in expand.cpp, pictures and clips in
/// builder.cpp. docs/staging.md describes the language.
class Builder {
public:
    Builder(const json& staging, Script& script) : staging_(staging), script_(script) {}

    /// What a part inherits from the parts around it.
    struct Setting {
        Script::Scope scope = Script::kGlobals;
        int frames = 1;    ///< The length of the timeline that it follows.
        bool far = false;  ///< It is part of a wall copy.
        int depth = 0;
        std::string where;
    };

    /// A list of parts or a single one. Repeats can make more nodes of it, conditions fewer.
    std::vector<Node> build(const json& parts, Setting setting);
    /// One part that must give one node.
    Node buildOne(const json& part, const Setting& setting);
    /// A scene's own settings, and its parts under "parts".
    json scene(const std::string& label) const;
    json evaluated(const json& value, Script::Scope scope);

private:
    /// What a part draws, before it is placed.
    struct Body {
        std::vector<Node> nodes;
        stage::Vec2 size{100, 100};
        float base = 50;  ///< How far below its centre it stands.
        size_t own =
            0;  ///< How many of the nodes are its own drawing; those after it are parts fitted to it.
    };

    void expand(json part, Setting setting, std::vector<Node>& out);
    void repeat(json part, const Setting& setting, std::vector<Node>& out);
    json applyPrefab(json part, json prefab, Setting& setting);
    const json* prefabNamed(const json& art) const;

    Node make(Fields fields, Setting setting);
    json takeTraits(Fields& fields, const Setting& setting);
    Body takeBody(Fields& fields, const Setting& setting, const json& finishes);
    Body takeCopy(Fields& fields, Setting setting, bool standing);
    void finish(Body& body, const json& finishes);
    void animate(Body& body, const json& motion, int frames, const json& back);
    std::vector<Node> twoSided(std::vector<Node> face, const json& back, stage::Vec2 size);

    const json& staging_;
    Script& script_;
};

}  // namespace cook
