/*
 * Loads the heroes of the scene, shows the one that the selection UI names, and sends the final
 * choice to the backend. The UI and the scene talk through messages: one for each hero shown and
 * one for the choice. When the backend answers, the packet is written into the local data models,
 * the new user mark is set, and only then does the lobby scene open.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/elements/AScene.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"
#include "data/tables/CharacterTables.h"
#include "engine/device/Preferences.h"
#include "lobby/hero/LobbyCharacter.h"
#include "tutorial/Messages.h"

class TutorialPopup;
class TutorialSelectCharacterUI;

namespace Velk::Mobile {

// Where a new account chooses its first hero. The only way on is a choice that the backend has stored.
class TutorialLobbyScene final : public AScene {
    static constexpr eTutorialChapter Chapter = eTutorialChapter::SelectCharacter;

    void AddUIList() override { _uiList.Add<TutorialSelectCharacterUI>(); }
    void AddPopupList() override { _popupList.Add<TutorialPopup>(); }

    void OnLoadStart() override
    {
        // Hidden heroes are included, so those that are inactive at the start get loaded too.
        for (LobbyCharacter* character : GetNode().FindAllInTree<LobbyCharacter>(eSearch::IncludeHidden)) {
            character->Load();
            _characters[character->CharacterID()] = character;
        }
        // This needs the map filled above. Kits of heroes that have no model in this scene are
        // skipped.
        for (const auto& kit : Util::GetTableAsset<CharacterInitEquipItemSO>().Datas)
            if (const auto hero = _characters.find(static_cast<eCharacterID>(kit.CharacterID));
                hero != _characters.end())
                hero->second->HoldPlainWeapon(kit.WeaponCode);
        SetLoadComplete();
    }

    // The map holds plain pointers into the node tree, so it must not outlive the scene's
    // contents.
    void OnUnload() override { _characters.clear(); }

    void AddMessage() override
    {
        Listen(&TutorialLobbyScene::OnStartChapter, &TutorialLobbyScene::OnClickBtnNextCharacter,
               &TutorialLobbyScene::OnClickBtnSelectCharacter);
    }

    void OnEnter() override
    {
        SoundManager::PlaySoundBGM(eSoundName::BGM_Intro, /*isFade=*/true);
        UIManager::EnterUI<TutorialSelectCharacterUI>();
        // The popup's chapter is sent before the popup is entered.
        Message::Send(InitTutorialPopupMsg{.TutorialChapter = Chapter, .IsActiveSkipBtn = false});
        PopupManager::EnterPopup<TutorialPopup>();
        AnalyticsManager::LogEvent(eEventID::enter_scene_3_select_character);
    }

    void OnExit() override
    {
        SoundManager::StopSoundBGM(eSoundName::BGM_Intro, /*isFade=*/true);
        // Exit is called on every hero, whether or not it was ever shown.
        for (const auto& [id, character] : _characters)
            character->Exit();
        UIManager::ExitUI<TutorialSelectCharacterUI>();
    }

    void OnStartChapter(const StartChapterMsg&) { PopupManager::ExitPopup<TutorialPopup>(); }
    void OnClickBtnNextCharacter(const ClickBtnNextCharacterMsg& msg)
    {
        // The lookup throws for a hero without a model here, so each hero the UI offers needs a
        // LobbyCharacter in the scene.
        _characters.at(msg.SelectCharacterID)->Enter();
    }

    void OnClickBtnSelectCharacter(const ClickBtnSelectCharacterMsg& msg)
    {
        // Nothing is stored locally at this point; that waits for the packet in
        // OnCharacterSelected.
        BackendManager::Instance()->TutorialSelectCharacter(
            msg.SelectCharacterID,
            BehindOverlay(*this, &OnCharacterSelected, {.Text = eLocalzingCode::alertlog_retryselectcharacter}));
    }

    static void OnCharacterSelected(const TutorialSelectCharacterPacket& packet)
    {
        // The models are filled before the scene changes, so that the lobby finds the hero and the
        // rewards in place.
        GiveStarterPackage(packet);
        Preferences::SetInt(Constants::PrefsNewUser, Constants::NewUserMark);
        SceneManager::ChangeScene(eSceneName::LobbyScene);
    }

    static void GiveStarterPackage(const TutorialSelectCharacterPacket& packet)
    {
        UserDataModel& user = DataModelManager::Require<UserDataModel>();
        const std::string& guid = packet.Character.GUID;
        // The character is filed under the GUID from the packet, and the same GUID then marks it
        // as the current one.
        user.AddCharacter(guid, DataModelManager::Require<CharacterDataModel>().CreateCharacter(packet));
        user.UserCharacters().CurrentCharacterGUID = guid;
        for (const GeneralItemDB& boxes : packet.RewardList)
            user.AddGeneralItem(DataModelManager::Require<ItemDataModel>().CreateGeneralItem(boxes));
        user.SetWealth(eWealthID::Diamond, packet.Dia, /*isUpdateTxt=*/true);
        user.UserInfo().ClearTutorialChapter = ToInt(Chapter);

        QuestAdmin& quests = DataModelManager::Require<QuestDataModel>().QuestAdmin();
        // This comes after AddCharacter because the quests are checked against the character list,
        // which must already hold the new hero.
        quests.CheckAddCharacterQuest(user.UserCharacters().CharacterList());
    }

    std::map<eCharacterID, LobbyCharacter*> _characters;
};
VELK_COMPONENT(TutorialLobbyScene);

} // namespace Velk::Mobile
