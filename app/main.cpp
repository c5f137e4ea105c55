#include <fmt/format.h>

#include "app/game.h"
#include "platform/file_store.h"
#include "platform/mixer.h"
#include "platform/window.h"

int main(int, char**) try {
    const shell::ContentFolder folder(platform::programFolder() / "content");
    const auto content = stage::Content::load(folder.shell());
    platform::Window window("Zirizeva", folder.icon());
    const auto audio = platform::openAudio();
    platform::FileStore store(platform::userDataFolder(), shell::SaveRecord::kName);
    platform::SystemDesktop desktop;

    const auto trace = [](std::string_view line) {
        fmt::print("{}\n", line);
        std::fflush(stdout);
    };
    app::Game game({folder, *audio, store, desktop, std::random_device{}(), platform::dayOfMonth(), trace},
                   content);
    window.run(game.stage(), game.application());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zirizeva: {}\n", error.what());
    return 1;
}
