/*
 * Decodes Ogg Vorbis from bytes in memory, with read, seek and tell standing in for a file. A
 * stream is opened and checked, then cued, then drained by repeated calls to fill. Those calls
 * publish decoded_ and ended_ as atomics, so that position can be asked from another thread.
 */
#include "platform/music_stream.h"

#include <SDL_endian.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

bool MusicStream::isStream(const stage::Asset& sound) {
    return sound.bytes.size() >= 4 && std::memcmp(sound.bytes.data(), "OggS", 4) == 0;
}

std::unique_ptr<MusicStream> MusicStream::open(const stage::Asset& sound, int rate) {
    std::unique_ptr<MusicStream> music(new MusicStream(sound, rate));
    // A constructor cannot return failure, so opened_ carries it here.
    return music->opened_ ? std::move(music) : nullptr;
}

MusicStream::MusicStream(const stage::Asset& sound, int rate) : bytes_(sound), rate_(rate) {
    const ov_callbacks callbacks{
        .read_func = read, .seek_func = seek, .close_func = nullptr, .tell_func = tell};
    // The decoder keeps this pointer for its callbacks, so the object must stay at its address.
    if (ov_open_callbacks(this, &file_, nullptr, 0, callbacks) != 0) return;
    opened_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    length_ = ov_pcm_total(&file_, -1);
    // Nothing here resamples or mixes channels, so the sound has to match the caller's rate and be
    // mono.
    if (!info || info->channels != 1 || info->rate != rate || length_ <= 0) {
        ov_clear(&file_);
        // Keeps the destructor from clearing the file a second time.
        opened_ = false;
    }
}

MusicStream::~MusicStream() {
    if (opened_) ov_clear(&file_);
}

void MusicStream::cue(double offsetMs, int playings) {
    // Wraps past the end: in a sound of 10000 ms, an offset of 12500 becomes 2500, which is sample
    // 80000 at 32000 a second.
    const auto sample =
        static_cast<ogg_int64_t>(std::fmod(std::max(0.0, offsetMs), lengthMs()) * rate_ / 1000);
    playingsLeft_ = std::max(1, playings);
    ended_ = ov_pcm_seek(&file_, std::min(sample, length_ - 1)) != 0;
    decoded_ = ov_pcm_tell(&file_);
}

void MusicStream::fill(std::int16_t* samples, int count) {
    auto* into = reinterpret_cast<char*>(samples);
    int length = count * static_cast<int>(sizeof(std::int16_t));
    // The decoder may return less than was asked, so this goes on until the buffer is full.
    while (length > 0 && !ended_) {
        int section = 0;
        const long got = ov_read(&file_, into, length, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got > 0) {
            into += got;
            length -= static_cast<int>(got);
        } else if (got == OV_HOLE) {
            continue;  // A gap in the data, which it plays on from.
        } else if (got == 0 && --playingsLeft_ > 0 && ov_pcm_seek(&file_, 0) == 0) {
            continue;  // Round again: the cook made the end join the start.
        } else {
            ended_ = true;
        }
    }
    decoded_ = ov_pcm_tell(&file_);
    // Silences whatever the music did not fill, which is nothing after a full read.
    std::memset(into, 0, static_cast<size_t>(length));
}

std::optional<double> MusicStream::position() const {
    if (ended_) return std::nullopt;
    return 1000.0 * static_cast<double>(decoded_) / rate_;
}

size_t MusicStream::read(void* into, size_t size, size_t count, void* self) {
    MusicStream& music = *static_cast<MusicStream*>(self);
    const size_t left = music.bytes_.size() - static_cast<size_t>(music.at_);
    // Whole items only: with 10 bytes left, a request for five items of 4 gets two. A result of 0
    // tells the decoder that the data has ended.
    const size_t whole = size == 0 ? 0 : std::min(count, left / size);
    std::memcpy(into, music.bytes_.data() + music.at_, whole * size);
    music.at_ += static_cast<long>(whole * size);
    return whole;
}

int MusicStream::seek(void* self, ogg_int64_t offset, int whence) {
    MusicStream& music = *static_cast<MusicStream*>(self);
    const auto size = static_cast<ogg_int64_t>(music.bytes_.size());
    const ogg_int64_t from = whence == SEEK_CUR ? music.at_ : whence == SEEK_END ? size : 0;
    // A refused seek leaves at_ where it was. The very end is allowed.
    if (from + offset < 0 || from + offset > size) return -1;
    music.at_ = static_cast<long>(from + offset);
    return 0;
}

long MusicStream::tell(void* self) {
    return static_cast<MusicStream*>(self)->at_;
}

}  // namespace platform
