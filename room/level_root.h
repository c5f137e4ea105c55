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
    /// The player has silenced the shell's music, so a room's music does not start by itself either.
    bool musicMuted = false;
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
    stage::Clip& clip() const { return clip_; }

    /// The whole level's input, the room's tray and buttons included. It is a switch of its own, apart from
    /// the room's: a lock of the level holds however often the room's animations lock and release the room
    /// meanwhile, and ends only when the level's input is switched on again.
    void setInput(bool on) { clip_.setInput(on); }
    bool takesInput() const { return clip_.inputOn(); }

private:
    void onAdded();

    stage::Clip& clip_;
    const Level& level_;
    Surroundings surroundings_;
    std::unique_ptr<RoomClip> room_;
};

}  // namespace room
