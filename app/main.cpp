/*
 * Starts the program: loads the content on a second thread while the window opens, builds the game
 * from both and runs it until the window's loop ends. Any standard exception becomes one line on
 * stderr and exit code 1.
 */
#include <fmt/format.h>

#include <future>

#include "app/game.h"
#include "platform/file_store.h"
#include "platform/mixer.h"
#include "platform/window.h"

int main(int, char**) try {
    const shell::ContentFolder folder(platform::programFolder() / "content");
    // Read while the window opens, which takes as long; a damaged file is still told before a missing
    // display.
    platform::reuseDecodingMemory();
    auto reading = std::async(std::launch::async, [&folder] { return stage::Content::load(folder.shell()); });
    const auto window = [&] {
        try {
            return std::make_unique<platform::Window>("Zirizeva", folder.icon());
        } catch (const std::exception&) {
            // If loading failed, get() throws that error in place of the window's; otherwise the
            // throw below passes the window's error on.
            reading.get();
            throw;
        }
    }();
    const auto audio = platform::openAudio();
    const auto content = reading.get();
    platform::FileStore store(platform::userDataFolder(), shell::SaveRecord::kName);
    platform::SystemDesktop desktop;

    const auto trace = [](std::string_view line) {
        fmt::print("{}\n", line);
        std::fflush(stdout);
    };
    // Declared after the store, desktop and audio it uses, so it is destroyed before them.
    app::Game game({folder, *audio, store, desktop, std::random_device{}(), platform::dayOfMonth(), trace},
                   content);
    window->run(game.stage(), game.application());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zirizeva: {}\n", error.what());
    return 1;
}
