#pragma once

#include "tools/cook/common.h"

namespace cook {

/// Renders an ABC score as a mono sound file's bytes, through the cache.
///
/// A score with the line "% loop SECONDS" is music: it is cut to that length, what still rings then is mixed
/// into its start, so that it joins without a seam, and it is Ogg Vorbis. Any other is a WAV file. "% peak
/// LEVEL" sets how loud it gets, from 0 to 0.5.
std::string renderScore(const fs::path& score, const fs::path& cache);

}  // namespace cook
