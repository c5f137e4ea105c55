/*
 * Compares what a level's rules name with what its staging holds. run() first checks the mentions
 * of the rules against the staged clips, then looks the other way, for labels and named clips that
 * no rule uses. check() records the clips it finds in known_, which findStrangers() reads, so the
 * search for strangers has to come after all the checks.
 */
#include "room/audit.h"

#include <fmt/format.h>

#include <set>

#include "stage/lookup.h"

namespace room {

using stage::Symbol;

namespace {

constexpr int kFewestFaces = 4;

class Audit {
public:
    Audit(const Level& level, const Symbol& room) : level_(level), room_(room) {}

    std::vector<std::string> run() {
        // These rules belong to no one frame, so they are held against the whole room.
        check(level_.anywhere(), room_);
        for (const auto& [label, scene] : level_.scenes()) {
            if (room_.labels().contains(label)) {
                check(scene, onFrame(room_.labels().at(label)));
            } else {
                complain(scene.label.place(), "the staging has no scene " + label);
            }
        }
        for (const auto& [label, frame] : room_.labels()) {
            if (!level_.scenes().contains(label)) complain(label, "the rules have no such scene");
        }
        for (const auto& child : room_.children) {
            // Only a child that lies on a single frame is searched: one on frames 3 to 3 is, one
            // on 3 to 5 is not.
            if (child->on.first == child->on.last) findStrangers(*child);
        }
        // Taken from a set, so the lines are sorted and a complaint made twice appears once.
        return {complaints_.begin(), complaints_.end()};
    }

private:
    // Copies the pointers to the children, not the clips, so the addresses noted in known_ are the
    // ones that findStrangers() meets.
    Symbol onFrame(int frame) const {
        Symbol shown;
        std::ranges::copy_if(room_.children, std::back_inserter(shown.children),
                             [&](const auto& child) { return child->on.contains(frame); });
        return shown;
    }

    void complain(const std::string& place, const std::string& what) {
        complaints_.insert(place + ": " + what);
    }

    void check(const Scene& scene, const Symbol& staged) {
        for (const auto& [path, frame, kind, holds] : scene.mentions) {
            if (kind == Mention::Kind::Flag) continue;
            if (kind == Mention::Kind::Scene) {
                if (!room_.labels().contains(path.text))
                    complain(path.place(), "there is no scene " + path.text);
                continue;
            }
            const auto found = stage::lookUp(staged, path.text);
            const auto longEnough = [frame = frame](const Symbol* clip) { return clip->frames >= frame; };
            if (found.empty()) {
                complain(path.place(), fmt::format("{} has no clip {}", scene.label.text, path.text));
            } else if (std::ranges::none_of(found, longEnough)) {
                complain(path.place(),
                         fmt::format("{} has no frame {} ({})", path.text, frame, found[0]->source()));
            } else if (kind == Mention::Kind::Wheel &&
                       (!found[0]->wraps || found[0]->frames < kFewestFaces)) {
                complain(found[0]->source(), fmt::format("the wheel {} must wrap and have {} faces or more",
                                                         path.text, kFewestFaces));
            }
            // Naming an inner clip accounts for those around it too: "a.b.c" looks up "a", "a.b"
            // and, once find() returns npos, the whole path.
            for (size_t end = 0; end != std::string::npos;) {
                end = path.text.find('.', end + 1);
                for (const Symbol* clip : stage::lookUp(staged, path.text.substr(0, end)))
                    known_.insert(clip);
            }
        }
    }

    void findStrangers(const Symbol& symbol) {
        // A copy is passed over with all that lies in it. A clip without a name draws no
        // complaint, but its children are still searched.
        if (!symbol.copyOf().empty()) return;
        if (!symbol.name.empty() && !known_.contains(&symbol))
            complain(symbol.source(), "no rule names " + symbol.name);
        for (const auto& child : symbol.children) findStrangers(*child);
    }

    const Level& level_;
    const Symbol& room_;
    std::set<const Symbol*> known_;
    std::set<std::string> complaints_;
};

}  // namespace

std::vector<std::string> audit(const Level& level, const stage::Content& content) {
    return Audit(level, *content.root->children.at(0)).run();
}

}  // namespace room
