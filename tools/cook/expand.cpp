// From what the staging says to plain parts: conditions, repeats, formulas and prefabs.
#include <fmt/format.h>

#include "tools/cook/builder.h"

namespace cook {
namespace {

// The depth grows with each nested part, repeat and prefab, so a prefab that uses itself ends in
// an error instead of overflowing the stack.
constexpr int kDeepest = 60;

bool isPart(const json& value) {
    return value.is_object() &&
           (value.contains("art") || value.contains("parts") || value.contains("svg") ||
            value.contains("repeat") || value.contains("each") || value.contains("spots"));
}

bool isFormula(const json& value) {
    return value.is_string() && value.get_ref<const std::string&>().starts_with('=');
}

}  // namespace

// Parts inside a value keep their formulas until they are built, in the scope that they then have.
json Builder::evaluated(const json& value, Script::Scope scope) {
    if (isFormula(value)) return script_.evaluate(value.get<std::string>().substr(1), scope);
    if (!value.is_structured() || isPart(value)) return value;
    json result = value;
    for (json& element : result) element = evaluated(element, scope);
    return result;
}

// A list gives the nodes of its parts in order, null or false gives none, and a bare value is
// short for its art: "barrel" means {"art": "barrel"}.
std::vector<Node> Builder::build(const json& parts, Setting setting) {
    std::vector<Node> nodes;
    if (parts.is_array()) {
        for (const json& part : parts) std::ranges::move(build(part, setting), std::back_inserter(nodes));
        return nodes;
    }
    if (parts.is_null() || parts == false) return nodes;
    if (parts.is_object()) setting.where = parts.value(kWhere, setting.where);
    try {
        expand(parts.is_object() ? parts : json{{"art", parts}}, setting, nodes);
    } catch (const Mistake& inner) {
        // A prefab's own line is little help without the line that used it.
        const std::string_view told = inner.what();
        // A mistake inside art/ passes up unchanged until it reaches a part outside art/, whose
        // line is then put in front.
        if (!told.starts_with("art/") || setting.where.starts_with("art/")) throw;
        throw Mistake(setting.where, inner.what());
    } catch (const std::exception& error) {
        throw Mistake(setting.where, error.what());
    }
    return nodes;
}

// Conditions and repeats may leave no node or several; these come back inside one group node.
Node Builder::buildOne(const json& part, const Setting& setting) {
    Node group{.where = part.value(kWhere, setting.where), .children = build(part, setting)};
    return group.children.size() == 1 ? Node(std::move(group.children.front())) : group;
}

void Builder::expand(json part, Setting setting, std::vector<Node>& out) {
    if (++setting.depth > kDeepest) throw std::runtime_error("this part contains itself");
    // Repeats go first, so that "let", "if" and the other formulas are worked out anew for each
    // copy and can use its i and it.
    if (part.contains("repeat") || part.contains("each") || part.contains("spots")) {
        return repeat(std::move(part), setting, out);
    }
    if (part.contains("let")) {
        setting.scope = script_.nested(setting.scope, evaluated(part["let"], setting.scope));
        part.erase("let");
    }
    // Only the value false drops the part. This is decided before the remaining fields are
    // evaluated, so their formulas do not run for a dropped part.
    if (part.contains("if") && evaluated(part["if"], setting.scope) == false) return;
    part.erase("if");
    for (json& value : part) value = evaluated(value, setting.scope);

    if (part.contains("only")) {
        if (part["only"] != "near" && part["only"] != "far")
            throw std::runtime_error("\"only\" is near or far");
        if ((part["only"] == "far") != setting.far) return;
        part.erase("only");
    }
    if (const json* prefab = part.contains("art") ? prefabNamed(part["art"]) : nullptr) {
        // The merged part goes through expand() again, as the prefab may have conditions, repeats
        // or formulas of its own, or be based on another prefab.
        json merged = applyPrefab(part, *prefab, setting);
        return expand(std::move(merged), setting, out);
    }
    part[kWhere] = setting.where;
    out.push_back(make(Fields(std::move(part)), setting));
}

void Builder::repeat(json part, const Setting& setting, std::vector<Node>& out) {
    // Each key is evaluated in the outer scope and then removed, or the copies would repeat once
    // more.
    const auto take = [&](const char* key) {
        const json value = part.contains(key) ? evaluated(part[key], setting.scope) : json();
        part.erase(key);
        return value;
    };
    const json times = take("repeat"), each = take("each"), spots = take("spots");
    const json step = take("step"), perRow = take("columns");
    const int count =
        !times.is_null() ? times.get<int>() : static_cast<int>((each.is_null() ? spots : each).size());
    const int columns = perRow.is_null() ? count : perRow.get<int>();

    for (int i = 0; i < count; ++i) {
        json variables = {{"i", i + 1}, {"count", count}};
        if (!each.is_null()) variables["it"] = each.at(i);
        stage::Vec2 shift = spots.is_null() ? stage::Vec2{} : point(spots.at(i));
        if (!step.is_null()) {
            const stage::Vec2 by = step.is_number() && perRow.is_null() ? stage::Vec2{step, 0} : point(step);
            const int rows = (count + columns - 1) / columns;
            // Copies are centred on the part's place: three with step 10 lie at -10, 0 and 10.
            // Four in 2 columns with step [10, 20] put the last one 5 across and 10 down.
            const float across = i % columns - (columns - 1) / 2.f, down = i / columns - (rows - 1) / 2.f;
            shift = shift + stage::Vec2{by.x * across, by.y * (perRow.is_null() ? across : down)};
        }
        json one = part;
        one["_shift"] = {shift.x, shift.y};
        for (const char* key : {"name", "art", "copy"}) {
            // Replaces the first # by the copy's number, so "lamp#" becomes "lamp3" on the third
            // copy. A formula is left alone, as it can use i.
            if (!one.contains(key) || !one[key].is_string() || isFormula(one[key])) continue;
            std::string& text = one[key].get_ref<std::string&>();
            if (const auto mark = text.find('#'); mark != text.npos)
                text.replace(mark, 1, std::to_string(i + 1));
        }
        Setting inner = setting;
        inner.scope = script_.nested(setting.scope, variables);
        expand(std::move(one), inner, out);
    }
}

// Null means that no prefab has this name, and the art is left for the drawing script. An entry in
// "prefabs" hides one of the same name in "items".
const json* Builder::prefabNamed(const json& art) const {
    if (art.is_object()) return &art;
    for (const char* section : {"prefabs", "items"}) {
        const json& table = staging_[section];
        if (const auto found = table.find(art.get<std::string>()); found != table.end()) return &*found;
    }
    return nullptr;
}

// The part's fields fill the prefab's parameters, and replace its other fields.
json Builder::applyPrefab(json part, json prefab, Setting& setting) {
    json variables = prefab.value("params", json::object());
    for (auto& [key, value] : variables.items()) {
        // Defaults are evaluated in the scope of the part that uses the prefab, and only where the
        // part gives no value.
        if (!part.contains(key)) value = evaluated(value, setting.scope);
    }
    for (const char* key : {"params", "slot", "lens", "pieces", kWhere}) prefab.erase(key);
    // Left in, it would replace the prefab's own art and name the same prefab again, until the
    // depth limit.
    part.erase("art");
    for (auto& [key, value] : part.items())
        (variables.contains(key) ? variables : prefab)[key] = std::move(value);
    setting.scope = script_.nested(setting.scope, variables);
    return prefab;
}

json Builder::scene(const std::string& label) const {
    const auto found = staging_["scenes"].find(label);
    if (found == staging_["scenes"].end())
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", label));
    if (found->is_object()) return *found;
    // A bare list has no source line of its own, so it borrows that of its first part, or else the
    // label.
    const bool located = !found->empty() && found->front().is_object();
    return {{"parts", *found}, {kWhere, located ? found->front()[kWhere] : json(label)}};
}

}  // namespace cook
