#include "platform/mixer.h"

#include <SDL_mixer.h>

#include <array>

#include "platform/music_stream.h"
#include "platform/sdl.h"

namespace platform {

using namespace stage;

namespace {

// The cook's format, so that nothing needs converting when a sound starts.
constexpr int kRate = 32000;
constexpr double kBytesPerMs = kRate * sizeof(Sint16) / 1000.0;
constexpr int kVoices = 16;
// The mixer cannot amplify, so volume 2 is its full level.
constexpr float kLevelPerVolume = MIX_MAX_VOLUME / 2.f;

class Mixer : public Audio {
public:
    Mixer() { Mix_AllocateChannels(kVoices); }
    ~Mixer() override {
        Mixer::stopAll();
        Mix_CloseAudio();
    }

    Channel play(const AssetPtr& sound, Playback playback) override {
        int slot = 0;
        while (slot < kVoices && Mix_Playing(slot) &&
               !(voices_[slot].stream && voices_[slot].stream->ended()))
            ++slot;
        if (!sound || slot == kVoices) return 0;
        release(slot);
        if (MusicStream::isStream(*sound)) return stream(slot, *sound, playback);
        Voice& voice = voices_[slot];
        Chunk loaded;
        try {
            const WholeBytes bytes(*sound);
            loaded.reset(Mix_LoadWAV_RW(streamOf(bytes), 1));
        } catch (const std::runtime_error&) {
            return 0;  // Its file has changed since it was read: the room plays on without it.
        }
        voice = {++lastChannel_, std::move(loaded), SDL_GetTicks64() - playback.offsetMs};
        if (!voice.chunk || voice.chunk->alen == 0) return 0;

        // The offset is had by turning the samples round, so that a loop still joins.
        Mix_Chunk& chunk = *voice.chunk;
        voice.lengthMs = chunk.alen / kBytesPerMs;
        const Uint32 skipped =
            std::min(chunk.alen, static_cast<Uint32>(playback.offsetMs * kBytesPerMs)) & ~1u;
        std::rotate(chunk.abuf, chunk.abuf + skipped, chunk.abuf + chunk.alen);
        if (playback.loops <= 1) chunk.alen -= skipped;

        setVolume(voice.channel, playback.volume);
        Mix_PlayChannel(slot, &chunk, std::max(0, playback.loops - 1));
        return voice.channel;
    }

    void setVolume(Channel channel, float volume) override {
        if (const auto slot = slotOf(channel)) Mix_Volume(*slot, static_cast<int>(volume * kLevelPerVolume));
    }

    std::optional<double> position(Channel channel) const override {
        const auto slot = slotOf(channel);
        if (!slot || !Mix_Playing(*slot)) return std::nullopt;
        if (const auto& stream = voices_[*slot].stream) return stream->position();
        return std::fmod(SDL_GetTicks64() - voices_[*slot].startedAt, voices_[*slot].lengthMs);
    }

    void stop(Channel channel) override {
        if (const auto slot = slotOf(channel)) release(*slot);
    }

    void stopAll() override {
        for (int slot = 0; slot < kVoices; ++slot) release(slot);
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, Freeing<Mix_FreeChunk>>;
    struct Voice {
        Channel channel = 0;
        Chunk chunk;
        double startedAt = 0, lengthMs = 0;
        std::unique_ptr<MusicStream> stream;  ///< What writes over the chunk's silence, for music.
    };

    Channel stream(int slot, const Asset& sound, Playback playback) {
        static std::array<Uint8, 8192> silence{};
        Voice& voice = voices_[slot];
        try {
            voice.stream = MusicStream::open(sound, kRate);
        } catch (const std::runtime_error&) {
            return 0;  // As for a chunk.
        }
        if (!voice.stream) return 0;
        voice.stream->cue(playback.offsetMs, playback.loops);
        voice.channel = ++lastChannel_;
        // Not copied, and not freed with the chunk.
        voice.chunk.reset(Mix_QuickLoad_RAW(silence.data(), silence.size()));
        if (!voice.chunk || !Mix_RegisterEffect(slot, MusicStream::fill, nullptr, voice.stream.get())) {
            release(slot);
            return 0;
        }
        setVolume(voice.channel, playback.volume);
        Mix_PlayChannel(slot, voice.chunk.get(), -1);
        return voice.channel;
    }

    // Halted before anything is freed, so that the audio thread is done with the voice.
    void release(int slot) {
        Mix_HaltChannel(slot);
        Mix_UnregisterAllEffects(slot);
        voices_[slot] = {};
    }

    std::optional<int> slotOf(Channel channel) const {
        for (int slot = 0; channel != 0 && slot < kVoices; ++slot) {
            if (voices_[slot].channel == channel) return slot;
        }
        return std::nullopt;
    }

    std::array<Voice, kVoices> voices_;
    Channel lastChannel_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) {
        return std::make_unique<Mixer>();
    }
    return std::make_unique<SilentAudio>();
}

}  // namespace platform
