/*
 * Turns an ABC score into sound by way of two command-line programs: abc2midi writes MIDI and
 * fluidsynth plays it into raw samples. These are mixed to mono, trimmed and faded, folded into a
 * loop if the score asks for one, scaled to a chosen peak and encoded. The result is cached under
 * a hash of the score's text, so an unchanged score is not rendered again.
 */
#include "tools/cook/score.h"

#include <fmt/format.h>
#include <glib.h>
#include <vorbis/vorbisenc.h>

#include <cstring>

namespace cook {
namespace {

// Part of the cache key. Raise it when anything here that shapes the sound changes, such as the
// rate, quality or sound font, or old files will still be found.
constexpr int kRecipe = 2;
constexpr int kRate = 32000;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr float kLoudest = 0.5f;  // Effects are played at volume 2.
// Music at this quality is not told from its source by ear, in a sixth of the bytes.
constexpr float kMusicQuality = 0.5f;

void run(const fs::path& score, const std::vector<std::string>& words) {
    std::vector<gchar*> arguments;
    // These point into `words`, which must outlive the call. No shell is involved, so paths need
    // no quoting.
    for (const std::string& word : words) arguments.push_back(const_cast<gchar*>(word.c_str()));
    arguments.push_back(nullptr);
    gchar* printed = nullptr;
    gint status = 0;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL);
    const bool ran = g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &printed,
                                  nullptr, &status, nullptr);
    const std::string output = printed ? printed : "";
    g_free(printed);
    // "Error" in the standard output counts as failure even when the exit status is 0.
    if (!ran || status != 0 || output.find("Error") != output.npos) {
        throw Mistake(score.string(), fmt::format("{} failed\n{}", words.front(), output));
    }
}

std::vector<float> synthesise(const fs::path& score, const fs::path& scratch) {
    const std::string midi = scratch.string() + ".mid";
    run(score, {"abc2midi", score, "-o", midi});
    run(score, {"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(kRate),
                "-T", "raw", "-O", "float", "-F", scratch, kSoundFont, midi});
    const std::string raw = readFile(scratch);
    fs::remove(midi);
    fs::remove(scratch);

    // The raw file holds pairs of floats, 8 bytes to a pair: 80 bytes make 10 mono samples, and an
    // incomplete pair at the end is dropped.
    std::vector<float> mono(raw.size() / sizeof(float[2]));
    for (size_t i = 0; i < mono.size(); ++i) {
        float stereo[2];
        std::memcpy(stereo, raw.data() + i * sizeof stereo, sizeof stereo);
        // The sum may go beyond 1, which does no harm because the gain is worked out from the peak
        // later.
        mono[i] = stereo[0] + stereo[1];
    }
    return mono;
}

float setting(const std::string& text, const std::string& name, float fallback) {
    const auto found = text.find("\n% " + name + " ");
    // The 4 covers the line break, the percent sign and the two spaces. The line break must be
    // there, so a setting on the very first line is not found. Text that is not a number makes
    // stof throw.
    return found == text.npos ? fallback : std::stof(text.substr(found + name.size() + 4));
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void fadeTail(std::vector<float>& samples) {
    // A 200th of the peak, about 46 dB below it.
    const float inaudible = peakOf(samples) / 200;
    while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
    const size_t fade = std::min<size_t>(samples.size(), kRate / 20);
    // Runs backwards over at most 1600 samples, or 50 ms: the last one is multiplied by 0 and
    // earlier ones by ever more, so the sound ends without a click.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void foldIntoLoop(std::vector<float>& samples, size_t length) {
    // With a length of 3, samples 3 and 4 are added to 0 and 1, and sample 6 would reach 0 again.
    // A score shorter than its loop is padded with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::string wav(const std::vector<float>& samples, float gain) {
    std::string bytes;
    const auto put = [&](long value, int size) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const long dataSize = 2 * std::ssize(samples);
    bytes += "RIFF";
    // The size leaves out the first 8 of the header's 44 bytes: 10 samples give 20 bytes of data
    // and 56 here.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(dataSize, 4);
    // renderScore holds the scaled peak to 0.5 at most, so values stay well inside 16 bits.
    for (const float sample : samples) put(std::lround(sample * gain * 32767), 2);
    return bytes;
}

// Ogg Vorbis, for music: long enough that its size matters, and played as it is decoded.
std::string vorbis(const std::vector<float>& samples, float gain) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, kMusicQuality) != 0)
        throw std::runtime_error("cannot set up the music's encoder");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);  // A fixed serial number, so that the same score cooks the same bytes.

    std::string bytes;
    ogg_page page;
    const auto drain = [&](bool flushing) {
        // Pageout gives only pages that are full enough, while flush also forces out a part-filled
        // one.
        while (flushing ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&state, &comment, &header, &commentHeader, &codebooks);
    for (ogg_packet* packet : {&header, &commentHeader, &codebooks}) ogg_stream_packetin(&stream, packet);
    drain(true);  // The headers stand on pages of their own.

    constexpr size_t kStep = 4096;
    ogg_packet packet;
    for (size_t at = 0;; at += kStep) {
        // 10000 samples go in as 4096, 4096 and 1808, and then a count of 0 makes one more round,
        // in which the encoder gives up what it still holds.
        const size_t count = at < samples.size() ? std::min(kStep, samples.size() - at) : 0;
        if (count > 0) {
            float* into = vorbis_analysis_buffer(&state, static_cast<int>(count))[0];
            for (size_t i = 0; i < count; ++i) into[i] = samples[at + i] * gain;
        }
        vorbis_analysis_wrote(&state, static_cast<int>(count));  // 0 marks the end.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&state, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                drain(false);
            }
        }
        if (count == 0) break;
    }
    drain(true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace

std::string renderScore(const fs::path& score, const fs::path& cache) {
    const std::string text = readFile(score);
    // The key is the text and not the file's name, so renamed or identical scores share one cached
    // file.
    const fs::path file = cache / contentHash(fmt::format("score {} {}", kRecipe, text));
    if (fs::exists(file)) return readFile(file);

    std::vector<float> samples = synthesise(score, temporaryBeside(file));
    // Checked before the peak is used as a divisor below.
    if (peakOf(samples) < 1e-4f) throw Mistake(score.string(), "this score is silent");
    // Comes before the folding, so that the tail mixed into the loop's start fades out as well.
    fadeTail(samples);
    const float loop = setting(text, "loop", 0);
    if (loop > 0) foldIntoLoop(samples, std::lround(loop * kRate));
    // Measured after fading and folding, since both can change the peak. A peak of 1.4 with the
    // usual 0.35 gives a gain of 0.25; "% peak 0.8" is held to 0.5.
    const float gain = std::min(setting(text, "peak", 0.35f), kLoudest) / peakOf(samples);
    const std::string bytes = loop > 0 ? vorbis(samples, gain) : wav(samples, gain);
    writeFile(file, bytes);
    return bytes;
}

}  // namespace cook
