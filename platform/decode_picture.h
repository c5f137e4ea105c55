#pragma once

#include "platform/sdl.h"

namespace platform {

/// Decodes a picture as drawing wants it: ABGR8888 if it has alpha, RGB888 if not, ARGB8888 for what
/// other loaders make. Null, with the reason in `failure`, if it cannot.
Surface decodePicture(const stage::Asset& image, std::string& failure);

}  // namespace platform
