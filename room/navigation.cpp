/*
 * Wires the movement buttons to whatever effect the current scene gives each of them, and lets the
 * close button find its way back through flags. Entering a scene decides which buttons show and
 * may record a wall in the `hit` flags; closing reads those flags to pick the scene to go to.
 * `setUp` has to run before `enter`, which uses the close button it finds.
 */
#include "room/navigation.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;
using stage::Event;

void Navigation::setUp() {
    for (const auto& [name, way] :
         {std::pair{"leftbtn", &Scene::left}, {"rightbtn", &Scene::right}, {"downbtn", &Scene::down}}) {
        Clip* clip = room_.clip().find(name);
        if (!clip) continue;
        buttons_.push_back({clip, way});
        clip->on(Event::Tap, [this, way = way] {
            room_.sound().click();
            // Looked up at the tap, so one handler serves whichever scene is then shown.
            if (const auto& effect = room_.scene().*way) (*effect)({room_});
        });
    }
    closeButton_ =
        &room_.clip()[room_.level().layout.style == RoomLayout::Style::Named ? "clsbtn" : "closebtn"];
    closeButton_->on(Event::Tap, [this] { close(); });
}

void Navigation::enter(const Scene& scene) {
    for (const Button& button : buttons_) button.clip->setVisible((scene.*button.way).has_value());
    closeButton_->setVisible(!scene.isWall);

    const Level& level = room_.level();
    // Numbered rooms record on entering a wall, the others on entering a scene that is not one.
    const bool keepsFlags = scene.isWall == (level.layout.style == RoomLayout::Style::Numbered);
    const int own = keepsFlags ? level.wallOf(scene) : 0;
    // With four walls and `own` 3, flag 3 is set and 4, 2 and 1 are cleared. An `own` of 0 skips
    // the loop, so the wall recorded earlier stays.
    for (int wall = own ? level.wallCount() : 0; wall >= 1; --wall) room_.flags().set(hit(wall), wall == own);
}

std::vector<std::string> Navigation::leadsTo(const Clip& clip) const {
    std::vector<std::string> scenes;
    if (&clip == closeButton_) {
        if (const int wall = wallBehind()) scenes.push_back((Path("img") + wall).text);
    }
    for (const Button& button : buttons_) {
        const auto& effect = room_.scene().*button.way;
        if (button.clip != &clip || !effect) continue;
        for (const Mention& named : effect->mentions()) {
            if (named.kind == Mention::Kind::Scene) scenes.push_back(named.path.text);
            // A button that starts a walk leads where the walk ends.
            if (named.kind != Mention::Kind::Clip) continue;
            for (const Scene::Exit& exit : room_.scene().exits) {
                if (exit.clip == named.path.lastName()) scenes.push_back(exit.scene);
            }
        }
    }
    return scenes;
}

int Navigation::wallBehind() const {
    // If several flags are set, the lowest wall wins.
    for (int wall = 1; wall <= room_.level().wallCount(); ++wall) {
        if (room_.flags()[hit(wall)]) return wall;
    }
    return 0;
}

void Navigation::close() {
    room_.sound().click();
    if (const int wall = wallBehind()) room_.goTo(Path("img") + wall);
}

}  // namespace room
