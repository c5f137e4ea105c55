#pragma once

#include "room/context.h"

namespace room {

class Effect;
using Effects = std::vector<Effect>;

/// One thing that a rule does. It also knows what it leaves behind in the picture, so that a step is
/// written once and the scene's rebuild and the wall copy follow from it.
class Effect {
public:
    using Run = std::function<void(const Context&)>;

    /// Changes only how the scene looks, so it runs in wall copies too.
    static Effect onPicture(Run run, std::vector<Mention> mentions = {});
    /// Changes the room itself, so wall copies skip it.
    static Effect onRoom(Run run, std::vector<Mention> mentions = {});

    void operator()(const Context& context) const;

    /// Says what a later entry of the scene does in its place, once the step is done and before it is.
    Effect restoredBy(Effects done, Effects notYet = {}) const;
    /// A later entry shows nothing of it.
    Effect once() const { return restoredBy({}); }
    /// A later entry finds the played clip on this frame, and not on its last.
    Effect restsAt(int frame) const;

    const Effects& whenDone() const { return whenDone_; }
    const Effects& beforeDone() const { return beforeDone_; }
    const std::vector<Mention>& mentions() const { return mentions_; }

private:
    Run run_;
    bool inCopies_ = false;
    std::vector<Mention> mentions_;
    Effects whenDone_, beforeDone_;
};

void run(const Effects& effects, const Context& context);
Effects operator+(Effects first, const Effects& second);
Effects whenDone(const Effects& effects);
Effects beforeDone(const Effects& effects);
std::vector<Mention> mentionsOf(const Effects& effects);

/// The path of the clip that a tap or frame action is on. Defined once, so that no file of rules needs code
/// of its own at start to make it.
extern const Path itself;

// The picture
Effect send(Path clip, int frame);
/// A clip of two frames is sent to the second.
Effect play(Path clip, int from = 2);
Effect step(Path clip);
Effect stop();
/// What a step shows is hidden until that step is done.
Effect show(Path clip);
Effect hide(Path clip);
Effect show(Path prefix, int first, int last);
Effect hide(Path prefix, int first, int last);
/// Bounces the clip to draw the eye: an empty place that answers a tap by showing the outline it waits for.
Effect nudge(Path clip);
/// Shakes the clip from side to side: a lock that will not give, not yet.
Effect shake(Path clip);
/// A picture inside a hotspot takes the taps that land on it, and passes them on to the hotspot.
Effect passTapsOn(Path clip);
/// Whether all that the clip does with a tap is pass it on, so that it is part of the hotspot around it.
bool passesTapsOn(const stage::Clip& clip);
/// The clip stops taking taps of its own, so that what it moved off takes them; what lies in it still does.
Effect letTapsThrough(Path clip);
/// Sends `prefix1`, `prefix2`, ... to these frames.
Effect sendEach(Path prefix, std::vector<int> frames);

// The room
Effect set(Flag flag);
/// Puts `side<number>` into the tray.
Effect give(int number, Here here = Here::current());
/// Takes `side<number>` out of the tray.
Effect spend(int number, Here here = Here::current());
Effect goTo(Path scene);
Effect lockInput();
Effect releaseInput();
/// The input switch of the LevelRoot, which is apart from the room's.
Effect lockLevel();
Effect releaseLevel();
Effect playSound(std::string name);
Effect stopAllSounds();
Effect endLevel();

Effect when(When test, Effects then, Effects otherwise = {});
Effect all(Effects effects);

}  // namespace room
