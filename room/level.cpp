/*
 * Gathers a room's scenes by label and answers questions about them as a whole. The declaring
 * methods go through scene(), which creates an entry on first use, so scenes can refer to one
 * another in any order. Given a hotspot or tray items, closeUp() also adds the tap that opens the
 * scene.
 */
#include "room/level.h"

namespace room {

Scene& Level::scene(Path label) {
    // A map's references stay valid as entries are added, so a caller may keep this one while
    // declaring more scenes.
    Scene& found = scenes_[label.text];
    if (found.label.empty()) found.label = std::move(label);
    return found;
}

Scene& Level::wall(Path label, Ways ways) {
    Scene& wall = scene(std::move(label));
    wall.isWall = true;
    // A way with no effect clears its button, even one set by an earlier call for the same wall.
    for (const auto& [way, button, name] : {std::tuple{&ways.left, &wall.left, "leftbtn"},
                                            {&ways.right, &wall.right, "rightbtn"},
                                            {&ways.down, &wall.down, "downbtn"}}) {
        *button = way->effect;
        if (way->effect) wall.mention(way->effect->mentions()).mention({{{name, wall.label.where}}});
    }
    return wall;
}

Scene& Level::closeUp(Path label, std::string belongsTo) {
    Scene& closeUp = scene(std::move(label));
    // The first owner named is kept when several things open the same close-up.
    if (closeUp.wall.empty()) closeUp.wall = std::move(belongsTo);
    return closeUp;
}

Scene& Level::closeUp(Path label, Hotspot openedBy) {
    openedBy.to_ = label;
    scene(openedBy.host_).add(openedBy);
    return closeUp(std::move(label), openedBy.host_.text);
}

Scene& Level::closeUp(Path label, Viewing openedBy) {
    for (const int number : openedBy.items) anywhere_.onTap(side(number, label.where), {goTo(label)});
    Scene& viewed = closeUp(std::move(label));
    if (openedBy.setsOut)
        viewed.setOut.insert(viewed.setOut.end(), openedBy.items.begin(), openedBy.items.end());
    return viewed;
}

int Level::wallCount() const {
    return static_cast<int>(
        std::ranges::count_if(scenes_, [](const auto& entry) { return entry.second.isWall; }));
}

int Level::wallOf(const Scene& scene) const {
    // A wall's label needs a number after "img", or stoi throws. A close-up follows its owners up
    // to the wall: one that belongs to "img3" gives 3.
    if (scene.isWall) return std::stoi(scene.label.text.substr(std::string_view("img").size()));
    const auto host = scenes_.find(scene.wall);
    return host == scenes_.end() ? 0 : wallOf(host->second);
}

std::map<std::string, std::vector<int>> Level::codes() const {
    auto all = anywhere_.codes;
    // An entry already there is kept, so a code in anywhere_ wins over a scene's code of the same
    // name.
    for (const auto& [label, scene] : scenes_) all.insert(scene.codes.begin(), scene.codes.end());
    return all;
}

std::set<std::string> Level::flagsSet() const {
    std::set<std::string> names;
    const auto gather = [&](const Scene& scene) {
        for (const Mention& mention : scene.mentions) {
            if (mention.kind == Mention::Kind::Flag) names.insert(mention.path.text);
        }
    };
    gather(anywhere_);
    for (const auto& [label, scene] : scenes_) gather(scene);
    return names;
}

}  // namespace room
