/*
 * Predicts which pictures a timeline frame will need. LastSeen stores how named clips stood under
 * "scene/path" keys, and Foresight walks the symbols with that record, sorting pictures into sure
 * and possible ones. The same naming helpers build the keys on both sides, so a change to one side
 * alone would make lookups miss. A note replaces an entry while a press adds to it, so a press has
 * to be noted after the state it builds on.
 */
#include "stage/foresight.h"

namespace stage {
namespace {

// A wall copy's clips answer to their names in the close-up.
std::string_view nameOf(const Symbol& symbol) {
    return symbol.role().empty() ? symbol.name : symbol.role();
}

// An unnamed clip adds no step: inside("a", "") is "a", while inside("a", "b") is "a.b".
std::string inside(const std::string& path, std::string_view name) {
    if (name.empty()) return path;
    return path.empty() ? std::string(name) : path + '.' + std::string(name);
}

std::string keyOf(std::string_view scene, std::string_view path) {
    return std::string(scene) + '/' + std::string(path);
}

// Where a tap or a play under way may take it by the next change: one frame on, and its next stop.
std::vector<int> onwardFrames(const Clip& clip) {
    // With stops at 3 and 6 in 8 frames, frame 3 gives 4 and 6, since upper_bound looks strictly
    // past the current frame. Frame 5 gives just 6, as both answers agree. Frame 8 gives 1 if the
    // symbol wraps and nothing otherwise. The stops must be in ascending order.
    std::vector<int> onward;
    const int frame = clip.frame(), last = clip.frames();
    if (frame < last || clip.symbol().wraps) onward.push_back(frame < last ? frame + 1 : 1);
    const auto stop = std::ranges::upper_bound(clip.symbol().stops(), frame);
    const int rest = stop == clip.symbol().stops().end() ? last : *stop;
    if (rest != frame && std::ranges::find(onward, rest) == onward.end()) onward.push_back(rest);
    return onward;
}

}  // namespace

void LastSeen::note(const Clip& timeline, std::string_view scene) {
    // A lambda cannot name itself, so it is handed to itself as `self` to recurse.
    const auto visit = [this](const auto& self, const Clip& clip, std::string_view within,
                              const std::string& path) -> void {
        for (const auto& child : clip.children()) {
            const Symbol& symbol = child->symbol();
            const std::string own = inside(path, nameOf(symbol));
            if (!nameOf(symbol).empty()) {
                Look& look = looks_[keyOf(within, own)];
                // Replaces the whole entry, including frames added by an earlier press. If two
                // clips share a key, the one visited last wins.
                look = {child->frame(), child->visible(), {}};
                if (child->playing()) look.next = onwardFrames(*child);
            }
            // The copy itself is noted under the scene around it; what is inside starts a fresh
            // path under the scene it copies.
            if (symbol.copyOf().empty())
                self(self, *child, within, own);
            else
                self(self, *child, symbol.copyOf(), {});
        }
    };
    visit(visit, timeline, scene, {});
}

void LastSeen::notePress(const Clip& pressed, const Clip& timeline, std::string_view scene) {
    // A tap bubbles outwards, so the timelines around the pressed clip may step as well. Clips
    // with one frame cannot step, and unnamed ones have no key.
    for (const Clip* clip = &pressed; clip && clip != &timeline; clip = clip->parent()) {
        if (clip->frames() <= 1 || nameOf(clip->symbol()).empty()) continue;
        // Its path up to the timeline, or to the wall copy it is inside.
        std::string path;
        std::string_view within = scene;
        // The walk goes from the inside out, so each name is put in front: "c", then "b.c", then
        // "a.b.c".
        for (const Clip* outer = clip; outer && outer != &timeline; outer = outer->parent()) {
            if (!outer->symbol().copyOf().empty()) {
                within = outer->symbol().copyOf();
                break;
            }
            const std::string_view name = nameOf(outer->symbol());
            if (!name.empty()) path = path.empty() ? std::string(name) : std::string(name) + '.' + path;
        }
        // An existing entry is kept with its frames; the new Look only fills a gap.
        Look& look =
            looks_.try_emplace(keyOf(within, path), Look{clip->frame(), clip->visible(), {}}).first->second;
        for (const int frame : onwardFrames(*clip)) {
            if (std::ranges::find(look.next, frame) == look.next.end()) look.next.push_back(frame);
        }
    }
}

void LastSeen::noteEntry(std::string_view scene, std::string_view path, int frame) {
    std::vector<int>& frames = entries_[keyOf(scene, path)];
    if (std::ranges::find(frames, frame) == frames.end()) frames.push_back(frame);
}

std::vector<int> LastSeen::entryFrames(std::string_view scene, std::string_view path) const {
    const auto found = entries_.find(keyOf(scene, path));
    return found == entries_.end() ? std::vector<int>() : found->second;
}

const LastSeen::Look* LastSeen::find(std::string_view scene, std::string_view path) const {
    const auto found = looks_.find(keyOf(scene, path));
    return found == looks_.end() ? nullptr : &found->second;
}

struct Foresight::Visit {
    Foresight& into;

    // `scene` is the one whose rules name the clip: the timeline's, or the close-up of the copy it is in.
    void operator()(const Symbol& symbol, int frame, bool surely, std::string_view scene,
                    const std::string& path) {
        // This cuts off the whole branch, so the children of another wall's hidden backdrop are
        // not collected either.
        if (symbol.hidden && symbol.backdrop && symbol.copyOf() != into.wall_) return;
        if (!symbol.on.contains(frame)) return;
        const std::string own = inside(path, nameOf(symbol));
        const LastSeen::Look* look =
            nameOf(symbol).empty() || symbol.backdrop ? nullptr : into.seen_.find(scene, own);
        // Certainty can only be lost on the way down: below a clip that may be hidden, nothing is
        // sure. What was last seen outweighs the symbol's own `hidden`.
        surely = surely && (symbol.backdrop || (look ? look->visible : !symbol.hidden));
        // Without an image there is nothing to collect, but the children are still visited.
        if (const AssetPtr& image = symbol.picture ? symbol.picture->image : nullptr; !image) {
        } else if (!surely) {
            into.maybe_.push_back(image);
        } else if (into.surely_.insert(image.get()).second) {
            // Only the first sighting gets here, which keeps the drawing order. `maybe_` may hold
            // repeats, which pictures() weeds out.
            into.sure_.push_back(image);
        }

        const std::string_view within = symbol.copyOf().empty() ? scene : std::string_view(symbol.copyOf());
        const std::string& under = symbol.copyOf().empty() ? own : std::string();
        // A symbol with one frame has no timeline of its own, so its children are matched against
        // the frame of the timeline around it.
        if (symbol.frames <= 1) {
            for (const auto& child : symbol.children) (*this)(*child, frame, surely, within, under);
            return;
        }
        const int shown = look ? look->frame : 1;
        for (const auto& child : symbol.children) (*this)(*child, shown, surely, within, under);
        std::vector<int> onward = look ? look->next : std::vector<int>();
        if (!nameOf(symbol).empty() && !symbol.backdrop) {
            for (const int sent : into.seen_.entryFrames(scene, own)) {
                if (sent != shown && std::ranges::find(onward, sent) == onward.end()) onward.push_back(sent);
            }
        }
        // The frame shown is walked before these, so its pictures come ahead of those of later
        // frames. Passing false sends everything found here to `maybe_`.
        for (const int next : onward) {
            for (const auto& child : symbol.children) (*this)(*child, next, false, within, under);
        }
    }
};

void Foresight::add(int frame) {
    std::string_view scene;
    // If several labels sit on this frame the last one counts; with none, the scene name stays
    // empty.
    for (const auto& [label, at] : timeline_.labels()) {
        if (at == frame) scene = label;
    }
    for (const auto& child : timeline_.children) Visit{*this}(*child, frame, true, scene, {});
}

std::vector<AssetPtr> Foresight::pictures() const {
    std::vector<AssetPtr> pictures = sure_;
    // Works on a copy, so that more scenes can be added and the pictures asked for again.
    std::set<const Asset*> taken = surely_;
    for (const AssetPtr& picture : maybe_) {
        if (taken.insert(picture.get()).second) pictures.push_back(picture);
    }
    return pictures;
}

std::vector<AssetPtr> picturesOn(const Symbol& timeline, int frame, std::string_view wall,
                                 const LastSeen& seen) {
    Foresight foresight(timeline, wall, seen);
    foresight.add(frame);
    return foresight.pictures();
}

}  // namespace stage
