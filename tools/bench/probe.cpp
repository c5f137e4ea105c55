// Preloaded into a program, it prints the time of day, in microseconds, of the first picture shown.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool told = false;
    present(renderer);
    if (std::exchange(told, true)) return;
    using namespace std::chrono;
    const long long now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::printf("%lld\n", now);
    std::fflush(stdout);
}
