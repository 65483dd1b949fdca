#include "core/elements/AController.h"
#include "core/elements/AScene.h"
#include "engine/navigation/NavSurface.h"
#include "tutorial/lobby/Messages.h"
#include "tutorial/pieces/TutorialWealthBox.h"

// Furnishes an arena for a guided first match: boxes on their spots, and the fighters' spots for whoever listens.
class TutorialMapController final : public AController {
    void OnEnter() override
    {
        for (const Spawner* spawner : _currentMap->FindAllInTree<Spawner>()) {
            if (spawner->SpawnType() == eTileSpawnType::Player)
                _playerPosList.push_back(spawner->Pos());
            else
                CreateBox(spawner->SpawnType(), spawner->Pos());
        }
        _arrFxBG[0]->SetActive(true);
        if (_navigationSurface)
            _navigationSurface->Bake().Require();
        Message::Send(CreateTutorialCharactersMsg{.CharacterPos = _playerPosList});
    }

    void OnExit() override
    {
        _playerPosList.clear();
        _arrFxBG[0]->SetActive(false);
        if (_navigationSurface)
            _navigationSurface->Clear();
    }

    // A kind without a template makes nothing.
    void CreateBox(eTileSpawnType kind, Vec3 position)
    {
        const auto original = std::ranges::find(_boxTemplates, kind, &TutorialWealthBox::TileSpawnType);
        if (original == _boxTemplates.end())
            return;
        Node& box = (*original)->GetNode().Clone(_wealthBoxRoot);
        box.SetPose(position, NoRotation);
        box.Get<TutorialWealthBox>().Init();
    }

    Bound<Node> _currentMap{this, "_currentMap"};
    MaybeBound<NavSurface> _navigationSurface{this};
    BoundList<TutorialWealthBox> _boxTemplates{this};
    Bound<Node> _wealthBoxRoot{this, "_wealthBoxRoot"};
    BoundList<Node> _arrFxBG{this, "_arrFxBG"};
    std::vector<Vec3> _playerPosList;
};

// The scene of that match. No flow leads to it, and it lists nothing.
class TutorialGameScene final : public AScene {
    void OnEnter() override {}
    void OnExit() override {}
};

VELK_COMPONENT(TutorialMapController);
VELK_COMPONENT(TutorialGameScene);
