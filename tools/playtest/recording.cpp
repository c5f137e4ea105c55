/*
 * Turns the gestures of a script into a series of moments, each a picture of the stage with the
 * gestures made on it, and writes them as an album of PNG files or as an HTML page. The hand
 * reports each gesture before making it, so a new moment shows the stage as the player would find
 * it. Moments hold draw lists, and nothing is rendered until an album or a page is written.
 * Gestures outside a room are left out.
 */
#include "tools/playtest/recording.h"

#include <fmt/format.h>

#include <fstream>

#include "room/room_clip.h"
#include "stage/hit_test.h"
#include "tools/playtest/watchdog.h"

namespace playtest {

using namespace stage;

namespace {

// The styles fit the tags that marks and writePage put out; the number before each heading comes
// from the CSS counter.
constexpr const char* kHead = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Zirizeva walkthrough</title>
<style>
body { margin: 0 auto; max-width: 1040px; padding: 1em; background: #17233f; color: #fbf0d4; font: 18px/1.4 Quicksand, sans-serif }
h1, h2::before { color: #e3ac36 } h2 { font-size: 1.1em; margin: 1.6em 0 .5em; counter-increment: step }
h2::before { content: counter(step) ". " }
svg { width: 500px; max-width: 100%; margin: 0 8px 8px 0; border-radius: 10px }
circle, line { fill: none; stroke: #ffe94d; stroke-width: 5; stroke-linecap: round; filter: drop-shadow(0 0 3px #000) }
text { fill: #ffe94d; stroke: #000; stroke-width: 6; paint-order: stroke; font: bold 28px sans-serif; text-anchor: middle }
.order { fill: #fff; font-size: 20px }
</style>
<h1>Walkthrough</h1><p>Tap what is ringed, in the order of the white numbers and as many times as it says above. Drag along the dotted lines.</p>
)";

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// Compares where the gestures begin, not where they end: two taps 5 units apart are one spot.
bool sameSpot(const Gesture& a, const Gesture& b) {
    return (a.from - b.from).length() < 8;
}

std::string marks(const std::vector<Gesture>& gestures) {
    std::string svg;
    int order = 0;
    for (auto gesture = gestures.begin(); gesture != gestures.end();) {
        const auto [from, to] = *gesture;
        // A run of gestures on one spot shares one ring. Three taps here and one elsewhere give a
        // ring with ×3 and the number 1, then a ring with the number 2; a lone ring gets no
        // number. The first gesture always matches itself, so each turn moves on by at least one.
        const auto next = std::find_if_not(gesture, gestures.end(), std::bind_front(sameSpot, *gesture));
        svg += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="22"/>)", to.x, to.y);
        if (from != to) {
            svg += fmt::format(
                R"(<line x1="{:.0f}" y1="{:.0f}" x2="{:.0f}" y2="{:.0f}" stroke-dasharray="1 12"/>)", from.x,
                from.y, to.x, to.y);
        }
        if (next - gesture > 1) {
            svg += fmt::format(R"(<text x="{:.0f}" y="{:.0f}">×{}</text>)", to.x, to.y - 30, next - gesture);
        }
        if (++order > 1 || next != gestures.end()) {
            svg +=
                fmt::format(R"(<text class="order" x="{:.0f}" y="{:.0f}">{}</text>)", to.x, to.y + 7, order);
        }
        gesture = next;
    }
    return svg;
}

// A second visit to a spot, as in a tile puzzle, needs a fresh picture.
bool revisits(const std::vector<Gesture>& earlier, const Gesture& gesture) {
    // Spots A, B, A call for a new picture at the second A, while A, A, A do not. With no earlier
    // gestures any_of is false, and back() is not reached.
    return std::ranges::any_of(earlier, std::bind_front(sameSpot, gesture)) &&
           !sameSpot(earlier.back(), gesture);
}

}  // namespace

// The hook holds `this`, so the driver's hand must make no more gestures once the recording is
// gone.
Recording::Recording(Driver& driver) : driver_(driver) {
    driver.hand().beforeGesture = [this](const Gesture& gesture) { note(gesture); };
}

void Recording::note(const Gesture& gesture) {
    room::RoomClip* room = driver_.game().room();
    if (!room) return;
    const long taken = std::ranges::count_if(
        room->flags().all(), [](const auto& flag) { return flag.first.find("taken") != std::string::npos; });
    // A pick-up shows only at the gesture after it, when more "taken" flags are counted than last
    // time. The mark belongs to the moment before, so this has to come ahead of the push_back
    // below.
    if (std::exchange(taken_, taken) < taken && !moments_.empty()) moments_.back().endsInPickUp = true;
    const std::string state = room->sceneLabel() + caption_ + progressOf(*room);
    // The state is stored in either case; revisits is asked only if it has not changed.
    if (std::exchange(state_, state) != state || revisits(moments_.back().gestures, gesture)) {
        moments_.push_back({room->sceneLabel(), room->scene().isWall, caption_,
                            drawList(driver_.game().stage(), Flourishes::Finished)});
    }
    const Clip* hit = hitTest(room->clip().stage().root(), gesture.from);
    const bool closes = hit && (hit->name() == "closebtn" || hit->name() == "clsbtn");
    // The tap on a close button is not drawn, but it may have begun a moment, which then has no
    // gestures until another follows.
    if (!closes) moments_.back().gestures.push_back(gesture);
}

void Recording::writeAlbum(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<const Moment*>> byScene;
    for (const Moment& moment : moments_) {
        auto& seen = byScene[moment.scene];
        // A wall keeps two pictures at most, its first and its latest: of five moments, the first
        // and the fifth remain.
        if (moment.onWall && seen.size() == 2) seen.pop_back();
        seen.push_back(&moment);
    }
    for (const auto& [scene, seen] : byScene) {
        const int zoom = seen.front()->onWall ? 2 : 1;
        for (size_t i = 0; i < seen.size(); ++i) {
            driver_.camera().shoot(
                seen[i]->picture,
                folder / fmt::format("{}-{:02}{}.png", scene, i + 1, seen[i]->endsInPickUp ? "-prize" : ""),
                800 * zoom, 480 * zoom);
        }
    }
}

void Recording::writePage(const std::filesystem::path& folder) {
    // The pictures of an earlier page, which this one may have fewer of or in another format, go first.
    std::error_code none;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, none)) {
        const auto kind = entry.path().extension();
        if (kind == ".jpg" || kind == ".webp") std::filesystem::remove(entry.path());
    }
    platform::Camera camera(1);
    std::string html = kHead;
    const Moment* previous = nullptr;
    int pictures = 0;
    std::map<std::string, std::string> written;  // A picture's bytes, and its file.
    for (const Moment& moment : moments_) {
        const bool newStep = !previous || moment.caption != previous->caption;
        // Such a moment shows only the way out after a pick-up, under a heading that is already
        // there, and gets no picture. Testing newStep first also keeps a null `previous` from
        // being followed.
        const bool onlyLeaving = !newStep && moment.gestures.empty() && previous->endsInPickUp;
        previous = &moment;
        if (newStep) html += fmt::format("<h2>{}</h2>\n", escaped(moment.caption));
        if (onlyLeaving) continue;
        // A picture that the page already has is shown from its file.
        std::string file = fmt::format("{}.webp", ++pictures);
        camera.shoot(moment.picture, folder / file, 800, 480);
        std::ifstream in(folder / file, std::ios::binary);
        // The file is read back and compared by its bytes. If the third picture equals 1.webp,
        // 3.webp is deleted, the page refers to 1.webp, and the next picture becomes 3.webp, so
        // the numbers have no gaps.
        const auto [first, isNew] =
            written.try_emplace(std::string(std::istreambuf_iterator<char>(in), {}), file);
        if (!isNew) {
            std::filesystem::remove(folder / file);
            --pictures;
            file = first->second;
        }
        // The viewBox has the picture's own size, so marks can use the gestures' coordinates as
        // they are.
        html +=
            fmt::format(R"(<svg viewBox="0 0 800 480"><image href="{}" width="800" height="480"/>{}</svg>)"
                        "\n",
                        file, marks(moment.gestures));
    }
    std::ofstream out(folder / "index.html");
    // Flushing here brings out a failed write while it can still be reported; the destructor would
    // swallow it.
    if (!(out << html << std::flush)) throw std::runtime_error("cannot write the page in " + folder.string());
}

}  // namespace playtest
