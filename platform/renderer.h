#pragma once

#include "platform/textures.h"

namespace platform {

/// Draws the stage, stretched over whatever the SDL renderer draws on.
class Renderer {
public:
    /// `decoded` is called on another thread whenever a picture decoded ahead is ready.
    explicit Renderer(SdlRenderer renderer, std::function<void()> decoded = {},
                      Holding holding = Holding::Whole)
        : renderer_(std::move(renderer)), textures_(renderer_.get(), std::move(decoded), holding) {}

    /// The decoding half of draw(), for whoever wants to time it.
    void prepare(const stage::DrawList& list) { textures_.prepare(list); }
    /// Decodes ahead what the stage foresees, and uploads what is decoded. True while more is to come.
    bool lookAhead(stage::Stage& stage) {
        if (auto foreseen = stage.takeForeseen()) textures_.foresee(foreseen->pictures, foreseen->needed);
        return textures_.uploadAhead();
    }
    void draw(const stage::DrawList& list);
    /// The pictures that the draws since the last call could not decode.
    std::vector<Textures::Damage> takeDamage() { return textures_.takeDamage(); }

private:
    void letGoOfFrame();
    void drawSprite(const stage::Sprite& sprite, const stage::Transform& toPixels);
    void copy(const Textures::Held& held, const stage::Rect& rect, const stage::Transform& transform,
              stage::Color tint, float opacity);
    void copyPieces(const Textures::Held& held, const SDL_FRect& whole, double angle, SDL_RendererFlip flips);

    SdlRenderer renderer_;
    Textures textures_;
};

}  // namespace platform
