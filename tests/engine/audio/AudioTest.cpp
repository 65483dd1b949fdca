/*
 * Checks sound playback by writing small tone files, playing them through AudioSource, and
 * measuring what Speakers would put out. Tests that listen must first call OpenMemory and then use
 * Hear, which moves the engine and captures samples together. Those that only ask whether a source
 * is playing need no output at all. Loops, volume, distance, direction, clipping and damaged files
 * are covered.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "support/EngineTest.h"

#include <sndfile.h>

#include <numbers>

namespace Velk {
namespace {

std::string ToneAsWav(double seconds)
{
    constexpr std::uint32_t Rate = 8000;
    std::string bytes;
    // Appends the raw bytes of each value, so the type of an argument decides how wide its field
    // is in the file. A plain int takes four bytes, and the two-byte fields need their explicit
    // int16_t.
    const auto put = [&bytes](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    };
    const auto frames = static_cast<std::uint32_t>(seconds * Rate);
    bytes += "RIFF";
    // The RIFF size leaves out its own eight leading bytes: 36 bytes of header remain, plus two
    // for each 16-bit mono frame.
    put(36 + 2 * frames);
    bytes += "WAVEfmt ";
    put(16, std::int16_t{1}, std::int16_t{1}, Rate, 2 * Rate, std::int16_t{2}, std::int16_t{16});
    bytes += "data";
    put(2 * frames);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        put(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 480 * frame / Rate)));
    return bytes;
}

class AudioTest : public EngineTest {
protected:
    Result<std::shared_ptr<AudioClip>> LoadClip(std::string_view bytes)
    {
        // Naming the file by its size keeps clips of different lengths apart within one test.
        const Path file = _dataFolder / fmt::format("{}.wav", bytes.size());
        WriteFile(file, bytes).Require();
        return AudioClip::Load({"Tone", file});
    }

    AudioSource& AddSource(double seconds)
    {
        AudioSource& source = Build("<AudioSource/>").Get<AudioSource>();
        source.SetClip(*LoadClip(ToneAsWav(seconds)));
        return source;
    }

    // The loudness of the left and the right channel in the last twentieth of a second.
    Vec2 Hear(double seconds = 0.1)
    {
        std::vector<float> samples;
        // Time and capture advance together in slices of 0.05 seconds, and each slice replaces the
        // one before, so 0.1 seconds means two slices of which the second is measured. The
        // duration must come to at least one slice, or there is nothing to average.
        for (long slices = std::lround(seconds * 20); slices > 0; --slices) {
            Step(0.05);
            samples = Engine::Get<Speakers>().Capture(0.05);
        }
        Vec2 energy(0);
        for (std::size_t index = 0; index < samples.size(); ++index)
            energy[index % 2] += samples[index] * samples[index];
        // Samples alternate between left and right, so each channel has half of them. That is
        // where the factor 2 in this root mean square comes from.
        return glm::sqrt(energy * 2.0f / static_cast<float>(samples.size()));
    }
};

TEST_F(AudioTest, SoundsEndOnTimeWithoutADevice)
{
    AudioSource& source = AddSource(0.5);
    source.Play();
    Run(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.05);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Run(2);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    source.GetNode().SetActive(true);
    // Playing without a clip must leave the source silent instead of failing.
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, APlacedSoundFadesEvenlyWithDistanceAndComesFromItsSide)
{
    ASSERT_TRUE(Engine::Get<Speakers>().OpenMemory());
    Node& listener = Build("<AudioListener/>");
    AudioSource& source = AddSource(0.5);
    source.SetLoop(true);
    source.SetRange(AudioSource::Range{20, 60});
    source.GetNode().SetPosition({0, 0, 20});
    source.Play();
    const float full = Hear().x;
    EXPECT_GT(full, 0.1f);
    for (const float share : {0.75f, 0.5f, 0.0f}) {
        // The source stands at z 20, so the distance is 20 + 40 * (1 - share). A share of 0.75
        // puts the listener 30 away, and (60 - 30) / (60 - 20) is 0.75 again; at 60 nothing is
        // left.
        listener.SetPosition({0, 0, -40 * (1 - share)});
        EXPECT_NEAR(Hear().x / full, share, 0.02f);
    }
    // The source is now 10 units to the listener's right and inside the near range, so distance
    // takes nothing away and only the direction separates the channels.
    listener.SetPosition({-10, 0, 20});
    const Vec2 fromTheRight = Hear();
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);
}

TEST_F(AudioTest, WholeAndStreamedSoundsEndLoopAndStop)
{
    ASSERT_TRUE(Engine::Get<Speakers>().OpenMemory());
    for (const double seconds : {0.5, 10.25}) {
        AudioSource& source = AddSource(seconds);
        source.Play();
        const float full = Hear(seconds - 0.1).x;
        EXPECT_GT(full, 0.1f);
        EXPECT_LT(Hear(0.2).x, 0.001f);

        source.SetLoop(true);
        source.Play();
        source.SetVolume(0.5f);
        // The measured slice is the first 0.05 seconds after the loop's seam, where a gap or a
        // restart that came late would lower the loudness.
        EXPECT_NEAR(Hear(seconds + 0.05).x, full / 2, 0.005f);
        EXPECT_NEAR(Hear(4).x, full / 2, 0.005f);
        source.Stop();
        EXPECT_LT(Hear().x, 0.001f);
    }
}

TEST_F(AudioTest, SoundsThatPileUpAreHeldWithinFullScale)
{
    ASSERT_TRUE(Engine::Get<Speakers>().OpenMemory());
    // Each tone peaks at about 0.49 of full scale and all start together, so eight of them added
    // up plainly would come to nearly 4.
    for (int i = 0; i < 8; ++i)
        AddSource(0.5).Play();
    Step();
    const std::vector<float> samples = Engine::Get<Speakers>().Capture(0.2);
    // The projection picks the sample that is largest in size but returns it with its sign, hence
    // the outer abs.
    const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST_F(AudioTest, AnOggFileIsHeardToItsEnd)
{
    const Path file = _dataFolder / "Tone.ogg";
    SF_INFO format{.samplerate = 44100, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::vector<double> halfSecond(format.samplerate / 2);
    for (std::size_t frame = 0; frame < halfSecond.size(); ++frame)
        halfSecond[frame] = std::sin(2 * std::numbers::pi * 480 * static_cast<double>(frame) / format.samplerate) / 2;
    SNDFILE* writer = sf_open(file.c_str(), SFM_WRITE, &format);
    sf_write_double(writer, halfSecond.data(), std::ssize(halfSecond));
    // Closing writes out what the encoder still holds, so the file is complete before it is
    // loaded.
    sf_close(writer);

    ASSERT_TRUE(Engine::Get<Speakers>().OpenMemory());
    AudioSource& source = Build("<AudioSource/>").Get<AudioSource>();
    source.SetClip(*AudioClip::Load({"Tone", file}));
    source.Play();
    EXPECT_GT(Hear(0.4).x, 0.1f);
    EXPECT_LT(Hear(0.2).x, 0.001f);
}

TEST_F(AudioTest, DamagedFilesAreErrors)
{
    // In turn: an empty file, a signature with nothing usable behind it, a header cut off inside
    // its format chunk, and a whole header without any samples.
    for (const std::string& bytes :
         {std::string(), std::string("OggS and no more"), ToneAsWav(1).substr(0, 30), ToneAsWav(0)})
        EXPECT_FALSE(LoadClip(bytes));
}

} // namespace
} // namespace Velk
