#pragma once

#include "core/ManagerSingleton.h"
#include "core/ObjectPoolQueue.h"
#include "core/sound/SoundName.h"

#include <map>

namespace Velk {
struct AudioClip;
class AudioSource;
class Tween;
} // namespace Velk

namespace Velk::Mobile {

// Plays music and effects by name, from a pool of sources, as far as the player's two sound switches allow.
class SoundManager final : public ManagerSingleton<SoundManager> {
public:
    VELK_NESTED_ENUM(eSoundType, Mono, Stereo);

    static bool IsInit() { return Instance() && Instance()->_isInit; }

    // Music that is already playing goes on; stop it first.
    static void PlaySoundBGM(eSoundName name, bool isFade = false);
    static void PlaySound2D(eSoundName name, bool isFade = false);
    static void PlaySound3D(eSoundName name, Vec3 position, bool isFade = false);

    static void StopSoundBGM(eSoundName name, bool isFade = false);
    static void StopSoundFX(eSoundName name, bool isFade = false);
    static void StopBGMSoundAll();
    static void StopFXSoundAll();

    // While muted, no positional sound starts.
    static bool IsMute() { return Instance()->_isMute; }
    static void SetMute(bool isMute) { Instance()->_isMute = isMute; }

    // How many of that name are under way, music and effects together.
    static int PlayingCount(eSoundName name);

private:
    struct SoundData {
        std::shared_ptr<const Velk::AudioClip> AudioClip;
        eSoundType SoundType = eSoundType::Mono;
        float Volume = 1;
        float MinDistance = -1;
        float MaxDistance = -1;
        bool IsLoop = false;
    };

    struct PlayingAudio {
        eSoundName Name;
        AudioSource* Source;
        bool Is2D = false;
        double StartedAt = 0;
    };
    using PlayingList = std::vector<PlayingAudio>;

    static constexpr int InitialSourceCount = 30;
    // A button clicks as it is pressed, and its handler may ask for the same click when it is let go: within this many
    // seconds one 2D sound is not started twice, which would sound as a flam and add up to twice the level.
    static constexpr double RepeatSeconds = 0.2;

    void OnInit() override;
    void OnRelease() override;

    AudioSource& CreateSource();
    void Play(PlayingList& list, eSoundName name, std::optional<Vec3> position, bool isFade);
    bool IsJustStarted2D(eSoundName name) const;
    void StopWhere(PlayingList& list, const std::function<bool(const PlayingAudio&)>& isMeant, bool isFade = false);
    Tween FadeTo(AudioSource& source, float volume) const;
    void Recycle(AudioSource& source);
    Routine RecycleFinished();

    std::map<eSoundName, SoundData> _soundDatas;
    ObjectPoolQueue<AudioSource> _sourcePool;
    PlayingList _playingList;
    PlayingList _bgmList;
    float _fadeDuration = 0.5f;
    bool _isInit = false;
    bool _isMute = false;
};

} // namespace Velk::Mobile
