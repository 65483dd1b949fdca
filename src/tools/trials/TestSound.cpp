/*
 * Plays the clips through a pool of audio sources cloned from a template. PlaySound takes a source
 * from the pool, or makes one if there is none, and OnFrame returns it once it has stopped.
 * OnCreate must run before Instance is used, as it stores the component there.
 */
#include "tools/trials/TestSound.h"

#include "core/Namespaces.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"

VELK_COMPONENT(TestSound);

TestSound& TestSound::Instance() { return *Engine::Get<Ref<TestSound>>(); }

void TestSound::Configure(Fields& fields)
{
    // The order must match eSoundID, whose value indexes _clips: RifleHit is 5 and finds the sixth
    // name.
    for (const char* name : {"BGM", "BowHit", "BowShot", "Footstep", "Rolling", "RifleHit", "RifleShot", "SpearHit",
                             "SpearShot", "ShurikenShot"})
        _clips.push_back(Resources::Require<AudioClip>(fields.Require<std::string>(name)));
}

void TestSound::OnCreate()
{
    constexpr int SourceCount = 20;
    Engine::Get<Ref<TestSound>>() = this;
    for (int i = 0; i < SourceCount; ++i)
        _sourcePool.Enqueue(MakeSource());
}

void TestSound::PlaySound(eSoundID id)
{
    AudioSource* source = _sourcePool.GetObject();
    if (!source)
        source = &MakeSource();
    if (const auto index = static_cast<std::size_t>(id); index < _clips.size())
        source->SetClip(_clips[index]);
    source->Play();
    _playing.push_back(source);
}

void TestSound::OnFrame()
{
    // Stopped sources move to the tail, which is pooled and then cut off.
    const auto finished = std::ranges::partition(_playing, &AudioSource::IsPlaying);
    for (AudioSource* source : finished)
        _sourcePool.Enqueue(*source);
    _playing.erase(finished.begin(), finished.end());
}

AudioSource& TestSound::MakeSource() { return _sourceTemplate->Clone(&GetNode()).Get<AudioSource>(); }
