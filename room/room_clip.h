#pragma once

#include "room/inventory.h"
#include "room/navigation.h"
#include "room/room_sound.h"
#include "stage/foresight.h"
#include "stage/stage.h"

namespace room {

/// A room in play: the clip whose labelled frames are the scenes, and the state that outlasts them.
class RoomClip {
public:
    RoomClip(stage::Clip& clip, LevelRoot& root, const Level& level, const Surroundings& surroundings);
    ~RoomClip();
    RoomClip(const RoomClip&) = delete;
    RoomClip& operator=(const RoomClip&) = delete;

    stage::Clip& clip() { return clip_; }
    stage::Clip& levelRoot() { return root_.clip(); }
    const Level& level() const { return level_; }
    const Surroundings& surroundings() const { return surroundings_; }
    Flags& flags() { return flags_; }
    Inventory& inventory() { return inventory_; }
    RoomSound& sound() { return sound_; }

    /// The rules of the scene shown.
    const Scene& scene() const;
    const std::string& sceneLabel() const { return scene().label.text; }
    void goTo(const Path& scene);
    bool takesInput() const { return clip_.inputOn(); }
    /// Switches the room's input, or the level's; locking sends the wall's transitions back to their start.
    void setInput(bool on, bool levelWide = false);
    /// How the scenes and their copies stood when last shown.
    const stage::LastSeen& lastSeen() const { return seen_; }
    /// Whether that wall copy on the scene shown really gives its items.
    bool givesFrom(const stage::Clip& copy) const;

    /// Rules and staging disagree. The game goes on as well as it can; the playtest driver fails.
    void reportFault(std::string fault);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void initialise();
    void enterScene();
    /// Tells the stage what the scenes one tap away show, those that a press on `pressed` leads to first.
    void foresee(const stage::Clip* pressed);
    /// The pictures of these scenes one tap away; `pressLeads` if the first is where a press leads. Their
    /// rows may find the flags as they stand or as one of the `ways` there leaves them.
    stage::Foreseen picturesOf(const std::vector<std::string>& scenes, const std::vector<Flags>& ways,
                               const std::string& pressedPath, bool pressLeads);
    /// The wall copies on the scene shown, inner ones first.
    std::vector<stage::Clip*> copiesShown();
    void rewatch();
    void wire(stage::Clip& made);
    const Scene* original(const stage::Clip& copy) const;
    /// Notes the frames of the wall's own clips as the player leaves it.
    void rememberWall();
    /// What stepped one frame on while the player was away glides there as the wall comes back.
    void glideWhatChanged();

    stage::Clip& clip_;
    LevelRoot& root_;
    const Level& level_;
    const Surroundings& surroundings_;
    std::map<int, const Scene*> scenesByFrame_;
    std::string wallShown_;                                         ///< The wall shown last.
    std::map<std::string, std::map<std::string, int>> wallFrames_;  ///< By wall, then by path.
    stage::LastSeen seen_;  ///< What the scenes showed, for foreseeing what they will.
    Flags flags_;
    Inventory inventory_{*this};
    Navigation navigation_{*this};
    RoomSound sound_;
    std::vector<std::string> faults_;
    bool rewatching_ = false;
    /// What the stage's press watcher holds on to, so that it outlives no room.
    std::shared_ptr<RoomClip*> self_ = std::make_shared<RoomClip*>(this);
};

}  // namespace room
