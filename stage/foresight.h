#pragma once

#include "stage/symbol.h"

namespace stage {

/// The pictures that a timeline may show on one of its frames, each once: first those it surely shows, in
/// the order drawn, then the rest in that order. A clip of a
/// timeline of its own may show any of its frames, so all of them count, and so do hidden clips, which
/// rules show; but of the hidden backdrops, which stand for the walls a close-up may be opened from, only
/// that of `wall`.
std::vector<AssetPtr> picturesOn(const Symbol& timeline, int frame, std::string_view wall = {});

}  // namespace stage
