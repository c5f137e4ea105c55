/*
 * Builds a level's timeline with the room on it, one scene to a frame, and a still preview of one
 * wall. The assembler first builds the nodes of all scenes, then gives close-ups their backdrops,
 * and only then lays the scenes out, because a backdrop is made from another scene's finished
 * node. Scenes are kept by number, and those numbered up to the count of walls are walls; the rest
 * are close-ups. A close-up that does not say what is behind it gets the first scene found to hold
 * its copy.
 */
#include "tools/cook/scenes.h"

#include "tools/cook/backdrop.h"

#include <fmt/format.h>

namespace cook {

using namespace stage;

namespace {

constexpr int kStartFrame = 5, kEndFrame = 10, kFramesPerWall = 5;
constexpr float kUsualBlur = 4.5f;
constexpr const char* kGround = R"(<rect x="-9" y="-9" width="818" height="498" fill="#2a1d18"/>)";

// Where a scene shows the copy of a close-up, leaving out the walls it shows behind its own close-ups.
std::optional<Transform> findCopy(const Node& node, const std::string& label) {
    // Skipping backdrops matters because they are copies of other scenes, and a copy found inside
    // one would give the wrong host.
    if (node.traits.value("backdrop", false)) return std::nullopt;
    if (node.traits.value("copyOf", "") == label) return node.firstTransform();
    for (const Node& child : node.children) {
        // Each level adds its own transform on the way back up, so the result maps the close-up's
        // copy into the coordinates outside the scene's node.
        if (const auto found = findCopy(child, label)) return node.firstTransform() * *found;
    }
    return std::nullopt;
}

// One clear pixel would cost a scene's own backdrop the format that is quickest to decode.
Node grounded(Node scene) {
    // Neighbouring still drawings are baked as one, so the ground joins a first child that is
    // itself a drawing. In front of any other child it would have nothing there to join.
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
            // "img12" gives 12, while "img" or "imgx" gives 0 and is refused.
            const int number = label.starts_with("img") ? std::atoi(label.c_str() + 3) : 0;
            if (number < 1) throw Mistake(scene[kWhere], "a scene is called img and a number");
            scenes_[number] = {
                label, scene, {.where = scene[kWhere], .children = builder.build(scene["parts"], {})}};
        }
    }

    Node room() {
        Node room{.traits = {{"labels", json::object()}}};
        int frame = 0;
        // A pass of its own, so that backdrops are made from scenes that have no ground added yet.
        for (auto& [number, scene] : scenes_) addBackdrop(number);
        for (auto& [number, scene] : scenes_) {
            // With 4 walls, img1 to img4 land on frames 5, 10, 15 and 20. The first close-up takes
            // max(21, 25) = 25 and the next ones 26, 27 and so on, whatever gaps their numbers
            // have.
            frame = number <= walls_ ? number * kFramesPerWall
                                     : std::max(frame + 1, (walls_ + 1) * kFramesPerWall);
            room.traits["labels"][scene.label] = room.traits["frames"] = frame;
            // Copies the node, since preview() still reads the scene afterwards.
            room.children.push_back(grounded(scene.node));
            room.children.back().traits["on"] = {frame, frame};
        }
        std::ranges::move(builder_.build("room-fittings", {}), std::back_inserter(room.children));
        return room;
    }

    Node preview(int wall) { return {.svg = firstLook(scenes_.at(wall).node), .extent = kStageRect}; }

private:
    struct Scene {
        std::string label;
        json settings;
        Node node;
        bool backed = false;
    };

    void addBackdrop(int number) {
        Scene& scene = scenes_.at(number);
        // The mark is set before the work starts. Two close-ups that name each other would
        // otherwise recurse without end; as it is, the second uses the first as it stands.
        if (std::exchange(scene.backed, true) || number <= walls_) return;
        try {
            Fields settings(scene.settings);
            // Taken only to be dropped: expectNoMore() would otherwise complain of settings that
            // are read elsewhere.
            settings.take("parts");
            settings.take("foot");
            const float blur = settings.take("blur", kUsualBlur);
            const json behind = settings.take("behind");
            settings.expectNoMore();
            // "behind" may be false for no backdrop, absent to search for the host, or a map that
            // names a scene and its framing.
            if (behind == false) return;
            std::vector<Node> backdrops;
            if (behind.is_null()) {
                const auto [host, toHost] = hostOf(scene.label);
                backdrops.push_back(
                    backdropOf(host, {.toWall = toHost, .blur = blur, .leftOut = scene.label}));
            } else {
                Fields chosen(behind);
                const auto host = chosen.take<std::string>("scene", "img1");
                const Transform toWall = framing(chosen);
                // A close-up never shows its own copy behind itself, whichever wall it names.
                const View view{.toWall = toWall, .blur = blur, .leftOut = scene.label};
                // "img3" gives 3. The special name "wall" is left to the loop below.
                if (host != "wall") backdrops.push_back(backdropOf(std::stoi(host.substr(3)), view));
                // Whichever wall the player is on: the room shows that one's.
                for (int wall = 1; host == "wall" && wall <= walls_; ++wall) {
                    backdrops.push_back(backdropOf(wall, view));
                    // All of them start hidden, so none shows until something picks one.
                    backdrops.back().traits["hidden"] = true;
                }
            }
            // First among the children, so that the scene's own parts lie over them.
            scene.node.children.insert(scene.node.children.begin(), backdrops.begin(), backdrops.end());
        } catch (const Mistake&) {
            // A Mistake already says where it arose. Other exceptions, such as at() on a scene
            // number that does not exist, gain this scene's place below.
            throw;
        } catch (const std::exception& error) {
            throw Mistake(scene.node.where, error.what());
        }
    }

    Node backdropOf(int host, View view) {
        // The host may be a close-up too, and needs its own backdrop before it is drawn as one.
        addBackdrop(host);
        const Scene& behind = scenes_.at(host);
        view.wall = behind.label;
        return backdrop(behind.node, view);
    }

    std::pair<int, Transform> hostOf(const std::string& label) const {
        // Goes by rising number, so a wall that holds a copy is chosen before a close-up that
        // does.
        for (const auto& [number, scene] : scenes_) {
            if (const auto toHost = findCopy(scene.node, label)) return {number, *toHost};
        }
        throw std::runtime_error(
            fmt::format("no scene holds a copy of {}, so it must say what is \"behind\" it", label));
    }

    static Transform framing(Fields& behind) {
        const float scale = behind.take("scale", 0.5f);
        const Vec2 middle{400, 207}, at = behind.takePoint("at").value_or(middle);
        behind.expectNoMore();
        // Puts the scaled scene's middle at `at`. By default the position is (400 - 200, 207 -
        // 103.5) = (200, 103.5), which leaves the middle where it was.
        return Pose{at - middle * scale, {scale, scale}}.transform();
    }

    Builder& builder_;
    int walls_;
    std::map<int, Scene> scenes_;
};

}  // namespace

RoomNodes buildRoom(const json& staging, Builder& builder) {
    Assembler assembler(staging, builder);
    // Must come before the preview, which would lack its backdrop if it named a close-up.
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
