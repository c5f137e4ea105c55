#include "platform/window.h"

#include <SDL_image.h>

#include <chrono>

#include "platform/gl_driver.h"
#include "platform/input.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

using namespace stage;

namespace {

constexpr int kWidth = 1200, kHeight = 720;
constexpr double kLongestSleepMs = 60000;
constexpr double kShortestFrameMs = 8;  // For displays that do not pace us.
constexpr double kLongestLagMs = 100;   // After a hitch, animations go on from where they were.

double clockMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SDL_Window* openWindow(const std::string& title) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw SdlError("cannot open a window");
    return window;
}

SdlRenderer openRenderer(SDL_Window* window) {
    SdlRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

// A picture decoded ahead wakes the loop, so that it is uploaded before it is needed. One wake at a time
// waits in the queue.
void wakeLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    if (!SDL_HasEvent(SDL_USEREVENT)) SDL_PushEvent(&event);
}

// Pictures and their textures, which come and go in every size down to a small piece's, are mapped apart,
// so that the holes they leave do not swell the heap. So is the GL's drawing state, a block of just over
// 64 KiB for each texture drawn with in a frame, all freed once the frame is shown. Not before the renderer
// is made: the GL's start takes and frees many such blocks in turn, and mapped each anew they cost a
// couple of thousand page faults before the first picture.
void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

// Left alone, glibc gives each decoding thread a heap of its own.
void reuseDecodingMemory() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Window::Video::Video() {
    reuseDecodingMemory();
    driver = loadGlDriverAhead();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display");
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("there is no display");
    }
}

Window::Window(const std::string& title, const std::filesystem::path& icon)
    : window_(openWindow(title)), renderer_(openRenderer(window_.get()), wakeLoop, Holding::Packed) {
    mapLargeBlocksApart();
    // A large picture, decoded beside the first frame rather than before it.
    icon_ = std::async(std::launch::async, [icon] {
        Surface picture(IMG_Load(icon.c_str()));
        SDL_TLSCleanup();
        return picture;
    });
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Window::run(Stage& stage, Application& application) {
    Input input(stage, application);
    double last = clockMs();
    while (!application.exitRequested) {
        if (stage.takeChange()) renderer_.draw(drawList(stage));
        if (icon_.valid()) {
            if (const Surface picture = icon_.get()) SDL_SetWindowIcon(window_.get(), picture.get());
            // Like the icon, looked up once the first frame is shown, which shows neither.
            hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        }
        renderer_.lookAhead(stage);  // Behind the draw, which it must not delay.
        for (const auto& [file, line] : renderer_.takeDamage()) application.onDamagedFile(file, line);
        SDL_Cursor* cursor = hand_ && stage.pointer().overHandler() ? hand_.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);

        const double untilIdle = input.watchIdleness();
        const double rest =
            std::clamp(std::min(stage.idleTime(), untilIdle), kShortestFrameMs, kLongestSleepMs);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::max(0.0, last + rest - clockMs()))));

        const double now = clockMs();
        stage.advance(std::min(now - last, rest + kLongestLagMs));
        last = now;
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event, size());
    }
}

std::filesystem::path programFolder() {
    const std::unique_ptr<char, Freeing<SDL_free>> folder(SDL_GetBasePath());
    return folder ? folder.get() : ".";
}

}  // namespace platform
