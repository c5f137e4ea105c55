#pragma once

#include <future>

namespace platform {

/// Loads the system's GL driver on another thread, as the window's renderer will: most of the renderer's
/// making is the driver's loading, which need not wait for the display to open. Does nothing where SDL
/// would draw without GLX.
std::future<void> loadGlDriverAhead();

}  // namespace platform
