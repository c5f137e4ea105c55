#pragma once

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <memory>
#include <optional>

#include "stage/symbol.h"

namespace platform {

/// Music decoded as it plays, on the audio thread, so that only its compressed bytes are held and the
/// thread that draws never waits for it.
class MusicStream {
public:
    /// Whether the sound is Ogg Vorbis, which is played this way.
    static bool isStream(const stage::Asset& sound);
    /// Nothing if the bytes are damaged, or not mono at that rate. Throws std::runtime_error if the
    /// sound's file has changed since it was read.
    static std::unique_ptr<MusicStream> open(const stage::Asset& sound, int rate);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Goes to that point of the sound, to be played `playings` times from there on.
    void cue(double offsetMs, int playings);
    /// Decodes the next `count` samples, or silence once the last playing has ended.
    void fill(std::int16_t* samples, int count);

    double lengthMs() const { return 1000.0 * length_ / rate_; }
    /// Milliseconds into the playing that is being decoded, or nothing once the last has ended.
    std::optional<double> position() const;
    bool ended() const { return ended_; }

private:
    MusicStream(const stage::Asset& sound, int rate);
    // The decoder reads the held bytes through these, as though they were a file.
    static size_t read(void* into, size_t size, size_t count, void* self);
    static int seek(void* self, ogg_int64_t offset, int whence);
    static long tell(void* self);

    stage::WholeBytes bytes_;
    long at_ = 0;  ///< Where the decoder reads in the bytes.
    OggVorbis_File file_{};
    bool opened_ = false;
    int rate_;
    ogg_int64_t length_ = 0;  ///< In samples.
    int playingsLeft_ = 1;
    std::atomic<ogg_int64_t> decoded_ = 0;  ///< Samples into the current playing.
    std::atomic<bool> ended_ = false;
};

}  // namespace platform
