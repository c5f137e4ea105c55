#pragma once

#include <map>
#include <set>

#include "stage/clip.h"

namespace stage {

/// How the clips of a timeline stood when last shown: for each named clip, by the scene it belongs to (for
/// one inside a wall copy, the close-up that the copy stands for) and its path there, its frame and whether
/// it showed. A close-up and its copies on a wall share their entries, so what one shows tells what the
/// other will.
class LastSeen {
public:
    struct Look {
        int frame = 1;
        bool visible = true;
        /// Frames it may be on by the next change: where a pending tap or a running play sends it.
        std::vector<int> next;
    };

    /// Notes every named clip inside `timeline` as it stands, those of its own under `scene`.
    void note(const Clip& timeline, std::string_view scene);
    /// Notes that a tap on `pressed` may step it, and the timelines around it, to their next frame or stop.
    void notePress(const Clip& pressed, const Clip& timeline, std::string_view scene);
    const Look* find(std::string_view scene, std::string_view path) const;
    /// Notes that the rules of `scene`, as the room stands, send that clip to `frame` on every entry.
    void noteEntry(std::string_view scene, std::string_view path, int frame);
    /// Forgets what the rules sent, for the room's state may have changed since.
    void forgetEntries() { entries_.clear(); }
    /// The frames that the rules send the clip to on entry.
    std::vector<int> entryFrames(std::string_view scene, std::string_view path) const;

private:
    std::map<std::string, Look, std::less<>> looks_;                ///< By "scene/path".
    std::map<std::string, std::vector<int>, std::less<>> entries_;  ///< By "scene/path".
};

/// The pictures that a timeline will show on one of its frames, each once: first those it surely shows, in
/// the order drawn, then those it may show by a rule or by the next tap, in that order. A clip of a
/// timeline of its own shows the frame it was last seen on, and otherwise its first, and may show those that
/// the rules send it to on entry. Hidden clips count,
/// since rules show them, but behind those that show; of the hidden backdrops, which stand for the walls a
/// close-up may be opened from, only that of `wall`.
std::vector<AssetPtr> picturesOn(const Symbol& timeline, int frame, std::string_view wall = {},
                                 const LastSeen& seen = {});

/// The pictures of several scenes of one timeline: those that each surely shows, scene by scene, before
/// any that one only may.
class Foresight {
public:
    Foresight(const Symbol& timeline, std::string_view wall, const LastSeen& seen)
        : timeline_(timeline), wall_(wall), seen_(seen) {}

    /// The scene of the timeline's `frame`, after those added before it.
    void add(int frame);
    /// Those that the scenes surely show, each once.
    const std::vector<AssetPtr>& sure() const { return sure_; }
    /// Sure pictures first, each once.
    std::vector<AssetPtr> pictures() const;

private:
    struct Visit;

    const Symbol& timeline_;
    std::string_view wall_;
    const LastSeen& seen_;
    std::vector<AssetPtr> sure_, maybe_;
    std::set<const Asset*> surely_;  ///< Those in `sure_`.
};

}  // namespace stage
