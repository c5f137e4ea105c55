#pragma once

#include "stage/audio.h"
#include "stage/content.h"
#include "stage/random.h"
#include "stage/stage.h"

namespace room {

class Level;
class RoomClip;

/// What a level is lent by the app.
struct Surroundings {
    std::shared_ptr<const stage::Content> content;
    stage::Audio& audio;
    stage::Random& random;
    /// Called when the level reaches "gover".
    stage::Action onFinished = [] {};
};

/// A level's outermost timeline: it moves itself to "start", where the room stands, and an exit moves it
/// to "gover". Its label is all that the shell sees of a level.
class LevelRoot {
public:
    /// Brings a level's root clip to life. Call it from the `prepare` of the Clip::add() that attaches the
    /// clip; the LevelRoot then lives as long as the clip does.
    static std::weak_ptr<LevelRoot> attach(stage::Clip& clip, const Level& level, Surroundings surroundings);

    LevelRoot(stage::Clip& clip, const Level& level, Surroundings surroundings);
    ~LevelRoot();

    /// Null before "start" and once the level is unloaded.
    RoomClip* room() const { return clip_.alive() ? room_.get() : nullptr; }

private:
    void onAdded();

    stage::Clip& clip_;
    const Level& level_;
    Surroundings surroundings_;
    std::unique_ptr<RoomClip> room_;
};

}  // namespace room
