#include "platform/renderer.h"

namespace platform {

using namespace stage;

namespace {

constexpr float kGlowReach = 5;
constexpr int kGlowCopies = 12;

Rect textRect(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return Rect::around({}, Vec2{static_cast<float>(w), static_cast<float>(h)} * (1 / Textures::kTextScale));
}

}  // namespace

void Renderer::draw(const DrawList& list) {
    prepare(list);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Transform toPixels{width / kStageRect.w, 0, 0, height / kStageRect.h};

    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const Sprite& sprite : list) drawSprite(sprite, toPixels);
    SDL_RenderPresent(renderer_.get());
    letGoOfFrame();
    textures_.shown();
}

// The GL holds what a frame was drawn with, its state for each texture change and the textures themselves,
// until it is next asked to draw. Drawing nothing at once lets them go before the next pictures are made.
void Renderer::letGoOfFrame() {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    const SDL_Rect nothing{0, 0, 1, 1};
    SDL_RenderFillRect(renderer_.get(), &nothing);
    SDL_RenderFlush(renderer_.get());
}

void Renderer::drawSprite(const Sprite& sprite, const Transform& toPixels) {
    const Textures::Held held = textures_.texture(sprite);
    if (!held.texture) return;
    const Rect mask = toPixels(sprite.mask.value_or(kStageRect));
    const SDL_Rect clip{static_cast<int>(mask.x), static_cast<int>(mask.y), static_cast<int>(mask.w),
                        static_cast<int>(mask.h)};
    SDL_RenderSetClipRect(renderer_.get(), sprite.mask ? &clip : nullptr);

    const Rect rect = sprite.image ? sprite.rect : textRect(held.texture);
    for (int i = 0; sprite.glow && i < kGlowCopies; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kGlowCopies;
        const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (i % 2 ? kGlowReach : kGlowReach * 0.6f);
        copy(textures_.silhouette(sprite), rect, toPixels * Transform::translation(offset) * sprite.transform,
             *sprite.glow, sprite.opacity * 0.35f);
    }
    copy(held, rect, toPixels * sprite.transform, 0x010101 * static_cast<Color>(255 * sprite.brightness),
         sprite.opacity);
}

// SDL turns and flips rectangles but cannot shear them; the little shear that a stretched window gives a
// turned picture is dropped.
void Renderer::copy(const Textures::Held& held, const Rect& rect, const Transform& t, Color tint,
                    float opacity) {
    SDL_Texture* texture = held.texture;
    const float across = std::hypot(t.a, t.b);
    if (!texture || across == 0) return;
    const Rect place =
        Rect::around(t(rect.centre()), {rect.w * across, rect.h * std::abs(t.determinant()) / across});
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                           static_cast<Uint8>(tint));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(255 * opacity));
    if (opacity < 1) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    if (t.b == 0 && t.c == 0) {
        // Whole pixels keep upright pictures sharp and in register with each other.
        const float left = std::round(place.x), top = std::round(place.y);
        const SDL_FRect target{left, top, std::round(place.right()) - left, std::round(place.bottom()) - top};
        const int flips = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if (target.w < 1 || target.h < 1) return;
        copyPieces(held, target, 0, static_cast<SDL_RendererFlip>(flips));
    } else if (place.w >= 1 && place.h >= 1) {
        copyPieces(held, {place.x, place.y, place.w, place.h}, std::atan2(t.b, t.a) * 180 / std::numbers::pi,
                   t.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

// A packed picture is drawn piece by piece, each where it lies in the whole and turned about the whole's
// centre, so that each of its pixels is sampled as the whole picture's would be.
void Renderer::copyPieces(const Textures::Held& held, const SDL_FRect& whole, double angle,
                          SDL_RendererFlip flips) {
    if (held.pieces.empty()) {
        SDL_RenderCopyExF(renderer_.get(), held.texture, nullptr, &whole, angle, nullptr, flips);
        return;
    }
    // Multiplied before dividing, which is exact at both ends of the picture.
    const auto edge = [](float start, float length, int at, int of, bool flipped) {
        return start + length * static_cast<float>(flipped ? of - at : at) / static_cast<float>(of);
    };
    const bool acrossFlipped = flips & SDL_FLIP_HORIZONTAL, downFlipped = flips & SDL_FLIP_VERTICAL;
    const SDL_FPoint centre{whole.x + whole.w / 2, whole.y + whole.h / 2};
    for (const Piece& piece : held.pieces.pieces) {
        const SDL_Rect& part = piece.whole;
        const int width = held.pieces.width, height = held.pieces.height;
        const float left =
            edge(whole.x, whole.w, acrossFlipped ? part.x + part.w : part.x, width, acrossFlipped);
        const float right =
            edge(whole.x, whole.w, acrossFlipped ? part.x : part.x + part.w, width, acrossFlipped);
        const float top = edge(whole.y, whole.h, downFlipped ? part.y + part.h : part.y, height, downFlipped);
        const float bottom =
            edge(whole.y, whole.h, downFlipped ? part.y : part.y + part.h, height, downFlipped);
        const SDL_FRect target{left, top, right - left, bottom - top};
        const SDL_FPoint about{centre.x - left, centre.y - top};
        SDL_RenderCopyExF(renderer_.get(), held.texture, &piece.packed, &target, angle,
                          angle == 0 ? nullptr : &about, flips);
    }
}

}  // namespace platform
