/*
 * Runs the opening of a box: the area keeps a list of visitors, and the box turns it into a timer
 * on each fixed step. Progress grows only while the list holds one living visitor in the GetBox
 * state, and any step without that sets it back to zero. The box must be initialised before a
 * visitor leaves, because the area then writes to the box's Timer.
 */
#include "tutorial/pieces/TutorialWealthBox.h"

#include "combat/pickups/NetworkWealthBox.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile {

namespace Tutorial {

// The area round a box, with the ring that fills as it opens.
class SearchWealthBox final : public Component {
public:
    void Init(TutorialWealthBox& box)
    {
        _tutorialBox = &box;
        // Starts with an empty ring.
        OnUpdate(0);
    }

    bool IsUpdate()
    {
        // The dead and the vanished are dropped before counting, so they do not block a living
        // visitor.
        std::erase_if(_curPlayerList, [](const Ref<TutorialCharacter>& visitor) {
            return !visitor || visitor->CharacterState() == eCharacterState::Die;
        });
        return _curPlayerList.size() == 1 && First().CharacterState() == eCharacterState::GetBox;
    }

    // Progress runs from 0 to 1 and the material takes twice that: 2.5 of 5 seconds gives 0.5,
    // hence an angle of 1.
    void OnUpdate(float progress) { _rangeMeshRender->OwnMaterial()->SetFloat("_Angle", 2 * progress); }
    TutorialCharacter& First() const { return *_curPlayerList.front(); }

private:
    void OnCreate() override
    {
        _area->TriggerEntered.Add(this, &SearchWealthBox::OnEnter);
        _area->TriggerExited.Add(this, &SearchWealthBox::OnLeave);
    }

    void OnEnter(Collider& other)
    {
        auto* visitor = other.GetNode().Find<TutorialCharacter>();
        if (!visitor || std::ranges::count(_curPlayerList, visitor, &Ref<TutorialCharacter>::Get) > 0)
            return;
        visitor->SetExistsBox(true);
        _curPlayerList.emplace_back(visitor);
    }

    void OnLeave(Collider& other)
    {
        auto* visitor = other.GetNode().Find<TutorialCharacter>();
        const auto place = std::ranges::find(_curPlayerList, visitor, &Ref<TutorialCharacter>::Get);
        if (!visitor || place == _curPlayerList.end())
            return;
        visitor->SetExistsBox(false);
        // The next in the list becomes the first and must not inherit the time already waited.
        if (place == _curPlayerList.begin())
            _tutorialBox->Timer = 0;
        _curPlayerList.erase(place);
    }

    Bound<Collider> _area{this};
    Bound<MeshVisual> _rangeMeshRender{this, "_rangeMeshRender"};
    TutorialWealthBox* _tutorialBox = nullptr;
    std::vector<Ref<TutorialCharacter>> _curPlayerList;
};

VELK_COMPONENT(SearchWealthBox);

} // namespace Tutorial

VELK_COMPONENT(TutorialWealthBox);

TutorialWealthBox::TutorialWealthBox() : _searchBox(this) {}

void TutorialWealthBox::Configure(Fields& fields)
{
    fields.Read("type", TileSpawnType);
    fields.Read("isTutorial", isTutorial);
    fields.Read("endTime", EndTime);
}

void TutorialWealthBox::Init() { _searchBox->Init(*this); }

void TutorialWealthBox::OnFixedStep()
{
    Timer = _searchBox->IsUpdate() ? Timer + Engine::FixedDeltaTime : 0;
    // Timer can pass a positive EndTime only in a step where IsUpdate held, so Disable can rely on
    // First.
    if (Timer > EndTime) {
        Timer = 0;
        Disable();
    }
    _searchBox->OnUpdate(Timer / EndTime);
}

void TutorialWealthBox::Disable()
{
    _searchBox->First().AddBox(TileSpawnType);
    GetNode().SetActive(false);
    // The order of the enum matters here: types before Lv1GoldBox open without effect or sound.
    if (isTutorial || TileSpawnType < eTileSpawnType::Lv1GoldBox)
        return;
    FxManager::EnterFx3D(OpeningEffectOf(TileSpawnType), GetNode().Position());
    SoundManager::PlaySound3D(eSoundName::Battle_GetBox, GetNode().Position());
}

} // namespace Velk::Mobile
