/*
 * Plays music and effects through a pool of audio sources. Play looks up the sound's row, takes a
 * source and notes it in the music or the effects list; StopWhere removes entries and sends their
 * sources back through Recycle. A routine does the same each frame for effects that have ended. An
 * entry is the sole mark that a source is in use, so it must leave its list before the source
 * returns to the pool.
 */
#include "core/sound/SoundManager.h"

#include "data/DataModelManager.h"
#include "data/EnumExtention.h"
#include "data/Util.h"
#include "data/player/GameDataModel.h"
#include "data/tables/MiscTables.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace Velk::Mobile {
namespace {

// The result of Find is used unchecked, so the game data model must exist before a sound is asked
// for.
const GameSettingData& Switches() { return DataModelManager::Find<GameDataModel>()->GameSettingData(); }

} // namespace

VELK_COMPONENT(SoundManager);

void SoundManager::OnInit()
{

    for (const SoundSO::Data& row : Util::GetTableAsset<SoundSO>().Datas) {
        const auto name = EnumExtention::Parse<eSoundName>(row.Name);
        // The clip's path comes from the parsed name, so a file in the Sound folder has to be
        // named like its enum member. A second row of the same name would replace the first.
        _soundDatas[name] = {.AudioClip = Resources::Load<AudioClip>(fmt::format("Sound/{}", name)),
                             .SoundType = EnumExtention::Parse<eSoundType>(row.Type),
                             .Volume = row.Volume,
                             .MinDistance = row.MinDistance,
                             .MaxDistance = row.MaxDistance,
                             .IsLoop = row.Loop};
    }
    // Sources made ahead of time; Play creates more if these are all in use.
    while (_sourcePool.Count() < InitialSourceCount)
        _sourcePool.Enqueue(CreateSource());
    _isInit = true;
    StartRoutine(RecycleFinished());
}

void SoundManager::OnRelease()
{
    _sourcePool.DestroyAll();
    _playingList.clear();
    _soundDatas.clear();
}

void SoundManager::PlaySoundBGM(eSoundName name, bool isFade)
{
    // The switch is read only when a sound starts. Turning it off does not by itself stop music
    // that is playing.
    if (Switches().IsBGM)
        Instance()->Play(Instance()->_bgmList, name, std::nullopt, isFade);
}

void SoundManager::PlaySound2D(eSoundName name, bool isFade)
{
    // A repeat within RepeatSeconds of the last start is dropped, so many equal sounds at one
    // moment do not pile up.
    if (Switches().IsEffectSound && !Instance()->IsJustStarted2D(name))
        Instance()->Play(Instance()->_playingList, name, std::nullopt, isFade);
}

void SoundManager::PlaySound3D(eSoundName name, Vec3 position, bool isFade)
{
    // Sounds with a position have no such limit, so several may start together in different
    // places.
    if (Switches().IsEffectSound && !IsMute())
        Instance()->Play(Instance()->_playingList, name, position, isFade);
}

void SoundManager::StopSoundBGM(eSoundName name, bool isFade)
{
    Instance()->StopWhere(
        Instance()->_bgmList, [name](const PlayingAudio& entry) { return entry.Name == name; }, isFade);
}

void SoundManager::StopSoundFX(eSoundName name, bool isFade)
{
    Instance()->StopWhere(
        Instance()->_playingList, [name](const PlayingAudio& entry) { return entry.Name == name; }, isFade);
}

void SoundManager::StopBGMSoundAll()
{
    Instance()->StopWhere(Instance()->_bgmList, [](const PlayingAudio&) { return true; });
}

void SoundManager::StopFXSoundAll()
{
    Instance()->StopWhere(Instance()->_playingList, [](const PlayingAudio&) { return true; });
}

int SoundManager::PlayingCount(eSoundName name)
{
    // Sounds that are fading out are no longer counted, because they leave their list when the
    // fade begins.
    return static_cast<int>(std::ranges::count(Instance()->_playingList, name, &PlayingAudio::Name) +
                            std::ranges::count(Instance()->_bgmList, name, &PlayingAudio::Name));
}

AudioSource& SoundManager::CreateSource() { return Node::Create("AudioSource", &GetNode()).Add<AudioSource>(); }

void SoundManager::Play(PlayingList& list, eSoundName name, std::optional<Vec3> position, bool isFade)
{
    const auto found = _soundDatas.find(name);
    if (found == _soundDatas.end())
        return Log::Warning("The sound table has no row for {}", name);
    const SoundData& data = found->second;

    // A source created here joins the pool when it is recycled, so the pool grows to the largest
    // number in use at once.
    AudioSource& source = _sourcePool.Count() > 0 ? *_sourcePool.GetObject() : CreateSource();
    source.SetClip(data.AudioClip);
    source.SetLoop(data.IsLoop);
    // A fade starts from silence; otherwise the first moment would be heard at full volume.
    source.SetVolume(isFade ? 0 : data.Volume);
    // Everything the last user may have changed is set anew. Without a position the range is
    // cleared, so a source that last played in the world does not keep its distances.
    source.SetRange(position ? std::optional(AudioSource::Range{data.MinDistance, data.MaxDistance}) : std::nullopt);
    source.GetNode().SetPosition(position.value_or(Vec3(0)));
    source.Play();
    if (isFade)
        FadeTo(source, data.Volume);
    // A missing position marks the entry as 2D, which is what IsJustStarted2D looks for.
    list.push_back({name, &source, !position, Engine::RealTime()});
}

bool SoundManager::IsJustStarted2D(eSoundName name) const
{
    // Looks only at effects still in the list; one that has been stopped may start again at once.
    return std::ranges::any_of(_playingList, [name](const PlayingAudio& entry) {
        return entry.Is2D && entry.Name == name && Engine::RealTime() - entry.StartedAt < RepeatSeconds;
    });
}

void SoundManager::StopWhere(PlayingList& list, const std::function<bool(const PlayingAudio&)>& isMeant, bool isFade)
{
    // The entry goes at once even when the sound fades. RecycleFinished therefore cannot find it
    // and recycle the same source again before the fade's end does.
    std::erase_if(list, [&](const PlayingAudio& entry) {
        if (!isMeant(entry))
            return false;
        if (isFade)
            FadeTo(*entry.Source, 0).OnComplete([this, source = entry.Source] { Recycle(*source); });
        else
            Recycle(*entry.Source);
        return true;
    });
}

Tween SoundManager::FadeTo(AudioSource& source, float volume) const
{
    // An earlier fade must end first, or two would set the volume in turn. The new one starts from
    // the current volume: a fade-in stopped at 0.3 goes from 0.3 down to 0.
    source.StopTweens();
    return TweenValue(source, source.Volume(), volume, _fadeDuration,
                      [&source](float value) { source.SetVolume(value); });
}

void SoundManager::Recycle(AudioSource& source)
{
    // A fade left running would go on changing the volume of whichever sound gets this source
    // next.
    source.StopTweens();
    source.Stop();
    source.SetClip(nullptr);
    // Undoes the position given to a sound in the world.
    source.GetNode().ResetLocalPose();
    _sourcePool.Enqueue(source);
}

Routine SoundManager::RecycleFinished()
{
    for (;;) {
        co_await NextFrame();
        // Only the effects are swept. Music stays in its own list until it is stopped.
        StopWhere(_playingList, [](const PlayingAudio& entry) { return !entry.Source->IsPlaying(); });
    }
}

} // namespace Velk::Mobile
