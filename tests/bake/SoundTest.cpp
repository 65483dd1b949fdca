#include "bake/SourceError.h"
#include "bake/sound/Recording.h"
#include "base/Install.h"
#include "engine/audio/SoundReader.h"

#include <gtest/gtest.h>

namespace Velk::Bake {
namespace {

Score ReadScore(std::string_view lines)
{
    const std::string text = fmt::format("patch beep\n  sine\nsound Tune tempo=120\n  chords C Am\n  {}", lines);
    return ReadScores(ParseScript(text, "tune.sound")).front();
}

Recording Decode(const Path& file)
{
    SoundReader reader = *SoundReader::Open(file);
    const std::vector<std::int16_t> samples = reader.Read(reader.Seconds());
    Recording recording{std::vector<Samples>(reader.Channels())};
    for (std::size_t index = 0; index < samples.size(); ++index)
        recording.Channels[index % recording.Channels.size()].push_back(samples[index] / 32768.0f);
    return recording;
}

TEST(SoundTest, PatternsFollowTheTempoAndTheChords)
{
    std::vector<std::tuple<double, float, long>> notes;
    for (const Score::Note& note : ReadScore("play beep step=2 A4 - | 3 . | C5+Eb5 1").Notes)
        notes.emplace_back(note.Start, note.Held, std::lround(note.Hertz));
    const decltype(notes) expected{{0, 2, 440}, {2, 1, 523}, {4, 1, 523}, {4, 1, 622}, {5, 1, 262}};
    EXPECT_EQ(notes, expected);
}

TEST(SoundTest, ANoteSoundsAtItsPitch)
{
    const Samples samples = Recording::Perform(ReadScore("play beep step=2 E5")).Channels.front();
    int cycles = 0;
    for (std::size_t index = 1; index < ToFrames(1); ++index)
        cycles += samples.at(index - 1) < 0 && samples.at(index) >= 0;
    EXPECT_NEAR(cycles, 659, 1);
}

TEST(SoundTest, FaultsAreRefused)
{
    for (const char* line : {"play boop", "play beep H4", "play beep C4 C4 C4 |", "sine decya=1", "sine hz=0>4"})
        EXPECT_THROW(ReadScore(line), SourceError) << line;
}

TEST(SoundTest, ShippedSoundsAreEvenAndFreeOfClippingAndClicks)
{
    const std::vector<Path> files = ListFiles(Install::BakedFolder() / "Sound");
    EXPECT_EQ(files.size(), 72u);
    for (const Path& file : files) {
        const std::string name = file.stem();
        SCOPED_TRACE(name);
        const Recording sound = Decode(file);
        const bool isMusic = name.starts_with("BGM_");
        const bool isAmbience = name.starts_with("Ambience_");
        const bool isHum = name == "skill_barrier_loop";
        const bool isBackground = isAmbience || isHum || name.starts_with("Footstep_");

        EXPECT_LT(sound.Peak(), 0.95f);
        EXPECT_NEAR(sound.Loudness(), isBackground ? -23 : -17, 3.5);
        EXPECT_GE(sound.Frames(), ToFrames(isMusic ? 30 : 0.05));
        for (const Samples& channel : sound.Channels) {
            if (!isMusic && !isAmbience && !isHum) {
                EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.002f);
                continue;
            }
            // The step across the seam is no larger than those just before it.
            float usualStep = 0.001f;
            for (std::size_t index = channel.size() - 200; index < channel.size(); ++index)
                usualStep = std::max(usualStep, std::abs(channel[index] - channel[index - 1]));
            EXPECT_LE(std::abs(channel.front() - channel.back()), usualStep * 1.5f);
        }
    }
}

} // namespace
} // namespace Velk::Bake
