#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/music_stream.h"

namespace platform {

/// The sounds that play at once, mixed a buffer at a time on the audio thread. Whoever owns them keeps
/// that thread out while a voice is started, changed or stopped.
class Voices {
public:
    static constexpr int kCount = 16;
    static constexpr int kLoudest = 128;

    /// Null if every voice is busy.
    std::optional<int> idle() const;
    /// Plays `length` samples in all from `from`, going round the sound as often as that takes.
    void start(int voice, std::vector<std::int16_t> samples, size_t from, std::int64_t length);
    /// Plays music as it is decoded, until it ends.
    void start(int voice, std::unique_ptr<MusicStream> music);
    void setVolume(int voice, int volume);
    bool playing(int voice) const;
    /// Silent, with its sound let go.
    void stop(int voice) { voices_.at(voice) = {}; }
    /// Adds every voice into `samples`, each at its volume, clipped where they sum beyond the loudest.
    void mix(std::int16_t* samples, int count);
    const MusicStream* music(int voice) const { return voices_.at(voice).music.get(); }

private:
    struct Voice {
        std::vector<std::int16_t> samples;
        size_t at = 0;
        std::int64_t left = 0;
        std::unique_ptr<MusicStream> music;
        int volume = kLoudest;
    };

    std::array<Voice, kCount> voices_;
    std::vector<std::int16_t> decoded_;  ///< Music's samples before they are mixed in.
};

}  // namespace platform
