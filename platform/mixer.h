#pragma once

#include "stage/audio.h"

namespace platform {

/// Sound through SDL_mixer, or silence if there is no audio device.
std::unique_ptr<stage::Audio> openAudio();

}  // namespace platform
