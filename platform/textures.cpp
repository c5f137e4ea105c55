#include "platform/textures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/window.h"
#include "stage/picture_size.h"

namespace platform {

using namespace stage;

namespace {

constexpr size_t kDecoders = 5;
// Decoding as much as this at once is worth a few milliseconds to free memory first.
constexpr size_t kReleaseBefore = 4 << 20;
// Bands that may wait to be uploaded, so that their decoders seldom wait for the thread that uploads.
constexpr size_t kBandsWaiting = 2 << 20;
// Small pictures are decoded on the drawing thread, up to this many pixels in all: quicker than a thread,
// whose start a busy machine may put off by milliseconds.
constexpr long kDecodedHere = 32 << 10;
// Few, since they need only keep ahead of the player; but on a busy machine two did not finish within a
// quick tap.
constexpr size_t kAheadDecoders = 3;

SDL_Color sdlColor(Color color) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
}

Surface write(const TextStyle& style, const std::string& text) {
    const int height = static_cast<int>(style.size * Textures::kTextScale);
    const WholeBytes bytes(*style.font);
    const std::unique_ptr<TTF_Font, Freeing<TTF_CloseFont>> font(TTF_OpenFontRW(streamOf(bytes), 1, height));
    if (!font) return nullptr;
    Surface letters(TTF_RenderUTF8_Blended(font.get(), text.c_str(), sdlColor(style.color)));
    if (!letters || !style.outline) return letters;

    const int border = std::max(2, height / 11);
    TTF_SetFontOutline(font.get(), border);
    Surface outlined(TTF_RenderUTF8_Blended(font.get(), text.c_str(), sdlColor(*style.outline)));
    SDL_Rect inset{border, border, 0, 0};
    if (outlined) SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inset);
    return outlined;
}

void whiten(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / 4);
        for (int x = 0; x < surface.w; ++x) row[x] |= 0x00ffffff;
    }
}

}  // namespace

namespace {

// Empty if the header cannot be read.
std::optional<size_t> bytesOf(const Asset& picture) {
    try {
        const PictureSize size = checkPicture(picture);
        return static_cast<size_t>(size.width) * size.height * 4;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<AssetPtr> withinBudget(const std::vector<AssetPtr>& pictures, size_t budget, size_t needed) {
    std::vector<AssetPtr> chosen;
    std::set<const Asset*> seen;
    size_t spent = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!seen.insert(pictures[i].get()).second) continue;
        const std::optional<size_t> bytes = bytesOf(*pictures[i]);
        if (!bytes || (i >= needed && spent + *bytes > budget)) break;
        spent += *bytes;
        chosen.push_back(pictures[i]);
    }
    return chosen;
}

// Packed where it is decoded, off the drawing thread for all but the smallest, which are never packed.
Decoded decodeHeld(const Asset& picture, Holding holding) {
    Decoded made;
    made.surface = decodePicture(picture, made.failure);
    if (!made.surface || holding == Holding::Whole) return made;
    if (Surface packed = packParts(*made.surface, made.pieces)) made.surface = std::move(packed);
    return made;
}

Textures::Textures(SDL_Renderer* renderer, std::function<void()> decoded, Holding holding)
    : renderer_(renderer),
      holding_(holding),
      ahead_(
          kAheadDecoders,
          [holding](const Asset& image) {
              // A large picture decoded ahead is not laid on top of the heap that the last ones freed.
              if (bytesOf(image).value_or(0) >= kReleaseBefore) returnFreedMemory();
              return decodeHeld(image, holding);
          },
          std::move(decoded), SDL_TLSCleanup, kAheadInFlight,
          [](const Asset& image) { return bytesOf(image).value_or(0); }) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_JPG | IMG_INIT_WEBP);
    if (TTF_Init() != 0) throw SdlError("cannot start the text renderer");
}

Textures::~Textures() {
    TTF_Quit();
}

namespace {

long pixelsOf(const Asset& picture) {
    try {
        const PictureSize size = checkPicture(picture);
        return static_cast<long>(size.width) * size.height;
    } catch (const std::runtime_error&) {
        return 0;  // Its decoding says why.
    }
}

// Of the picture's size, in the layout of its bands; null unless the picture is decoded in bands.
Texture emptyTextureFor(SDL_Renderer* renderer, const Asset& picture) {
    if (!decodesInBands(picture)) return nullptr;
    const PictureSize size = checkPicture(picture);
    return Texture(
        SDL_CreateTexture(renderer, kBandFormat, SDL_TEXTUREACCESS_STATIC, size.width, size.height));
}

void fill(SDL_Texture* texture, const Band& band) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    const SDL_Rect rows{0, band.top, width, band.rows};
    SDL_UpdateTexture(texture, &rows, band.pixels, band.pitch);
}

Decoded surfaceOf(const Sprite& sprite, bool silhouette, Holding holding) {
    Decoded made =
        sprite.image ? decodeHeld(*sprite.image, holding) : Decoded{write(*sprite.style, sprite.text)};
    if (made.surface && silhouette) whiten(*made.surface);
    return made;
}

}  // namespace

Textures::Key Textures::keyOf(const Sprite& sprite, bool silhouette) {
    if (sprite.image) return {sprite.image.get(), silhouette, {}};
    const TextStyle& style = *sprite.style;
    return {style.font.get(), silhouette,
            fmt::format("{} {} {} {}", style.size, style.color, style.outline.value_or(1), sprite.text)};
}

void Textures::prepare(const DrawList& list) {
    // First, since a new asset may have the address of a dead one.
    dropExpired();
    ++uses_;

    struct Job {
        Entry* entry;
        const Sprite* sprite;
        bool silhouette;
        long pixels;
        Decoded made;
        Texture filling;  ///< Filled band by band as they are decoded, if the picture is decoded so.
        Banded banded = Banded::Unsuited;
    };
    std::vector<Job> jobs;
    // Those decoded ahead, or under way there, are taken once the rest have begun.
    std::vector<std::pair<Entry*, const Sprite*>> ahead;
    size_t incoming = 0;
    std::set<const Asset*> newPictures;
    std::map<const Asset*, Entry*> outlines;  ///< Of new pictures, by picture.
    // Uploads a picture, and its outline if that is wanted too.
    const auto uploadPicture = [&](Entry& entry, const Asset& picture, Decoded made) {
        if (const auto outline = outlines.find(&picture); outline != outlines.end() && made.surface) {
            Decoded white{Surface(SDL_DuplicateSurface(made.surface.get())), made.pieces, {}};
            if (white.surface) whiten(*white.surface);
            upload(*outline->second, std::move(white));
        }
        upload(entry, std::move(made));
    };
    const auto uploadJob = [&](Job& job) {
        if (job.silhouette)
            upload(*job.entry, std::move(job.made));
        else
            uploadPicture(*job.entry, *job.sprite->image, std::move(job.made));
    };
    for (const Sprite& sprite : list) {
        for (const bool silhouette : {false, true}) {
            if (silhouette && !sprite.glow) continue;
            const auto [place, isNew] = entries_.try_emplace(keyOf(sprite, silhouette));
            place->second.lastUse = uses_;
            if (!isNew) continue;
            place->second.source = sprite.image ? sprite.image : sprite.style->font;
            if (!sprite.image) {
                // The text renderer is for this thread only.
                upload(place->second, surfaceOf(sprite, silhouette, holding_));
                continue;
            }
            const long pixels = pixelsOf(*sprite.image);
            incoming += static_cast<size_t>(pixels) * 4;
            // An outline is whitened from its picture, when that is decoded too, not decoded again.
            if (silhouette && newPictures.contains(sprite.image.get())) {
                outlines[sprite.image.get()] = &place->second;
                continue;
            }
            if (!silhouette) newPictures.insert(sprite.image.get());
            if (!silhouette && ahead_.claim(*sprite.image)) {
                ahead.emplace_back(&place->second, &sprite);
                continue;
            }
            jobs.push_back({&place->second, &sprite, silhouette, pixels, {}});
        }
    }
    trim(incoming);  // What this list leaves out makes room before its new pictures are decoded.
    // Before a room's first wall, or a picture as large, what was dropped is freed and goes back to the
    // system, so that the pictures do not pile on top of it. Smaller changes are not slowed for it.
    size_t coming = 0;
    for (const Job& job : jobs) coming += static_cast<size_t>(job.pixels) * 4;
    if (coming >= kReleaseBefore) {
        retired_.clear();
        returnFreedMemory();
    }
    // A picture that can be is decoded straight into its texture, a band at a time, unless its outline is
    // whitened from it.
    for (Job& job : jobs) {
        if (!job.silhouette && !outlines.contains(job.sprite->image.get()))
            job.filling = emptyTextureFor(renderer_, *job.sprite->image);
    }
    // The largest are begun first, and each is uploaded as soon as it is decoded, so that few decoded
    // pictures wait beside their textures.
    std::ranges::sort(jobs, std::greater(), &Job::pixels);
    size_t decodedElsewhere = jobs.size();
    for (long here = 0; decodedElsewhere > 0; --decodedElsewhere) {
        const Job& job = jobs[decodedElsewhere - 1];
        if (job.filling || (here += job.pixels) > kDecodedHere) break;
    }
    std::mutex mutex;
    std::condition_variable ready, taken;
    // Each job's bands, copied so that its decoder goes on while they wait; then the job, once it is done.
    struct Ready {
        size_t job;
        std::vector<std::uint8_t> band;
        Band rows{};
    };
    std::deque<Ready> decoded;
    size_t bandBytes = 0;  ///< Of the bands that wait.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> decoders;
    while (decoders.size() < std::min(kDecoders, decodedElsewhere)) {
        decoders.emplace_back([&] {
            for (size_t mine = next++; mine < decodedElsewhere; mine = next++) {
                Job& job = jobs[mine];
                if (job.filling) {
                    const auto take = [&](const Band& band) {
                        const size_t bytes = static_cast<size_t>(band.pitch) * band.rows;
                        const auto* pixels = static_cast<const std::uint8_t*>(band.pixels);
                        Ready copy{mine, {pixels, pixels + bytes}, band};
                        copy.rows.pixels = copy.band.data();
                        std::unique_lock lock(mutex);
                        taken.wait(lock,
                                   [&] { return bandBytes == 0 || bandBytes + bytes <= kBandsWaiting; });
                        bandBytes += bytes;
                        decoded.push_back(std::move(copy));
                        ready.notify_one();
                    };
                    job.banded = decodeInBands(*job.sprite->image, take, job.made.failure);
                }
                if (job.banded == Banded::Unsuited)
                    job.made = surfaceOf(*job.sprite, job.silhouette, holding_);
                const std::scoped_lock lock(mutex);
                decoded.push_back({mine, {}, {}});
                ready.notify_one();
            }
            SDL_TLSCleanup();  // SDL keeps a decoding error in storage of the thread's own.
        });
    }
    for (const auto& [entry, sprite] : ahead) {
        std::optional<Decoded> made = ahead_.take(*sprite->image);
        uploadPicture(*entry, *sprite->image, made ? std::move(*made) : surfaceOf(*sprite, false, holding_));
    }
    for (size_t mine = decodedElsewhere; mine < jobs.size(); ++mine) {
        jobs[mine].made = surfaceOf(*jobs[mine].sprite, jobs[mine].silhouette, holding_);
        uploadJob(jobs[mine]);
    }
    for (size_t finished = 0; finished < decodedElsewhere;) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !decoded.empty(); });
        const Ready done = std::move(decoded.front());
        decoded.pop_front();
        lock.unlock();
        Job& job = jobs[done.job];
        if (!done.band.empty()) {
            fill(job.filling.get(), done.rows);
            lock.lock();
            bandBytes -= done.band.size();
            lock.unlock();
            taken.notify_all();
            continue;
        }
        ++finished;
        if (job.banded == Banded::Decoded) {
            job.entry->bytes = bytesOf(*job.sprite->image).value_or(0);
            job.entry->texture = std::move(job.filling);
            continue;
        }
        job.filling.reset();
        uploadJob(job);
    }
    trim();
}

void Textures::upload(Entry& entry, Decoded made) {
    if (!made.failure.empty()) {
        if (const auto source = entry.source.lock())
            damaged_.push_back({source->fileName(), std::move(made.failure)});
    }
    if (!made.surface) return;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, made.surface.get()));
    entry.pieces = std::move(made.pieces);
    entry.bytes = static_cast<size_t>(made.surface->pitch) * made.surface->h;
}

void Textures::foresee(const std::vector<AssetPtr>& pictures, size_t needed) {
    dropExpired();
    // Those at hand are kept from the trim, and count against the budget as much as those decoded anew.
    std::vector<AssetPtr> chosen = withinBudget(pictures, kAheadBudget, needed);
    foreseen_.assign(chosen.begin(), chosen.end());
    std::erase_if(chosen, [this](const AssetPtr& picture) { return entries_.contains(keyOf(*picture)); });
    ahead_.ask(chosen);
}

bool Textures::uploadAhead() {
    // Asked before taking, so that a picture done while this runs makes it say that more is to come.
    const bool more = ahead_.busy();
    // One at a time, so that no more wait to be uploaded than the budget of those in flight allows.
    const auto uploadDone = [this](DecodeQueue<Decoded>::Done& done) {
        auto& [picture, made] = done;
        if (picture.use_count() == 1) return;  // Its level is gone.
        const auto [place, isNew] = entries_.try_emplace(keyOf(*picture));
        if (!isNew) return;
        place->second.source = picture;
        place->second.lastUse = uses_ - 1;  // Not on screen, but the newest of the rest.
        upload(place->second, std::move(made));
    };
    while (ahead_.useNext(uploadDone)) continue;
    dropExpired();
    trim();
    retired_.clear();  // No frame waits on it.
    return more;
}

void Textures::dropExpired() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (!entry->second.source.expired()) {
            ++entry;
            continue;
        }
        retire(entry->second);
        entry = entries_.erase(entry);
    }
}

void Textures::retire(Entry& entry) {
    if (entry.texture) retired_.push_back(std::move(entry.texture));
}

std::vector<Textures::Damage> Textures::takeDamage() {
    return std::exchange(damaged_, {});
}

// What is on screen stays, and so does what is foreseen; of the rest, what was drawn longest ago goes first.
void Textures::trim(size_t incoming) {
    std::set<const Asset*> foreseen;
    for (const auto& picture : foreseen_) {
        if (const AssetPtr alive = picture.lock()) foreseen.insert(alive.get());
    }
    size_t total = incoming;
    std::vector<std::map<Key, Entry>::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        total += entry->second.bytes;
        const bool kept = entry->second.lastUse == uses_ ||
                          (!std::get<1>(entry->first) && foreseen.contains(std::get<0>(entry->first)));
        if (!kept) spare.push_back(entry);
    }
    std::ranges::sort(spare, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (auto entry = spare.begin(); entry != spare.end() && total > kBudget; ++entry) {
        total -= (*entry)->second.bytes;
        retire((*entry)->second);
        entries_.erase(*entry);
    }
}

}  // namespace platform
