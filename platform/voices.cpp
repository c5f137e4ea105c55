/*
 * Mixes several voices into one buffer of 16-bit samples. Starting a voice replaces its whole
 * state, volume included, so setVolume() has to follow start(). mix() then advances each voice,
 * until playing() turns false and idle() can offer it again.
 */
#include "platform/voices.h"

#include <SDL_audio.h>

#include <algorithm>

namespace platform {

namespace {

// SDL adds with saturation, so loud voices clip instead of wrapping round; it wants the length in
// bytes.
void mixIn(std::int16_t* into, const std::int16_t* samples, std::int64_t count, int volume) {
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(into), reinterpret_cast<const Uint8*>(samples), AUDIO_S16SYS,
                       static_cast<Uint32>(count * sizeof(std::int16_t)), volume);
}

}  // namespace

std::optional<int> Voices::idle() const {
    for (int voice = 0; voice < kCount; ++voice) {
        if (!playing(voice)) return voice;
    }
    return std::nullopt;
}

void Voices::start(int voice, std::vector<std::int16_t> samples, size_t from, std::int64_t length) {
    Voice& started = voices_.at(voice) = {};
    // Leaves the voice reset, and keeps the remainder below from dividing by zero.
    if (samples.empty()) return;
    started.at = from % samples.size();
    started.left = length;
    started.samples = std::move(samples);
}

void Voices::start(int voice, std::unique_ptr<MusicStream> music) {
    voices_.at(voice) = {};
    voices_.at(voice).music = std::move(music);
}

void Voices::setVolume(int voice, int volume) {
    voices_.at(voice).volume = std::clamp(volume, 0, kLoudest);
}

bool Voices::playing(int voice) const {
    const Voice& playing = voices_.at(voice);
    return playing.music ? !playing.music->ended() : playing.left > 0;
}

void Voices::mix(std::int16_t* samples, int count) {
    std::fill_n(samples, count, 0);
    for (Voice& voice : voices_) {
        if (voice.music) {
            // Scratch space shared by the streams; it only grows.
            if (std::ssize(decoded_) < count) decoded_.resize(count);
            voice.music->fill(decoded_.data(), count);
            mixIn(samples, decoded_.data(), count, voice.volume);
            continue;
        }
        // Samples repeat until `left` runs out: with 4 samples, `at` 3, `left` 6 and `count` 8,
        // the runs are 1, 4 and 1, then silence.
        for (std::int64_t done = 0; voice.left > 0 && done < count;) {
            const auto run = std::min(
                {count - done, voice.left, static_cast<std::int64_t>(voice.samples.size() - voice.at)});
            mixIn(samples + done, voice.samples.data() + voice.at, run, voice.volume);
            done += run;
            voice.left -= run;
            voice.at = (voice.at + run) % voice.samples.size();
        }
    }
}

}  // namespace platform
