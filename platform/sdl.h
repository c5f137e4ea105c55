#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "stage/symbol.h"

namespace platform {

template <auto Free>
struct Freeing {
    void operator()(auto* pointer) const { Free(pointer); }
};

using Surface = std::unique_ptr<SDL_Surface, Freeing<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Freeing<SDL_DestroyTexture>>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, Freeing<SDL_DestroyRenderer>>;

struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

/// A stream over an asset's bytes, for SDL's loaders to read and close while the bytes live.
inline SDL_RWops* streamOf(const stage::WholeBytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace platform
