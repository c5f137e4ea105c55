#pragma once

#include "stage/symbol.h"

namespace stage {

/// One playing of a sound. 0 is none; a channel is never used twice, so stopping an old one is harmless.
using Channel = std::uint64_t;

struct Playback {
    double offsetMs = 0;
    int loops = 1;     ///< How many times it plays.
    float volume = 1;  ///< From 0 to 2.
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual Channel play(const AssetPtr& sound, Playback playback = {}) = 0;
    virtual void setVolume(Channel channel, float volume) = 0;
    /// Milliseconds into the sound; nothing once the channel has ended.
    virtual std::optional<double> position(Channel channel) const = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

/// Makes no sound, and remembers what it was asked: for machines without audio, and for tests.
class SilentAudio : public Audio {
public:
    struct Playing {
        std::string name;
        Playback playback;
    };

    Channel play(const AssetPtr& sound, Playback playback = {}) override {
        if (!sound) return 0;
        // Nothing ever ends by itself here, so an effect gives way to its own next playing.
        std::erase_if(playing, [&](const auto& old) {
            return old.second.playback.loops == 1 && old.second.name == sound->name;
        });
        playing[++started] = {sound->name, playback};
        return started;
    }
    void setVolume(Channel channel, float volume) override {
        if (playing.contains(channel)) playing[channel].playback.volume = volume;
    }
    std::optional<double> position(Channel channel) const override {
        if (!playing.contains(channel)) return std::nullopt;
        return playing.at(channel).playback.offsetMs;
    }
    void stop(Channel channel) override { playing.erase(channel); }
    void stopAll() override { playing.clear(); }

    long count(std::string_view name) const {
        return std::ranges::count_if(playing, [&](const auto& entry) { return entry.second.name == name; });
    }

    std::map<Channel, Playing> playing;
    Channel started = 0;
};

}  // namespace stage
