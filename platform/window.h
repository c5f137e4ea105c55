#pragma once

#include <filesystem>
#include <future>

#include "platform/renderer.h"
#include "stage/application.h"

namespace platform {

/// The game's window, and the loop that runs a stage in it.
class Window {
public:
    /// Throws SdlError if there is no display.
    Window(const std::string& title, const std::filesystem::path& icon);

    /// Returns when the application asks to exit or the window is closed. Draws only what changed, and
    /// sleeps while nothing moves.
    void run(stage::Stage& stage, stage::Application& application);
    Renderer& renderer() { return renderer_; }

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }

        std::future<void> driver;  ///< Loaded while the display opens, ready for the renderer.
    };
    using Cursor = std::unique_ptr<SDL_Cursor, Freeing<SDL_FreeCursor>>;

    stage::Vec2 size() const;

    Video video_;
    std::unique_ptr<SDL_Window, Freeing<SDL_DestroyWindow>> window_;
    Renderer renderer_;
    Cursor hand_;                ///< Made once the first frame is shown.
    std::future<Surface> icon_;  ///< Set once the first frame is shown.
};

/// The folder that the running program lies in.
std::filesystem::path programFolder();

/// Sets the allocator up for the decoders. A window does so itself, but whoever starts a thread before it
/// opens must call this first.
void reuseDecodingMemory();
/// Gives the system back the pages that the allocator holds free, as a room leaves many behind.
void returnFreedMemory();

}  // namespace platform
