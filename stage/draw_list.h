#pragma once

#include "stage/stage.h"

namespace stage {

/// One picture or one line of text, ready to draw.
struct Sprite {
    AssetPtr image;  ///< Null for text.
    Rect rect;       ///< The image's place before `transform`.
    std::optional<TextStyle> style;
    std::string text;

    Transform transform;
    float opacity = 1;
    float brightness = 1;
    std::optional<Color> glow;
    std::optional<Rect> mask;  ///< In stage units.
};

/// Back to front. It holds on to its assets, so it can be drawn after the clips are gone.
using DrawList = std::vector<Sprite>;

enum class Flourishes { Shown, Finished };

DrawList drawList(Stage& stage, Flourishes flourishes = Flourishes::Shown);

}  // namespace stage
