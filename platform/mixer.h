#pragma once

#include "stage/audio.h"

namespace platform {

/// Sound through the audio device, or silence if there is none.
std::unique_ptr<stage::Audio> openAudio();

}  // namespace platform
