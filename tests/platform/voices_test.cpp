/*
 * Mixes small hand-written sounds and compares the output sample by sample. A voice is started
 * with its samples, an offset and a length to play, gives its part to each mix, and is idle again
 * once that length is used up.
 */
#include "platform/voices.h"

#include <gtest/gtest.h>

namespace {

using platform::Voices;
using Samples = std::vector<std::int16_t>;

Samples mixed(Voices& voices, int count) {
    // Filled with -1 so that silence has to be written: a sample that mix left alone would show.
    Samples samples(count, -1);
    voices.mix(samples.data(), count);
    return samples;
}

TEST(Voices, PlayFromTheirOffsetGoingRoundUntilTheirLengthIsPlayed) {
    struct Case {
        size_t from;
        std::int64_t length;
        Samples heard;
    } cases[] = {
        {0, 4, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}},
        {2, 2, {3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 8, {3, 4, 1, 2, 3, 4, 1, 2, 0, 0}},  // Twice round, joined where it began.
        {5, 3, {2, 3, 4, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The length counts samples played, not an end position, and an offset past the end wraps: 5
    // in a sound of 4 starts at index 1, which is the 2.
    for (const Case& each : cases) {
        Voices voices;
        voices.start(3, {1, 2, 3, 4}, each.from, each.length);
        EXPECT_TRUE(voices.playing(3));
        // In buffers smaller than the sound, as the device asks.
        Samples heard = mixed(voices, 3);
        for (const std::int16_t sample : mixed(voices, 7)) heard.push_back(sample);
        EXPECT_EQ(heard, each.heard) << "from " << each.from << " for " << each.length;
        EXPECT_FALSE(voices.playing(3));
    }
}

TEST(Voices, AddUpAtTheirVolumesAndClipAtTheLoudest) {
    Voices voices;
    voices.start(0, {1000, -1000, 30000, -30000}, 0, 4);
    voices.start(1, {1000, 1000, 30000, -30000}, 0, 4);
    voices.setVolume(1, Voices::kLoudest / 2);
    // Voice 1 counts half: 1000 + 500, -1000 + 500, then 30000 + 15000 and its negative, which are
    // held to the 16-bit limits.
    EXPECT_EQ(mixed(voices, 4), (Samples{1500, -500, 32767, -32768}));
    voices.setVolume(0, 0);
    voices.setVolume(1, 10 * Voices::kLoudest);  // No louder than the sound itself.
    voices.start(1, {1000}, 0, 1);
    EXPECT_EQ(mixed(voices, 2), (Samples{1000, 0}));
}

TEST(Voices, GiveTheFirstIdleVoiceUntilAllAreBusy) {
    Voices voices;
    for (int voice = 0; voice < Voices::kCount; ++voice) {
        ASSERT_EQ(voices.idle(), voice);
        voices.start(voice, {1, 2}, 0, 2);
    }
    EXPECT_EQ(voices.idle(), std::nullopt);
    voices.stop(5);
    EXPECT_EQ(voices.idle(), 5);
    voices.start(5, {}, 0, 2);  // A sound with nothing in it is over at once.
    EXPECT_EQ(voices.idle(), 5);
    // Plays out the two samples of every other voice, so the lowest number is free again.
    mixed(voices, 2);
    EXPECT_EQ(voices.idle(), 0);
}

}  // namespace
