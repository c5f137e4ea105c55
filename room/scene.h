#pragma once

#include <optional>

#include "room/drop.h"

namespace room {

/// How the playtest driver's solver works one puzzle.
struct Solution {
    When due;                  ///< It can be solved now, and has not been.
    std::vector<Path> pieces;  ///< Not to be tapped at random.
    /// The clip to tap next; null if it cannot be solved on this visit.
    std::function<stage::Clip*(const Context&)> nextTap;
};

/// A clip that lies over the scenes on every frame but its first.
struct Overlay {
    Path clip;
    std::vector<Path> closeButtons;
    Effects shut;

    /// Null while it is shut.
    stage::Clip* openIn(const Context& context) const;
};

/// The rules of one wall or close-up. Everything that add() takes is written in terms of the rest.
class Scene {
public:
    /// Takes anything with an `addTo(Scene&)`: items, hotspots, drops, puzzles, the clip families.
    template <class Element>
    Scene& add(const Element& element) {
        element.addTo(*this);
        return *this;
    }

    /// A row of the rebuild: on every entry, here and in the wall copy, in the order written.
    Scene& rebuild(When test, Effects effects);
    /// The rows that show a step as done, from the effects of the step itself.
    Scene& restore(When done, const Effects& effects);
    /// Before every row.
    Scene& first(Effects effects);
    /// After every row.
    Scene& last(Effects effects);
    /// After the last rows, and again whenever a flag changes while the scene is shown.
    Scene& watch(Effects effects);

    Scene& onTap(Path clip, Effects effects);
    Scene& onFrame(Path clip, int frame, Effects effects);
    /// The general form: `wire` runs whenever that clip is made, before any row, in wall copies too.
    Scene& onMade(Path clip, std::function<void(const Context&)> wire);
    Scene& onDrop(DropRule rule);

    /// The copy of that close-up on this scene really gives its items.
    Scene& givesFromCopy(Path closeUp);
    /// Named clips that no rule touches.
    Scene& scenery(const std::vector<Path>& clips);
    Scene& solvedBy(Solution solution);
    /// Lets the staging draw clues from a puzzle's answer, as `code.<name>`.
    Scene& code(std::string name, std::vector<int> answer);
    Scene& mention(const std::vector<Mention>& more);
    /// Notes the scenes that a tap on `clip` running `effects` may lead to, for `exits`.
    Scene& leadsBy(const Path& clip, const Effects& effects);
    /// Takes over all of `inner` but its rows, and returns the effect that runs those.
    Effect adopt(const Scene& inner);

    /// Runs the rows.
    void enter(const Context& context) const;
    /// Runs what watches the flags.
    void rewatch(const Context& context) const;
    /// Wires a clip that has just been made, if the rules name it.
    void wire(const Context& context, stage::Clip& made) const;

    Path label;
    bool isWall = false;
    std::string wall;  ///< For a close-up: the scene it is opened from.
    std::optional<Effect> left, right, down;
    /// The wall's transitions, which a lock of the room sends back to their start.
    std::vector<Path> passages;
    std::vector<DropRule> drops;
    std::vector<Solution> solutions;
    std::vector<Overlay> overlays;
    std::vector<std::string> givingCopies;
    /// The tray items that this close-up sets out to be looked at; the tray shows them again once it is left.
    std::vector<int> setOut;
    std::map<std::string, std::vector<int>> codes;
    std::vector<Mention> mentions;
    /// Those of the rows, which run on every entry.
    std::vector<Mention> rowMentions;
    /// A tap that may change the scene: the last name of its clip, the scene it may lead to, and when.
    struct Exit {
        std::string clip, scene;
        When holds;
        std::vector<Mention> sets;  ///< The flags that the way there sets, which the scene's rows find set.
    };
    std::vector<Exit> exits;

private:
    struct Wiring {
        Path clip;
        std::function<void(const Context&)> wire;
    };

    Effects first_, rows_, last_, watch_;
    std::multimap<std::string, Wiring> wirings_;  ///< By the last name of the path.
};

/// Adds to a clip's handler, behind what it already does.
void listen(stage::Clip& clip, stage::Event event, stage::Action action);

}  // namespace room
