// Measures one level in a real window. It prints: milliseconds from its button to its first wall, those of
// its slowest scene change, those of one decode of that scene's largest picture, that scene, the peak of
// memory in KiB, and the KiB gained over 100 entries.
#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "room/room_clip.h"
#include "stage/picture_size.h"
#include "tools/playtest/driver.h"

namespace {

using namespace stage;
using Clock = std::chrono::steady_clock;

constexpr int kWarmEntries = 5, kEntries = 100, kPlayings = 3, kDecodes = 5;
constexpr double kTurnMs = 8;   // The window's shortest time from one advance of the stage to the next.
constexpr double kHoldMs = 80;  // How long a quick tap stays down.

// What the window's loop does with its turns besides drawing: it takes the wakes of the pictures decoded
// ahead and uploads them.
bool lookAhead(platform::Renderer& renderer, Stage& stage) {
    SDL_FlushEvent(SDL_USEREVENT);
    return renderer.lookAhead(stage);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakKiB() {
    std::ifstream status("/proc/self/status");
    long size = 0;
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    status >> size;
    return size;
}

long heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) >> 10);
}

// From the release of the level's button to its first wall on the screen.
double enter(app::Game& game, int level, platform::Renderer& renderer) {
    Stage& stage = game.stage();
    game.shell().show(shell::Screen::LevelSelect);
    Clip& strip = game.shell().clip["dragger.dragger"];
    const Clip& button = strip[fmt::format("S{}", level)];
    strip.setPosition({350 - button.position().x, 0});
    stage.pointer().press(button.bounds().centre());
    renderer.draw(drawList(stage));

    const auto start = Clock::now();
    stage.pointer().release(stage.pointer().position());
    // As in the window's loop, the rest is counted from the last advance, so that one which took long
    // (the level's loading) is followed by none.
    auto advanced = start;
    while (true) {
        if (stage.takeChange()) renderer.draw(drawList(stage));
        lookAhead(renderer, stage);
        if (game.room() && !game.shell().clip["mc2"].visible()) return millisecondsSince(start);
        if (millisecondsSince(start) > 20000) throw std::runtime_error("the level does not load");
        SDL_Delay(static_cast<Uint32>(std::max(0.0, kTurnMs - millisecondsSince(advanced))));
        const double step = std::max(kTurnMs, millisecondsSince(advanced));
        advanced = Clock::now();
        stage.advance(step);
    }
}

struct Change {
    double milliseconds;
    std::string scene;
    AssetPtr largest;  ///< Of the pictures that the scene shows.
};

AssetPtr largestPicture(const DrawList& list) {
    AssetPtr largest;
    long most = 0;
    for (const Sprite& sprite : list) {
        if (!sprite.image) continue;
        const PictureSize size = checkPicture(*sprite.image);
        if (const long pixels = static_cast<long>(size.width) * size.height; pixels > most) {
            most = pixels;
            largest = sprite.image;
        }
    }
    return largest;
}

// Rules, draw list, decoding and uploads for each scene change of the walkthrough, from the release that
// makes it, as the window's loop would run them.
std::vector<Change> sceneChanges(const std::filesystem::path& content, int level,
                                 platform::Renderer& renderer) {
    playtest::Driver driver(content, "");
    std::vector<Change> changes;
    std::string scene;
    auto mark = Clock::now();
    driver.hand().whilePressed = [&] {
        const auto pressed = Clock::now();
        while (millisecondsSince(pressed) < kHoldMs) {
            lookAhead(renderer, driver.game().stage());
            SDL_Delay(static_cast<Uint32>(kTurnMs));
        }
        mark = Clock::now();
    };
    driver.hand().afterFrame = [&] {
        if (const room::RoomClip* room = driver.game().room()) {
            const DrawList list = drawList(driver.game().stage());
            renderer.prepare(list);
            if (room->sceneLabel() != scene) {
                if (!scene.empty())
                    changes.push_back({millisecondsSince(mark), room->sceneLabel(), largestPicture(list)});
                scene = room->sceneLabel();
                renderer.draw(list);
            }
        }
        lookAhead(renderer, driver.game().stage());
        mark = Clock::now();
    };
    std::ifstream script(fmt::format("levels/level{}/walkthrough.play", level));
    for (std::string line; std::getline(script, line);) driver.run(line);
    if (changes.empty()) throw std::runtime_error("the walkthrough changes no scene");
    return changes;
}

// Each change counts with its best playing, which leaves out what other programs cost it.
Change slowestChange(const std::filesystem::path& content, int level, platform::Renderer& renderer) {
    std::vector<Change> best = sceneChanges(content, level, renderer);
    for (int playing = 1; playing < kPlayings; ++playing) {
        // Held on, a playing's pictures would keep their textures through the next, as no game does.
        for (Change& change : best) change.largest.reset();
        const std::vector<Change> again = sceneChanges(content, level, renderer);
        for (size_t i = 0; i < best.size(); ++i) {
            best[i].milliseconds = std::min(best[i].milliseconds, again.at(i).milliseconds);
            best[i].largest = again.at(i).largest;
        }
    }
    return std::ranges::max(best, {}, &Change::milliseconds);
}

// The best of a few, as for the changes.
double decodeMilliseconds(const Asset& picture) {
    double best = std::numeric_limits<double>::max();
    for (int decode = 0; decode < kDecodes; ++decode) {
        const auto start = Clock::now();
        std::string failure;
        if (!platform::decodePicture(picture, failure)) throw std::runtime_error(failure);
        best = std::min(best, millisecondsSince(start));
    }
    return best;
}

void measure(int level) {
    const auto content = platform::programFolder() / "content";
    const shell::ContentFolder folder(content);
    platform::Window window("bench", folder.icon());
    const auto audio = platform::openAudio();
    MemoryStore store;
    store.write({{fmt::format("levelopen_{}", level), true}});
    platform::PretendDesktop desktop;

    std::vector<double> entries;
    entries.reserve(kWarmEntries + kEntries);
    long growth = 0;
    {
        app::Game game({folder, *audio, store, desktop, 1, 15}, Content::load(folder.shell()));
        for (int entry = 1; entry <= kWarmEntries + kEntries; ++entry) {
            entries.push_back(enter(game, level, window.renderer()));
            game.shell().playScreen.leaveFor(shell::Screen::LevelSelect);
            game.stage().advance(kFrameMs);
            window.renderer().draw(drawList(game.stage()));
            while (lookAhead(window.renderer(), game.stage())) SDL_Delay(1);  // As a player who rests.
            if (entry == kWarmEntries) growth = -heapKiB();
        }
        growth += heapKiB();
    }
    std::ranges::sort(entries);
    const Change slowest = slowestChange(content, level, window.renderer());
    const long peak = peakKiB();  // Before the decodes below, which the game never makes side by side.
    const double decode = slowest.largest ? decodeMilliseconds(*slowest.largest) : 0;
    fmt::print("{:.0f} {:.1f} {:.1f} {} {} {}\n", entries[entries.size() / 2], slowest.milliseconds, decode,
               slowest.scene, peak, growth);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: bench-level NUMBER");
    std::clog.rdbuf(nullptr);
    measure(std::stoi(argv[1]));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
