#pragma once

#include "platform/textures.h"

namespace platform {

/// Draws the stage, stretched over whatever the SDL renderer draws on.
class Renderer {
public:
    explicit Renderer(SdlRenderer renderer) : renderer_(std::move(renderer)), textures_(renderer_.get()) {}

    /// The decoding half of draw(), for whoever wants to time it.
    void prepare(const stage::DrawList& list) { textures_.prepare(list); }
    void draw(const stage::DrawList& list);
    /// The pictures that the draws since the last call could not decode.
    std::vector<Textures::Damage> takeDamage() { return textures_.takeDamage(); }

private:
    void drawSprite(const stage::Sprite& sprite, const stage::Transform& toPixels);
    void copy(SDL_Texture* texture, const stage::Rect& rect, const stage::Transform& transform,
              stage::Color tint, float opacity);

    SdlRenderer renderer_;
    Textures textures_;
};

}  // namespace platform
