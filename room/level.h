#pragma once

#include <set>

#include "room/hotspot.h"
#include "room/item_counter.h"
#include "room/scene.h"

namespace room {

/// What holds for a whole room. The defaults are level 1's.
struct RoomLayout {
    enum class Style {
        Numbered,  ///< `closebtn` leads to the wall shown last.
        Named,     ///< `clsbtn` leads to the wall that the close-up belongs to.
    };

    Style style = Style::Numbered;
    std::string startWall = "img1";
    bool clickSound = true;  ///< On the arrows, the down button and the close button.
    bool pickUpSound = true;
    bool resumeWithMusic = true;
    bool musicAtEntry = false;
    std::vector<ItemCounter> counters;
};

/// Where a wall's button leads: a scene, or whatever an effect does instead.
struct Way {
    Way() = default;
    Way(const char* scene, Here here = Here::current()) : effect(goTo({scene, here})) {}
    Way(Effect instead) : effect(std::move(instead)) {}

    std::optional<Effect> effect;
};

/// A wall shows the buttons that lead somewhere.
struct Ways {
    Way left, right, down;
};

/// For Level::closeUp(): the inventory items whose tap opens it.
struct Viewing {
    Sides items;
    /// The close-up lays them out to be looked at, so the tray leaves them out while it shows.
    bool setsOut = false;
};

/// A room's description. It never changes once written; a RoomClip plays it.
class Level {
public:
    explicit Level(RoomLayout roomLayout = {}) : layout(std::move(roomLayout)) {}

    Scene& wall(Path label, Ways ways = {});
    Scene& closeUp(Path label, Hotspot openedBy);
    Scene& closeUp(Path label, Viewing openedBy);
    /// A close-up that nothing opens directly. `belongsTo` matters in a named-item room.
    Scene& closeUp(Path label, std::string belongsTo = {});
    /// The close-up `img<number>`, which `click<number>` on that wall opens.
    Scene& nearer(Path wall, int number) {
        return closeUp(Path("img", wall.where) + number, from(wall, number));
    }
    /// Any scene, declared yet or not.
    Scene& scene(Path label);
    /// The rules of what outlasts scenes, and drops that apply on every scene. Its rows run at start-up.
    Scene& anywhere() { return anywhere_; }

    const Scene& anywhere() const { return anywhere_; }
    const std::map<std::string, Scene, std::less<>>& scenes() const { return scenes_; }
    int wallCount() const;
    /// The number of the wall that a scene is, or belongs to; 0 for none.
    int wallOf(const Scene& scene) const;
    std::map<std::string, std::vector<int>> codes() const;
    /// The names of the flags that some rule sets.
    std::set<std::string> flagsSet() const;

    RoomLayout layout;

private:
    std::map<std::string, Scene, std::less<>> scenes_;
    Scene anywhere_;
};

}  // namespace room
