#pragma once

#include "tools/cook/common.h"

namespace cook {

/// Renders an ABC score as a mono WAV file's bytes, through the cache.
///
/// A score with the line "% loop SECONDS" is cut to that length, and what still rings then is mixed into
/// its start, so that it joins without a seam. "% peak LEVEL" sets how loud it gets, from 0 to 0.5.
std::string renderScore(const fs::path& score, const fs::path& cache);

}  // namespace cook
