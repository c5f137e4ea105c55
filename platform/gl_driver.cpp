#include "platform/gl_driver.h"

#include <SDL.h>

#include <string_view>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace platform {

namespace {

bool drawsThroughGlx() {
#ifdef __linux__
    const auto unsetOr = [](const char* variable, std::string_view wanted) {
        const char* value = SDL_getenv(variable);
        return !value || value == wanted;
    };
    return SDL_getenv("DISPLAY") && unsetOr("SDL_VIDEODRIVER", "x11") &&
           unsetOr("SDL_RENDER_DRIVER", "opengl");
#else
    return false;
#endif
}

// A connection of its own asks GLX about the display's screen, which loads the driver that draws on
// it and starts it once. The libraries are left loaded for the renderer, which opens them again.
void loadGlDriver() {
#ifdef __linux__
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    void* glx = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!x11 || !glx) return;
    using Display = void;
    const auto openDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    const auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    const auto defaultScreen = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XDefaultScreen"));
    const auto extensions =
        reinterpret_cast<const char* (*)(Display*, int)>(dlsym(glx, "glXQueryExtensionsString"));
    if (!openDisplay || !closeDisplay || !defaultScreen || !extensions) return;
    if (Display* display = openDisplay(nullptr)) {
        extensions(display, defaultScreen(display));
        closeDisplay(display);
    }
#endif
}

}  // namespace

std::future<void> loadGlDriverAhead() {
    if (!drawsThroughGlx()) return {};
    return std::async(std::launch::async, loadGlDriver);
}

}  // namespace platform
