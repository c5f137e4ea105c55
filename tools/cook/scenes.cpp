#include "tools/cook/scenes.h"

#include <fmt/format.h>

namespace cook {

using namespace stage;

namespace {

constexpr int kStartFrame = 5, kEndFrame = 10, kFramesPerWall = 5;
constexpr float kUsualBlur = 4.5f;
constexpr const char* kGround = R"(<rect x="-9" y="-9" width="818" height="498" fill="#2a1d18"/>)";

// Items, and small named clips that never change, which are mostly placed parts. Drop targets stay.
bool comesAndGoes(const Node& node) {
    constexpr float kLargestItem = 200;
    if (node.name().starts_with("itm")) return true;
    const auto isSmallDrawing = [](const Node& child) {
        return child.isDrawing() && std::max(child.extent.w, child.extent.h) < kLargestItem;
    };
    return !node.name().empty() && node.frames() == 1 && !node.traits.contains("cover") &&
           !node.traits.contains("area") && std::ranges::all_of(node.children, isSmallDrawing);
}

// How a scene first looks, without the copy of `leftOut` and without what comes and goes.
std::string still(const Node& node, const std::string& leftOut) {
    if (node.isDrawing()) return node.svg;
    if (!node.showsAtFirst() || node.traits.value("copyOf", "?") == leftOut) return {};
    if (comesAndGoes(node)) return {};
    std::string svg;
    for (const Node& child : node.children) svg += still(child, leftOut);
    return placed(svg, node.firstTransform(), node.firstOpacity());
}

std::optional<Transform> findCopy(const Node& node, const std::string& label) {
    if (node.traits.value("copyOf", "") == label) return node.firstTransform();
    for (const Node& child : node.children) {
        if (const auto found = findCopy(child, label)) return node.firstTransform() * *found;
    }
    return std::nullopt;
}

// A close-up near the edge of its wall looks past it; there the wall continues as its mirror image.
std::string continued(const std::string& wall, Rect seen) {
    const std::string id = "wall" + contentHash(wall);
    std::string svg = fmt::format(R"(<defs><g id="{}">{}</g></defs>)", id, wall);
    for (const int row : {-1, 1, 0}) {
        for (const int column : {-1, 1, 0}) {
            const Transform mirror{column ? -1.f : 1.f, 0, 0, row ? -1.f : 1.f,
                                   column > 0         ? 2 * kStageRect.w - 1
                                   : column<0, row> 0 ? 2 * kStageRect.h - 1
                                                      : row < 0};
            if (mirror(kStageRect).overlaps(seen))
                svg += placed(fmt::format(R"(<use href="#{}"/>)", id), mirror);
        }
    }
    return svg;
}

Node softBackdrop(const std::string& wall, const Transform& toWall, float blur) {
    const Rect region = kStageRect.grown(3 * blur + 4);
    const std::string id = fmt::format("soft{}", blur * 100);
    std::string svg = placed(continued(wall, toWall(region)), toWall.inverse());
    if (blur > 0) {
        svg = fmt::format(
            R"svg(<filter id="{0}" filterUnits="userSpaceOnUse" x="{1}" y="{1}" width="{2}" height="{3}" )svg"
            R"svg(color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{4}"/></filter>)svg"
            R"svg(<g filter="url(#{0})">{5}</g>)svg",
            id, region.x, region.w, region.h, blur, svg);
    }
    const Node drawing{.svg = kGround + svg, .extent = kStageRect};
    return {.children = {drawing}, .sharpness = std::clamp(1.2f / std::max(blur, 0.1f), 0.25f, 1.f)};
}

// One clear pixel would cost a scene's own backdrop the format that is quickest to decode.
Node grounded(Node scene) {
    if (!scene.children.empty() && scene.children.front().isDrawing()) {
        scene.children.insert(scene.children.begin(), Node{.svg = kGround, .extent = kStageRect});
    }
    return scene;
}

class Assembler {
public:
    Assembler(const json& staging, Builder& builder)
        : builder_(builder), walls_(staging["room"].value("walls", 0)) {
        if (walls_ < 1)
            throw Mistake(staging["room"].value(kWhere, "room"),
                          "the room must say how many \"walls\" it has");
        for (const auto& [label, parts] : staging["scenes"].items()) {
            const json scene = builder.scene(label);
            const int number = label.starts_with("img") ? std::atoi(label.c_str() + 3) : 0;
            if (number < 1) throw Mistake(scene[kWhere], "a scene is called img and a number");
            scenes_[number] = {
                label, scene, {.where = scene[kWhere], .children = builder.build(scene["parts"], {})}};
        }
    }

    Node room() {
        Node room{.traits = {{"labels", json::object()}}};
        int frame = 0;
        for (auto& [number, scene] : scenes_) addBackdrop(number);
        for (auto& [number, scene] : scenes_) {
            frame = number <= walls_ ? number * kFramesPerWall
                                     : std::max(frame + 1, (walls_ + 1) * kFramesPerWall);
            room.traits["labels"][scene.label] = room.traits["frames"] = frame;
            room.children.push_back(grounded(scene.node));
            room.children.back().traits["on"] = {frame, frame};
        }
        std::ranges::move(builder_.build("room-fittings", {}), std::back_inserter(room.children));
        return room;
    }

    Node preview(int wall) { return {.svg = still(scenes_.at(wall).node, ""), .extent = kStageRect}; }

private:
    struct Scene {
        std::string label;
        json settings;
        Node node;
        bool backed = false;
    };

    void addBackdrop(int number) {
        Scene& scene = scenes_.at(number);
        if (std::exchange(scene.backed, true) || number <= walls_) return;
        try {
            Fields settings(scene.settings);
            settings.take("parts");
            settings.take("foot");
            const float blur = settings.take("blur", kUsualBlur);
            const json behind = settings.take("behind");
            settings.expectNoMore();
            if (behind == false) return;
            const auto [host, toHost] = behind.is_null() ? hostOf(scene.label) : chosenHost(Fields(behind));
            addBackdrop(host);
            const Node backdrop = softBackdrop(still(scenes_.at(host).node, scene.label), toHost, blur);
            scene.node.children.insert(scene.node.children.begin(), backdrop);
        } catch (const Mistake&) {
            throw;
        } catch (const std::exception& error) {
            throw Mistake(scene.node.where, error.what());
        }
    }

    std::pair<int, Transform> hostOf(const std::string& label) const {
        for (const auto& [number, scene] : scenes_) {
            if (const auto toHost = findCopy(scene.node, label)) return {number, *toHost};
        }
        throw std::runtime_error(
            fmt::format("no scene holds a copy of {}, so it must say what is \"behind\" it", label));
    }

    static std::pair<int, Transform> chosenHost(Fields behind) {
        const int host = std::stoi(behind.take<std::string>("scene", "img1").substr(3));
        const float scale = behind.take("scale", 0.5f);
        const Vec2 middle{400, 207}, at = behind.takePoint("at").value_or(middle);
        behind.expectNoMore();
        return {host, Pose{at - middle * scale, {scale, scale}}.transform()};
    }

    Builder& builder_;
    int walls_;
    std::map<int, Scene> scenes_;
};

}  // namespace

RoomNodes buildRoom(const json& staging, Builder& builder) {
    Assembler assembler(staging, builder);
    Node room = assembler.room();
    room.traits["on"] = {kStartFrame, kEndFrame};
    const json timeline = {{"frames", kEndFrame}, {"labels", {{"start", kStartFrame}, {"gover", kEndFrame}}}};
    // Apart, since GCC 12 destroys a nested aggregate twice if a later initialiser throws.
    Node preview = assembler.preview(staging["room"].value("preview", 1));
    // What a level places on its own timeline, beside the room, which stays the first child. No rule
    // reaches these parts.
    std::vector<Node> children{std::move(room)};
    std::ranges::move(builder.build(staging["room"].value("timeline", json::array()), {}),
                      std::back_inserter(children));
    return {{.traits = timeline, .children = std::move(children)}, std::move(preview)};
}

}  // namespace cook
