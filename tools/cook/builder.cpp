// From one plain part to its node.
#include "tools/cook/builder.h"

#include <fmt/format.h>

namespace cook {

using namespace stage;

namespace {

// The points of a close-up that `at` and `foot` put in place on the wall.
constexpr Vec2 kCloseUpCentre{400, 207}, kCloseUpFoot{400, 390};

bool allDrawings(const std::vector<Node>& nodes) {
    return std::ranges::all_of(nodes, &Node::isDrawing);
}

// The SVG texts are strung together in list order, so later drawings paint over earlier ones.
// Pose, traits and children are dropped, so callers pass nothing but drawings; the source line
// kept is that of the last.
Node joined(const std::vector<Node>& drawings) {
    Node whole;
    for (const Node& drawing : drawings) {
        whole.svg += drawing.svg;
        whole.extent = whole.extent.united(drawing.extent);
        whole.where = drawing.where;
    }
    return whole;
}

// Looks each clip up by the name it has in the close-up and keeps that name as its role. A node is
// renamed once at most, so {"a": "b", "b": "a"} swaps two names.
void renameClips(Node& node, const json& names) {
    if (const std::string name = node.name(); names.contains(name)) {
        node.traits["role"] = name;
        node.traits["name"] = names[name];
    }
    for (Node& child : node.children) renameClips(child, names);
}

}  // namespace

// A trait is written only where it differs from the default, because make() turns a still part
// with empty traits into a plain drawing.
json Builder::takeTraits(Fields& fields, const Setting& setting) {
    json traits = json::object();
    if (const json name = fields.take("name"); !name.is_null() && name != false)
        traits["name"] = name.get<std::string>();
    const int frames = fields.take("frames", 1);
    if (frames != 1) traits["frames"] = frames;
    if (fields.take("loop", false)) traits["plays"] = traits["wraps"] = true;
    for (const char* flag : {"plays", "wraps", "hidden", "button", "ghost", "guide"}) {
        if (fields.take(flag, false)) traits[flag] = true;
    }
    for (const char* key : {"area", "mask"}) {
        if (fields.has(key)) traits[key] = toJson(rectangle(fields.take(key)));
    }
    const auto require = [](int frame, int length) {
        if (frame < 1 || frame > length)
            throw std::runtime_error(fmt::format("there is no frame {} of {}", frame, length));
    };
    // "on" counts frames of the timeline around the part, while "stops" and "labels" below count
    // the part's own. Checking the last frame is enough, as frameRange() has made sure that 1 <=
    // first <= last.
    if (fields.has("on")) {
        traits["on"] = frameRange(fields.take("on"));
        require(traits["on"][1], setting.frames);
    }
    // Taken even in a wall copy, where it has no effect; left in the fields it would count as
    // unknown.
    if (const json cover = fields.take("cover"); !cover.is_null() && cover != false && !setting.far) {
        traits["cover"] = frameRange(cover);
    }
    for (const char* key : {"stops", "labels"}) {
        if (!fields.has(key)) continue;
        traits[key] = fields.take(key);
        // The map's source line is text and would fail as a frame number in the loop below.
        if (traits[key].is_object()) traits[key].erase(kWhere);
        for (const json& frame : traits[key]) require(frame, frames);
    }
    if (fields.has("field")) {
        Fields field(fields.take("field"));
        json& text = traits["text"];
        text = {{"size", field.take("size", 16.f)},
                {"color", script_.call("color", {field.take<std::string>("color", "#ffffff")})},
                {"initial", field.take<std::string>("text", "")}};
        if (field.has("outline")) text["outline"] = script_.call("color", {field.take("outline")});
        field.expectNoMore();
    }
    return traits;
}

Builder::Body Builder::takeCopy(Fields& fields, Setting setting, bool standing) {
    const std::string label = fields.take("copy");
    const json closeUp = scene(label);
    const float scale = fields.take("scale", 0.3f);
    const Vec2 anchor = !standing                  ? kCloseUpCentre
                        : closeUp.contains("foot") ? point(closeUp["foot"])
                                                   : kCloseUpFoot;
    setting.far = true;
    setting.frames = 1;
    setting.scope = script_.nested(Script::kGlobals, {{"far", true}});

    Node copy{fields.where(),
              {anchor * -scale, {scale, scale}},
              {{"copyOf", label}},
              build(closeUp["parts"], setting)};
    if (fields.has("rename")) renameClips(copy, fields.take("rename"));
    // The base is 0 because the anchor already lies where the copy stands, so make() must not lift
    // it.
    Body body{{std::move(copy)}, {}, 0};
    std::ranges::move(build(fields.take("parts"), {.frames = 1, .where = fields.where()}),
                      std::back_inserter(body.nodes));
    return body;
}

// With "art" the finishes touch that drawing alone and the parts are added after them. Otherwise
// the finishes work on the "svg" and the parts together, once "size" has been applied.
Builder::Body Builder::takeBody(Fields& fields, const Setting& setting, const json& finishes) {
    Body body;
    const json art = fields.take("art"), svg = fields.take("svg"), parts = fields.take("parts");
    if (!art.is_null()) {
        const json drawn = script_.call("draw", {art, fields.takeRest()});
        body.size = {drawn["w"], drawn["h"]};
        body.base = drawn["base"];
        body.nodes.push_back(
            {.where = fields.where(), .svg = drawn["svg"], .extent = Rect::around({}, body.size)});
        finish(body, finishes);
        body.own = body.nodes.size();
        std::ranges::move(build(parts, setting), std::back_inserter(body.nodes));
        return body;
    }

    const auto box = fields.takePoint("box");
    if (!svg.is_null()) {
        body.nodes.push_back({.where = fields.where(),
                              .svg = script_.call("inline", {svg, setting.scope, fields.where()}),
                              .extent = box ? Rect::around({}, *box) : kStageRect});
        body.own = 1;
    }
    std::ranges::move(build(parts, setting), std::back_inserter(body.nodes));
    body.size = box.value_or(body.size);
    // One number sets the longer side and keeps the proportions: a 200 by 100 body with size 50 is
    // scaled by 0.25 to 50 by 25.
    if (const json size = fields.take("size"); !size.is_null()) {
        const Vec2 wanted = size.is_number()
                                ? body.size * (size.get<float>() / std::max(body.size.x, body.size.y))
                                : point(size);
        const Pose fit{.scale = {wanted.x / body.size.x, wanted.y / body.size.y}};
        body.size = wanted;
        // Still drawings take the scale into their SVG and stay drawings, which finish() insists
        // on; anything else is wrapped in a scaled node.
        if (allDrawings(body.nodes)) {
            const Node whole = joined(body.nodes);
            body.nodes = {{.where = whole.where,
                           .svg = placed(whole.svg, fit.transform()),
                           .extent = fit.transform()(whole.extent)}};
        } else {
            body.nodes = {Node{fields.where(), fit, json::object(), std::move(body.nodes)}};
        }
    }
    body.base = body.size.y / 2;
    finish(body, finishes);
    body.own = std::min(body.own, body.nodes.size());
    return body;
}

// Merges the body into one drawing and runs the finishes over it in turn, each on the result of
// the one before. The extent is left as it was, whatever a finish paints outside it.
void Builder::finish(Body& body, const json& finishes) {
    if (finishes.empty()) return;
    if (!allDrawings(body.nodes))
        throw std::runtime_error(finishes[0][0].dump() + " works only on still drawings");
    Node whole = joined(body.nodes);
    for (const json& entry : finishes) {
        whole.svg = script_.call("finish", {whole.svg, entry[0], entry[1], {body.size.x, body.size.y}});
    }
    body.nodes = {std::move(whole)};
}

void Builder::animate(Body& body, const json& motion, int frames, const json& back) {
    if (frames == 1) throw std::runtime_error("a motion needs \"frames\", here or on a part around it");
    const bool named = motion.is_string() || motion.contains("kind");
    const json keyed = named ? script_.call("motion", {motion, frames, {body.size.x, body.size.y}}) : motion;
    const Vec2 pivot = keyed.contains("pivot") ? point(keyed["pivot"]) : Vec2{};
    const json keys = keyList(keyed.at("keys"), frames);
    // A pose in the key list holds its scale at 2 and 3, so this asks whether any key mirrors the
    // body along that axis.
    const auto turned = [&](int axis) {
        return std::ranges::any_of(keys, [&](const json& key) { return key[1][2 + axis].get<float>() < 0; });
    };

    std::vector<Node> inside = std::move(body.nodes), beside;
    // Mirrored along one axis the body shows its back; mirrored along both counts as a half turn
    // in the plane, which still shows the face.
    if (turned(0) != turned(1)) {
        // What is fitted to a lid rises off it and goes as the lid lifts, rather than squash upside down.
        if (turned(1) && body.own > 0 && inside.size() > body.own) {
            // With keys from frame 1 to 9 the fitted parts are gone by frame 5, having risen by
            // 0.4 of the body's height.
            const int first = keys.front()[0], last = keys.back()[0];
            const json rise = {{std::to_string(first), json::object()},
                               {std::to_string(first + std::max(1, (last - first) / 2)),
                                {{"move", {0, -body.size.y * 0.4f}}, {"opacity", 0}}}};
            beside.push_back({.traits = {{"keys", keyList(rise, frames)}, {"pivot", {0, 0}}},
                              .children = {std::make_move_iterator(inside.begin() + body.own),
                                           std::make_move_iterator(inside.end())}});
            inside.resize(body.own);
        }
        inside = twoSided(std::move(inside), back, body.size);
    }
    body.nodes = {
        Node{.traits = {{"keys", keys}, {"pivot", {pivot.x, pivot.y}}}, .children = std::move(inside)}};
    // A motion's mask stays where the part lies, and does not move with it.
    if (keyed.contains("mask"))
        body.nodes = {
            Node{.traits = {{"mask", toJson(rectangle(keyed["mask"]))}}, .children = std::move(body.nodes)}};
    std::ranges::move(beside, std::back_inserter(body.nodes));
    // All nodes now count as the body's own, so a further motion carries them together and lifts
    // nothing off again.
    body.own = body.nodes.size();
}

// Past edge-on a door or lid shows its back: its outline in a plain colour, never its face mirrored.
std::vector<Node> Builder::twoSided(std::vector<Node> face, const json& back, Vec2 size) {
    std::vector<Node> drawings;
    std::ranges::copy_if(face, std::back_inserter(drawings), &Node::isDrawing);
    if (drawings.empty()) return face;
    const Node whole = joined(drawings);
    Node plain{.where = whole.where,
               .svg = script_.call("finish",
                                   {whole.svg, "back", back.is_null() ? json(true) : back, {size.x, size.y}}),
               .extent = whole.extent};
    std::vector<Node> sides;
    sides.push_back({.where = whole.where, .traits = {{"side", "front"}}, .children = std::move(face)});
    sides.push_back({.where = whole.where, .traits = {{"side", "back"}}, .children = {std::move(plain)}});
    return sides;
}

// Fields are taken in a fixed order, the body last, because takeBody() may pass all that is left
// to the drawing script. A field that is not meant for the script has to be taken before that.
Node Builder::make(Fields fields, Setting setting) {
    Node node{.where = fields.where(), .traits = takeTraits(fields, setting)};
    // A part with its own frames starts a new timeline: what it holds, and its own motions, follow
    // that instead of the one around it.
    if (node.frames() > 1) {
        setting.frames = node.frames();
        setting.scope = script_.nested(setting.scope, {{"frames", node.frames()}});
    }
    node.sharpness = fields.take("sharpness", 1.f);

    json motions = fields.take("motion");
    if (!motions.is_array())
        motions = motions.is_null() || motions == false ? json::array() : json::array({motions});
    // Keys written on the part itself come last in the list, and so wrap around the other motions.
    if (fields.has("keys")) {
        const Vec2 pivot = fields.takePoint("pivot").value_or(Vec2{});
        motions.push_back({{"keys", fields.take("keys")}, {"pivot", {pivot.x, pivot.y}}});
    }

    const bool isCopy = fields.has("copy");
    const auto foot = fields.takePoint("foot");
    Pose& pose = node.pose;
    pose.position =
        foot.value_or(fields.takePoint("at").value_or(Vec2{})) + fields.takePoint("_shift").value_or(Vec2{});
    if (!isCopy) pose.scale = fields.takePoint("scale").value_or(pose.scale);
    if (fields.take("flip", false)) pose.scale.x *= -1;
    pose.rotation = fields.take("rotate", 0.f);
    pose.opacity = fields.take("opacity", 1.f);

    json finishes = json::array();
    // The order of this list, not that of the staging, is the order in which finishes are applied.
    for (const char* name : {"hue", "tint", "contour", "socket", "soften", "outline", "glow", "shadow"}) {
        if (const json value = fields.take(name); !value.is_null() && value != false)
            finishes.push_back({name, value});
    }
    const bool grounded = fields.take("ground", foot && !isCopy && motions.empty());
    // The colour of the back of a door or lid, if not its own.
    const json back = fields.has("back") ? fields.take("back") : fields.peek("color");

    Body body = isCopy ? takeCopy(fields, setting, foot.has_value()) : takeBody(fields, setting, finishes);
    fields.expectNoMore();
    // Puts the base, not the centre, at the foot: a base of 50 at scale 2 moves the centre up by
    // 100.
    if (foot) pose.position.y -= body.base * pose.scale.y;
    for (const json& motion : motions) animate(body, motion, setting.frames, back);
    // Added after the motions and at the front of the list, so the shadow stays still and is
    // painted beneath the body.
    if (grounded) {
        const Node shadow{
            .where = node.where,
            .svg = script_.call("finish", {"", "ground", body.base, {body.size.x, body.size.y}}),
            .extent = Rect::around({}, body.size)};
        body.nodes.insert(body.nodes.begin(), shadow);
    }

    // A plain still part needs no node of its own: its pose goes into the SVG and the result is a
    // drawing again, which the part around it can merge, resize or finish. Traits or a sharpness
    // would be lost that way, so they keep the node.
    if (node.traits.empty() && node.sharpness == 1 && !body.nodes.empty() && allDrawings(body.nodes)) {
        const Node whole = joined(body.nodes);
        return {.where = node.where,
                .svg = placed(whole.svg, pose.transform(), pose.opacity),
                .extent = pose.transform()(whole.extent)};
    }
    node.children = std::move(body.nodes);
    return node;
}

}  // namespace cook
