/*
 * Cooks a short tune with the real cooking tool, then plays it through the stream by pulling
 * buffers, with no audio device. Positions are in milliseconds within the loop, and a cue gives
 * the starting point and how many rounds to play. The tests also check that what cannot be played
 * is refused on opening.
 */
#include "platform/music_stream.h"

#include <gtest/gtest.h>

#include "tests/scratch_folder.h"
#include "tools/cook/score.h"

namespace {

constexpr int kRate = 32000;

// One second of music, cooked as the rooms' is.
const stage::Asset& music() {
    // Cooked on first use and shared by the tests; the bytes are copied out, so the scratch folder
    // may go.
    static const stage::Asset cooked = [] {
        const ScratchFolder folder;
        folder.write("tune.abc",
                     "X:1\n% loop 1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 0\nCEGc CEGc|\n");
        const std::string bytes = cook::renderScore(folder.path / "tune.abc", folder.path);
        return stage::Asset{"tune", {bytes.begin(), bytes.end()}, "tune"};
    }();
    return cooked;
}

// Plays `seconds` of it, a buffer at a time as the mixer asks, and returns the last buffer.
std::vector<std::int16_t> play(platform::MusicStream& stream, double seconds) {
    std::vector<std::int16_t> buffer(1024);
    // Rounds up to whole buffers of 32 ms: half a second takes 16 of them, 512 ms, hence the
    // tolerance of 40 below.
    for (long played = 0; played < std::lround(seconds * kRate); played += std::ssize(buffer))
        stream.fill(buffer.data(), static_cast<int>(buffer.size()));
    return buffer;
}

TEST(MusicStream, IsTheCookedLoopToTheSampleAndPlaysFromItsCue) {
    ASSERT_TRUE(platform::MusicStream::isStream(music()));
    const auto stream = platform::MusicStream::open(music(), kRate);
    ASSERT_TRUE(stream);
    // Not a sample more or less, or the loop would not join.
    EXPECT_DOUBLE_EQ(stream->lengthMs(), 1000);
    // 1250 lies past the end of the 1000 ms loop and comes round to 250.
    stream->cue(1250, 2);
    EXPECT_NEAR(*stream->position(), 250, 1);
    play(*stream, 0.5);
    EXPECT_NEAR(*stream->position(), 750, 40);
}

TEST(MusicStream, GoesRoundAsOftenAsAskedAndThenIsSilent) {
    const auto stream = platform::MusicStream::open(music(), kRate);
    ASSERT_TRUE(stream);
    stream->cue(0, 2);
    play(*stream, 1.5);
    ASSERT_TRUE(stream->position());
    EXPECT_NEAR(*stream->position(), 500, 40);
    // This runs past the end of the second round. The buffer is reused and held music before, so
    // the silence must be written by fill.
    const auto last = play(*stream, 1);
    EXPECT_TRUE(stream->ended());
    EXPECT_FALSE(stream->position());
    EXPECT_TRUE(std::ranges::all_of(last, [](std::int16_t sample) { return sample == 0; }));
}

TEST(MusicStream, LeavesWhatItCannotPlayToTheMixer) {
    const std::string effect = "RIFF\0\0\0\0WAVEfmt ";
    EXPECT_FALSE(platform::MusicStream::isStream(stage::Asset{"click", {effect.begin(), effect.end()}}));
    std::string damaged(music().bytes.begin(), music().bytes.begin() + 200);
    EXPECT_FALSE(platform::MusicStream::open(stage::Asset{"tune", {damaged.begin(), damaged.end()}}, kRate));
    EXPECT_FALSE(platform::MusicStream::open(music(), 44100));
}

}  // namespace
