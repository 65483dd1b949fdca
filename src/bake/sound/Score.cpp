/*
 * Turns script statements into scores, lists of timed notes. ReadScores takes the statements in
 * order, keeping patches by name and giving each sound a ScoreReader of its own, so a patch must
 * come before the sounds that use it. Within a sound, `chords` must likewise precede the patterns
 * that name chord tones. Play lays a pattern out step by step and Scatter places hits at random,
 * and both get their pitches from KeysOf.
 */
#include "bake/sound/Score.h"

#include "base/Random.h"
#include "base/Strings.h"

namespace Velk::Bake {

namespace {

// Keys are counted in semitones, with middle C at 60.
constexpr int ConcertKey = 69;
constexpr int Octave = 12;
constexpr double BeatsPerBar = 4;
constexpr float SoftHit = 0.5f;

using Patches = StringMap<std::shared_ptr<const Patch>>;

// The root is a pitch class and the third its distance in semitones, 4 for major and 3 for minor.
// The fifth is 7 in both, so it is not stored.
struct Chord {
    int Root = 0;
    int Third = 4;
};

float HertzOf(int key) { return ConcertPitch * std::exp2(static_cast<float>(key - ConcertKey) / Octave); }

// The second modulo handles a negative remainder: for floor 60 and pitch class 9, -51 % 12 is -3,
// which becomes 9 and gives key 69.
int LowestAtOrAbove(int floor, int pitchClass) { return floor + ((pitchClass - floor) % Octave + Octave) % Octave; }

// Takes a letter and its accidental off the front of the text.
int TakePitchClass(std::string_view& text, const Statement& statement)
{
    // A letter's position in the string is its number of semitones above C: F is at 5 and B at 11.
    const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos)
        statement.Fail(fmt::format("\"{}\" is not a note", text));
    text.remove_prefix(1);
    // The difference of the two tests is 1, -1 or 0, and its size is also the number of characters
    // to remove.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

int ReadKey(std::string_view text, const Statement& statement)
{
    const int pitchClass = TakePitchClass(text, statement);
    const std::optional<int> octave = ParseInt(text);
    if (!octave)
        statement.Fail("a note needs its octave, as in F#4");
    // F#4 gives (4 + 1) * 12 + 6 = 66. An accidental may cross the octave: Cb4 gives 59, the same
    // key as B3.
    return (*octave + 1) * Octave + pitchClass;
}

Chord ReadChord(std::string_view text, const Statement& statement)
{
    const int root = TakePitchClass(text, statement);
    // TakePitchClass has already removed the root, so only the chord's quality can remain.
    if (!text.empty() && text != "m")
        statement.Fail("a chord is major or minor, as in Bb or F#m");
    return {root, text.empty() ? 4 : 3};
}

class ScoreReader {
public:
    ScoreReader(const Statement& sound, const Patches& patches)
        : _patches(patches), _beatSeconds(60.0 / sound.Number("tempo", 60))
    {
        AllowOnly(sound, {"tempo", "loop", "channels", "level", "reverb"});
        _score = {.Name = sound.Value(0),
                  .Channels = sound.Number("channels", 1) > 1 ? 2 : 1,
                  .Level = sound.Number("level", 0),
                  .Reverb = sound.Number("reverb", 0)};
        // The loop is given in beats: at tempo 120 a beat lasts half a second, so 8 beats loop
        // after 4 seconds.
        if (const float beats = sound.Number("loop", 0); beats > 0)
            _score.LoopSeconds = beats * _beatSeconds;
        for (const Statement& statement : sound.Children)
            Read(statement);
        if (_score.Notes.empty())
            sound.Fail("this sound is silent");
    }

    // Moves the score out, so call it once.
    Score Take() { return std::move(_score); }

private:
    void Read(const Statement& statement)
    {
        // A wave written directly in a sound becomes a patch of one layer, held for one second.
        // Its pan is copied to the note because RenderNote does not apply a layer's pan.
        if (const std::optional<Layer> layer = Layer::Read(statement)) {
            _score.Notes.push_back({.Instrument = std::make_shared<Patch>(1, *layer), .Held = 1, .Pan = layer->Pan});
        } else if (statement.Word == "chords") {
            // Further `chords` lines add to the progression rather than replace it.
            for (const std::string& chord : statement.Values)
                _chords.push_back(ReadChord(chord, statement));
        } else if (statement.Word == "play") {
            Play(statement);
        } else if (statement.Word == "scatter") {
            Scatter(statement);
        } else {
            statement.Fail(fmt::format("a sound has no \"{}\"", statement.Word));
        }
    }

    std::shared_ptr<const Patch> PatchOf(const Statement& statement) const
    {
        const auto found = _patches.find(statement.Value(0));
        if (found == _patches.end())
            statement.Fail(fmt::format("there is no patch \"{}\"", statement.Value(0)));
        return found->second;
    }

    // What follows the patch's name; a single hit when nothing does.
    static std::vector<std::string> PatternOf(const Statement& statement)
    {
        if (statement.Values.size() < 2)
            return {"x"};
        return {statement.Values.begin() + 1, statement.Values.end()};
    }

    std::vector<int> KeysOf(std::string_view token, double beat, const Statement& statement) const
    {
        // Unpitched hits play at 440 Hz, where a layer's `hz` sounds at the frequency written.
        if (token == "x" || token == "o")
            return {ConcertKey};
        // Bare numbers are chord tones, so this must come before the split into named notes such
        // as "C4+E4".
        if (token == "c" || ParseInt(token))
            return ChordKeys(token, beat, statement);
        std::vector<int> keys;
        for (const std::string_view note : Split(token, '+'))
            keys.push_back(ReadKey(note, statement));
        return keys;
    }

    std::vector<int> ChordKeys(std::string_view token, double beat, const Statement& statement) const
    {
        if (_chords.empty())
            statement.Fail("chord tones need `chords` before them");
        // One chord per bar, starting over at the end: with three chords, beat 9 falls in bar
        // index 2 and takes the third.
        const Chord chord = _chords[static_cast<std::size_t>(beat / BeatsPerBar) % _chords.size()];
        const int floor = ReadKey(statement.Text("from").value_or("C4"), statement);
        // Kept within one octave, each voice moves only a little from chord to chord.
        if (token == "c") {
            // Each tone is placed separately, so the chord may be inverted: Am from C4 has its
            // root at 69, its third at 60 and its fifth at 64.
            return {LowestAtOrAbove(floor, chord.Root), LowestAtOrAbove(floor, chord.Root + chord.Third),
                    LowestAtOrAbove(floor, chord.Root + 7)};
        }
        const std::map<std::string_view, int> intervals{
            {"1", 0}, {"3", chord.Third}, {"5", 7}, {"8", Octave}, {"10", Octave + chord.Third}};
        if (!intervals.contains(token))
            statement.Fail("the tones of a chord are 1, 3, 5, 8 and 10");
        // Single tones are counted up from the placed root instead, so "8" and "10" lie above it.
        return {LowestAtOrAbove(floor, chord.Root) + intervals.at(token)};
    }

    void Play(const Statement& statement)
    {
        AllowOnly(statement, {"at", "step", "times", "from", "gain", "pan"});
        const double step = statement.Number("step", 1);
        const auto stepSeconds = static_cast<float>(step * _beatSeconds);
        double beat = statement.Number("at", 0);
        // Index of the first note that is still sounding; the notes from there on grow with each
        // step.
        std::size_t firstSounding = _score.Notes.size();

        // The beat is not reset between rounds, so each repeat follows on from the last.
        for (int round = 0; round < static_cast<int>(statement.Number("times", 1)); ++round) {
            for (const std::string& token : PatternOf(statement)) {
                if (token == "|") {
                    // The remainder is the signed distance to the nearest bar line, so rounding
                    // errors on either side are tolerated. A bar line itself takes up no time.
                    if (std::abs(std::remainder(beat, BeatsPerBar)) > 0.001)
                        statement.Fail(fmt::format("the bar line at beat {} does not end a bar", beat));
                    continue;
                }
                // A strike or a rest ends the notes before it, while "-" leaves them growing. In
                // "x - ." the note gains two steps, and at the rest the span is empty.
                if (token != "-")
                    firstSounding = _score.Notes.size();
                if (token != "-" && token != ".")
                    Strike(token, beat, statement);
                for (Score::Note& note : std::span(_score.Notes).subspan(firstSounding))
                    note.Held += stepSeconds;
                beat += step;
            }
        }
    }

    void Strike(std::string_view token, double beat, const Statement& statement)
    {
        // Each key of a chord draws its own touch, so its notes differ slightly in loudness.
        for (const int key : KeysOf(token, beat, statement)) {
            // No player strikes twice alike.
            const float touch = _random.Range(0.88f, 1.0f) * (token == "o" ? SoftHit : 1);
            _score.Notes.push_back({.Instrument = PatchOf(statement),
                                    .Start = beat * _beatSeconds,
                                    .Hertz = HertzOf(key),
                                    .Gain = statement.Number("gain", 1) * touch,
                                    .Pan = statement.Number("pan", 0)});
        }
    }

    void Scatter(const Statement& statement)
    {
        AllowOnly(statement, {"at", "count", "over", "gain"});
        const std::vector<std::string> pattern = PatternOf(statement);
        const int count = static_cast<int>(statement.Number("count", 1));
        for (int index = 0; index < count; ++index) {
            // One to each slot of the stretch, which avoids both clumps and a beat.
            const double beat =
                statement.Number("at", 0) + (index + _random.Value()) / count * statement.Number("over", 1);
            // Initializers run in the order written, so pitch, gain and pan are drawn in that
            // order after the beat. Reordering them would change the result. When a token names
            // several keys, the first is used.
            _score.Notes.push_back({.Instrument = PatchOf(statement),
                                    .Start = beat * _beatSeconds,
                                    .Held = static_cast<float>(_beatSeconds),
                                    .Hertz = HertzOf(KeysOf(_random.Pick(pattern), beat, statement).front()),
                                    .Gain = statement.Number("gain", 1) * _random.Range(0.4f, 1.0f),
                                    .Pan = _random.Range(-0.9f, 0.9f)});
        }
    }

    const Patches& _patches;
    double _beatSeconds;
    std::vector<Chord> _chords;
    // Each reader starts from the same seed, so editing one sound leaves the random draws of the
    // others unchanged.
    Random _random{1};
    Score _score;
};

Patch ReadPatch(const Statement& statement)
{
    Patch patch;
    for (const Statement& child : statement.Children) {
        const std::optional<Layer> layer = Layer::Read(child);
        if (!layer)
            child.Fail(fmt::format("\"{}\" is not a wave", child.Word));
        patch.push_back(*layer);
    }
    return patch;
}

} // namespace

std::vector<Score> ReadScores(const Script& script)
{
    Patches patches;
    std::vector<Score> scores;
    for (const Statement& statement : script) {
        // A repeated name replaces the patch for later sounds. Notes already read share ownership
        // of the earlier one, which also keeps patches alive once this map is gone.
        if (statement.Word == "patch")
            patches[statement.Value(0)] = std::make_shared<Patch>(ReadPatch(statement));
        else if (statement.Word == "sound")
            scores.push_back(ScoreReader(statement, patches).Take());
        else
            statement.Fail("expected a patch or a sound");
    }
    return scores;
}

} // namespace Velk::Bake
