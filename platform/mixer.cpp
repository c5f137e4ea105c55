/*
 * Plays sounds through one SDL device, each on a voice of its own. The calling side finds an idle
 * voice, loads the sound and hands it over, while SDL's callback mixes the voices on the audio
 * thread. Both sides use voices_, so the calling side touches it only under the device's lock;
 * channels_ is never read by the callback and needs none. Short sounds are decoded whole
 * beforehand, and Ogg music is decoded as it plays.
 */
#include "platform/mixer.h"

#include <array>
#include <cmath>
#include <cstring>

#include "platform/sdl.h"
#include "platform/voices.h"

namespace platform {

using namespace stage;

namespace {

// The cook's format, so that nothing needs converting when a sound starts.
constexpr int kRate = 32000;
constexpr double kSamplesPerMs = kRate / 1000.0;
// At 32000 samples a second, a buffer holds 32 ms of sound.
constexpr Uint16 kBufferSamples = 1024;
// The device cannot amplify, so volume 2 is its full level.
constexpr float kLevelPerVolume = Voices::kLoudest / 2.f;

// The sound's samples in the device's format, or none if it cannot be read.
std::vector<std::int16_t> samplesOf(const Asset& sound) {
    const WholeBytes bytes(sound);
    SDL_AudioSpec stored{};  // How the sound file holds its samples.
    Uint8* read = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(streamOf(bytes), 1, &stored, &read, &length)) return {};
    const std::unique_ptr<Uint8, Freeing<SDL_FreeWAV>> held(read);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_S16SYS, 1, kRate) < 0)
        return {};
    // The conversion works in place, so the buffer must hold its largest stage, len_mult times the
    // input. The added 1 rounds up to a whole sample: 5 bytes need 3.
    std::vector<std::int16_t> samples((static_cast<size_t>(length) * convert.len_mult + 1) / 2);
    std::memcpy(samples.data(), read, length);
    convert.buf = reinterpret_cast<Uint8*>(samples.data());
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return {};
    // Cut from the working size to what the conversion left, counted in bytes and so halved.
    samples.resize((convert.needed ? static_cast<size_t>(convert.len_cvt) : length) / 2);
    return samples;
}

class Mixer : public Audio {
public:
    // Closing the device ends the callback before voices_, which it mixes from, is destroyed.
    ~Mixer() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
    }

    bool open() {
        const SDL_AudioSpec format{.freq = kRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = 1,
                                   .samples = kBufferSamples,
                                   .callback = mix,
                                   .userdata = this};
        // Asking for no obtained format and allowing no changes makes SDL convert for the
        // hardware, so mix can rely on mono 16-bit samples at kRate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused.
        if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
        return device_ != 0;
    }

    Channel play(const AssetPtr& sound, Playback playback) override {
        if (!sound) return 0;
        // The lock covers only the search. Holding it while the sound is loaded would keep the
        // callback waiting.
        const auto slot = [this] {
            const Lock lock(device_);
            return voices_.idle();
        }();
        if (!slot) return 0;
        // Forgets the slot's former channel too, so its number finds nothing even if loading fails
        // below.
        stopSlot(*slot);
        if (MusicStream::isStream(*sound)) return stream(*slot, *sound, playback);
        std::vector<std::int16_t> samples;
        try {
            samples = samplesOf(*sound);
        } catch (const std::runtime_error&) {
            return 0;  // Its file has changed since it was read: the room plays on without it.
        }
        if (samples.empty()) return 0;

        // Started that far in, a loop still goes round whole.
        Playing& playing = channels_[*slot];
        // Taken now, because the samples are moved away before the end.
        const auto length = static_cast<std::int64_t>(samples.size());
        const std::int64_t skipped =
            std::min(length, static_cast<std::int64_t>(playback.offsetMs * kSamplesPerMs));
        // For 48000 samples entered 250 ms in, 8000 are skipped. One playing then lasts 40000
        // samples, while three loops last the full 144000.
        const std::int64_t played = playback.loops <= 1 ? length - skipped : length * playback.loops;
        // The start is set back by the offset, so that position counts from the sound's beginning.
        playing = {++lastChannel_, SDL_GetTicks64() - playback.offsetMs, length / kSamplesPerMs};
        // One lock for both calls, so that no buffer is mixed before the voice has its volume.
        const Lock lock(device_);
        voices_.start(*slot, std::move(samples), static_cast<size_t>(skipped), played);
        voices_.setVolume(*slot, levelOf(playback.volume));
        return playing.channel;
    }

    void setVolume(Channel channel, float volume) override {
        if (const auto slot = slotOf(channel)) {
            const Lock lock(device_);
            voices_.setVolume(*slot, levelOf(volume));
        }
    }

    std::optional<double> position(Channel channel) const override {
        const auto slot = slotOf(channel);
        if (!slot) return std::nullopt;
        const Lock lock(device_);
        // A channel keeps its slot after its sound has run out, so the voice itself has to be
        // asked.
        if (!voices_.playing(*slot)) return std::nullopt;
        // Must come before the fmod, since a stream's entry in channels_ has a length of 0.
        if (const MusicStream* music = voices_.music(*slot)) return music->position();
        // A sound of 1500 ms started 4000 ms ago is 1000 ms into its third round.
        return std::fmod(SDL_GetTicks64() - channels_[*slot].startedAt, channels_[*slot].lengthMs);
    }

    void stop(Channel channel) override {
        if (const auto slot = slotOf(channel)) stopSlot(*slot);
    }

    void stopAll() override {
        for (int slot = 0; slot < Voices::kCount; ++slot) stopSlot(slot);
    }

private:
    // A voice's playing, as the game knows it.
    struct Playing {
        Channel channel = 0;
        double startedAt = 0, lengthMs = 0;
    };

    // Keeps the audio thread out while it lives.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    static void mix(void* self, Uint8* samples, int length) {
        // SDL gives the length in bytes, the voices count in samples.
        static_cast<Mixer*>(self)->voices_.mix(reinterpret_cast<std::int16_t*>(samples),
                                               length / static_cast<int>(sizeof(std::int16_t)));
    }

    static int levelOf(float volume) { return static_cast<int>(volume * kLevelPerVolume); }

    Channel stream(int slot, const Asset& sound, Playback playback) {
        std::unique_ptr<MusicStream> music;
        try {
            music = MusicStream::open(sound, kRate);
        } catch (const std::runtime_error&) {
            return 0;  // As for a sound held whole.
        }
        if (!music) return 0;
        // Needs no lock, as the callback cannot reach the music until voices_ has it.
        music->cue(playback.offsetMs, playback.loops);
        channels_[slot] = {++lastChannel_};
        const Lock lock(device_);
        voices_.start(slot, std::move(music));
        voices_.setVolume(slot, levelOf(playback.volume));
        return channels_[slot].channel;
    }

    // Stopped under the lock, so that the audio thread is done with the sound before it is let go.
    void stopSlot(int slot) {
        channels_[slot] = {};
        const Lock lock(device_);
        voices_.stop(slot);
    }

    std::optional<int> slotOf(Channel channel) const {
        // Channel 0 marks an empty slot, so it is turned away before it can match one.
        for (int slot = 0; channel != 0 && slot < Voices::kCount; ++slot) {
            if (channels_[slot].channel == channel) return slot;
        }
        return std::nullopt;
    }

    SDL_AudioDeviceID device_ = 0;
    Voices voices_;
    std::array<Playing, Voices::kCount> channels_;
    // Raised before each use, so the first channel is 1 and 0 keeps its meaning of no sound.
    Channel lastChannel_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto mixer = std::make_unique<Mixer>();
        if (mixer->open()) return mixer;
    }
    // The caller gets a working object either way and need not ask whether there is a device.
    return std::make_unique<SilentAudio>();
}

}  // namespace platform
