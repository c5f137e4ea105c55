#include "tools/cook/score.h"

#include <fmt/format.h>
#include <glib.h>

#include <cstring>

namespace cook {
namespace {

constexpr int kRecipe = 1;
constexpr int kRate = 32000;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr float kLoudest = 0.5f;  // Effects are played at volume 2.

void run(const fs::path& score, const std::vector<std::string>& words) {
    std::vector<gchar*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<gchar*>(word.c_str()));
    arguments.push_back(nullptr);
    gchar* printed = nullptr;
    gint status = 0;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL);
    const bool ran = g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &printed,
                                  nullptr, &status, nullptr);
    const std::string output = printed ? printed : "";
    g_free(printed);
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

    std::vector<float> mono(raw.size() / sizeof(float[2]));
    for (size_t i = 0; i < mono.size(); ++i) {
        float stereo[2];
        std::memcpy(stereo, raw.data() + i * sizeof stereo, sizeof stereo);
        mono[i] = stereo[0] + stereo[1];
    }
    return mono;
}

float setting(const std::string& text, const std::string& name, float fallback) {
    const auto found = text.find("\n% " + name + " ");
    return found == text.npos ? fallback : std::stof(text.substr(found + name.size() + 4));
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void fadeTail(std::vector<float>& samples) {
    const float inaudible = peakOf(samples) / 200;
    while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
    const size_t fade = std::min<size_t>(samples.size(), kRate / 20);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void foldIntoLoop(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::string wav(const std::vector<float>& samples, float gain) {
    std::string bytes;
    const auto put = [&](long value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const long dataSize = 2 * std::ssize(samples);
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(dataSize, 4);
    for (const float sample : samples) put(std::lround(sample * gain * 32767), 2);
    return bytes;
}

}  // namespace

std::string renderScore(const fs::path& score, const fs::path& cache) {
    const std::string text = readFile(score);
    const fs::path file = cache / contentHash(fmt::format("score {} {}", kRecipe, text));
    if (fs::exists(file)) return readFile(file);

    std::vector<float> samples = synthesise(score, temporaryBeside(file));
    if (peakOf(samples) < 1e-4f) throw Mistake(score.string(), "this score is silent");
    fadeTail(samples);
    if (const float seconds = setting(text, "loop", 0); seconds > 0)
        foldIntoLoop(samples, std::lround(seconds * kRate));
    const std::string bytes =
        wav(samples, std::min(setting(text, "peak", 0.35f), kLoudest) / peakOf(samples));
    writeFile(file, bytes);
    return bytes;
}

}  // namespace cook
