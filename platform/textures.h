#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>

#include "platform/clear_tiles.h"
#include "platform/decode_picture.h"
#include "platform/decode_queue.h"
#include "platform/sdl.h"
#include "stage/draw_list.h"

namespace platform {

/// The first of `pictures` whose decoded sizes, read from their headers, add up to no more than `budget`
/// bytes, each once; the budget grows to take at least the first `needed`. A picture that cannot be read
/// ends the list.
std::vector<stage::AssetPtr> withinBudget(const std::vector<stage::AssetPtr>& pictures, size_t budget,
                                          size_t needed = 0);

struct Decoded {
    Surface surface;
    Pieces pieces;        ///< Where the surface's parts lie in the picture, if it is packed.
    std::string failure;  ///< Why there is none.
};

/// How pictures with clear parts are held. The software renderer places the pieces of a packed picture
/// only on whole pixels, so that one drawn scaled there would show seams.
enum class Holding { Whole, Packed };

/// A picture decoded; and packed, if that is wanted and saves enough.
Decoded decodeHeld(const stage::Asset& picture, Holding holding);

/// Decoded pictures and rendered texts. What has not been drawn for longest goes when the budget is used
/// up, and a level's pictures go with the level.
class Textures {
public:
    /// Text is rendered at this many pixels a stage unit, like the pictures.
    static constexpr float kTextScale = 2;
    /// What pictures may hold in all, in bytes, unless those on screen and those foreseen take more: a
    /// wall and its pieces, for what a scene shows now and then.
    static constexpr size_t kBudget = 8 << 20;
    /// What is kept or decoded ahead for the scenes one tap away: a scene or two with their pieces.
    static constexpr size_t kAheadBudget = 12 << 20;
    /// What pictures decoded ahead may hold at once before they are uploaded: a wall with room to spare.
    /// The rest wait their turn.
    static constexpr size_t kAheadInFlight = 8 << 20;

    /// `decoded` is called on another thread whenever a picture decoded ahead is ready to upload.
    explicit Textures(SDL_Renderer* renderer, std::function<void()> decoded = {},
                      Holding holding = Holding::Whole);
    ~Textures();

    /// Begins to decode, off this thread, the first of these pictures that the budget takes; and the first
    /// `needed` even if they take more.
    void foresee(const std::vector<stage::AssetPtr>& pictures, size_t needed = 0);
    /// Makes textures of what has been decoded ahead. True while more is to come.
    bool uploadAhead();

    /// Makes every texture that the list needs. Pictures are decoded side by side, to keep a scene change
    /// short.
    void prepare(const stage::DrawList& list);
    /// Frees the textures dropped on the way to the frame just shown, which the GL has let go of.
    void shown() { retired_.clear(); }
    /// A texture, and where its parts go if it holds a picture packed.
    struct Held {
        SDL_Texture* texture;  ///< Null if the picture is garbled.
        const Pieces& pieces;
    };
    Held texture(const stage::Sprite& sprite) { return held(entries_.at(keyOf(sprite, false))); }
    /// The sprite's outline, filled white.
    Held silhouette(const stage::Sprite& sprite) { return held(entries_.at(keyOf(sprite, true))); }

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
        Pieces pieces;
        size_t bytes = 0;
        long lastUse = 0;
    };

    static Held held(const Entry& entry) { return {entry.texture.get(), entry.pieces}; }
    static Key keyOf(const stage::Sprite& sprite, bool silhouette);
    static Key keyOf(const stage::Asset& image) { return {&image, false, {}}; }
    void upload(Entry& entry, Decoded made);
    /// Makes room for `incoming` bytes more.
    void trim(size_t incoming = 0);
    void dropExpired();
    /// Keeps the entry's texture until the frame being made is shown, as freeing it would delay that frame.
    void retire(Entry& entry);

    SDL_Renderer* renderer_;
    Holding holding_;
    std::map<Key, Entry> entries_;
    std::vector<Damage> damaged_;
    long uses_ = 0;
    std::vector<Texture> retired_;  ///< Dropped, to be freed after the next frame or before a large decode.
    std::vector<std::weak_ptr<const stage::Asset>> foreseen_;  ///< Kept from the trim while they are.
    DecodeQueue<Decoded> ahead_;
};

}  // namespace platform
