#pragma once

#include "room/clips/timing.h"
#include "room/item.h"

namespace room {

/// What starts a stage of a machine, and the flag that is set as it starts.
struct Trigger {
    enum class Kind { Drop, Tap, InnerControl };

    /// The item goes on that clip, not on the machine.
    Trigger onto(Path target) const;
    /// Besides the stage before.
    Trigger needs(When test) const;
    /// The item stays in the tray.
    Trigger kept() const;
    /// It plays its stage again, although its flag is set.
    Trigger repeatable() const;
    /// More that it does, such as counting down.
    Trigger then(Effects more) const;

    Kind kind;
    Flag flag;
    Path clip;
    std::vector<int> items;
    When condition;
    Effects effects;
    bool spends = true, repeats = false;
};

Trigger byDrop(Sides item, Flag flag);
/// One control may serve several stages; a tap starts one at most.
Trigger byTap(Path control, Flag flag);
/// A control inside the machine, which wakes when the stage before has come to its end.
Trigger byInnerControl(Path control, Flag flag);

/// One stretch of a machine's frames.
struct MachineStage {
    enum class Form {
        Plays,    ///< From `from` to its end. A stage of one frame only rests there.
        Appears,  ///< The machine is hidden until this stage, which only shows it.
        Rewinds,  ///< At its end it goes back to `from`, and rests there.
    };
    enum class Restored { Everywhere, NotInCopies, Never };

    /// With several, each plays the stage, and the next stage waits for them all.
    std::vector<Trigger> startedBy;
    /// `locked(end)` locks from the stage's first frame.
    Timing timing = twoFrames();
    int from = 0;  ///< If not the frame after the end of the stage before.
    Form form = Form::Plays;
    Restored restored = Restored::Everywhere;

    // At its end:
    Items offers;
    Effects atEnd;
    Path leadsTo;  ///< The room moves there; such a stage is never restored.
    Path through;  ///< With `leadsTo`: it waits for a tap on this hotspot inside the machine.
};

/// A clip that is played stage by stage, and rests in between: a fire first laid and then lit.
struct MultiStageMachine {
    Path clip;
    std::vector<MachineStage> stages;

    void addTo(Scene& scene) const;
};

}  // namespace room
