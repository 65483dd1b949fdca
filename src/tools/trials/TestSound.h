#pragma once

#include "core/ObjectPoolQueue.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Bound.h"

// The few sounds of the developer scenes, which run without the game's sound manager.
class TestSound final : public Velk::Component {
public:
    enum class eSoundID {
        BGM,
        BowHit,
        BowShot,
        Footstep,
        Rolling,
        RifleHit,
        RifleShot,
        SpearHit,
        SpearShot,
        ShurikenShot
    };

    static TestSound& Instance();

    // An unknown id plays whatever the source played last.
    void PlaySound(eSoundID id);

private:
    void Configure(Velk::Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    Velk::AudioSource& MakeSource();

    std::vector<std::shared_ptr<const Velk::AudioClip>> _clips;
    Velk::Bound<Velk::Node> _sourceTemplate{this, "_sourceTemplate"};
    Velk::Mobile::ObjectPoolQueue<Velk::AudioSource> _sourcePool;
    std::vector<Velk::AudioSource*> _playing;
};
