#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/sdl.h"
#include "stage/draw_list.h"

namespace platform {

/// Decoded pictures and rendered texts. What has not been drawn for longest goes when the budget is used
/// up, and a level's pictures go with the level.
class Textures {
public:
    /// Text is rendered at this many pixels a stage unit, like the pictures.
    static constexpr float kTextScale = 2;

    explicit Textures(SDL_Renderer* renderer);
    ~Textures();

    /// Makes every texture that the list needs. Pictures are decoded side by side, to keep a scene change
    /// short.
    void prepare(const stage::DrawList& list);
    /// Null if the picture is garbled.
    SDL_Texture* texture(const stage::Sprite& sprite) {
        return entries_.at(keyOf(sprite, false)).texture.get();
    }
    /// The sprite's outline, filled white.
    SDL_Texture* silhouette(const stage::Sprite& sprite) {
        return entries_.at(keyOf(sprite, true)).texture.get();
    }

    /// A picture that cannot be decoded: the file it is in, and a line that says so.
    struct Damage {
        std::string file, line;
    };
    /// What prepare() found damaged since the last call. Such a picture is left undrawn.
    std::vector<Damage> takeDamage();

private:
    using Key = std::tuple<const stage::Asset*, bool, std::string>;
    struct Entry {
        std::weak_ptr<const stage::Asset> source;
        Texture texture;
        size_t bytes = 0;
        long lastUse = 0;
    };

    static Key keyOf(const stage::Sprite& sprite, bool silhouette);
    void trim();

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::vector<Damage> damaged_;
    long uses_ = 0;
};

}  // namespace platform
