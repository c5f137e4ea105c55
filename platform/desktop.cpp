#include "platform/desktop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <future>
#include <thread>

namespace platform {
namespace {

// An opener that finds no browser gives up within this time. One that is still running has started one.
constexpr std::chrono::milliseconds kPatience{600};

// Not SDL_OpenURL, which reports success whatever becomes of the opener.
bool runOpener(std::string link) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;

    std::packaged_task<bool()> reap([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
        return status == 0;
    });
    std::future<bool> succeeded = reap.get_future();
    std::thread(std::move(reap)).detach();
    return succeeded.wait_for(kPatience) == std::future_status::timeout || succeeded.get();
}

}  // namespace

bool SystemDesktop::open(const std::string& link) {
    const bool opened = runOpener(link);
    if (!opened) fmt::print(stderr, "cannot open {} in a browser\n", link);
    return opened;
}

bool SystemDesktop::copy(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

int dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_mday;
}

}  // namespace platform
