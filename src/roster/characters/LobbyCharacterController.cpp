/*
 * Stands between the character panel's buttons, the player's model and the backend. A tap arrives
 * as a message; choosing a hero, confirming points and resetting them go to the backend first, and
 * the model changes only in the success callback. After such a change InitLobbyCharacterUI must
 * run, since it sends the panel its data and brings the pending counters back in line with the
 * current hero. Plus and minus taps touch just those counters and send a preview.
 */
#include "backend/BackendManager.h"
#include "core/Messages.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/AController.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "lobby/Messages.h"
#include "roster/characters/Messages.h"

// Declarations are enough, since these types serve here only as template arguments for the lists
// and for entering and exiting.
class CharacterSkinPopup;
class CheckCharacterStatInitPopup;
class LobbyCharacterUI;

// Runs the character panel. Points that the player adds stay pending here until confirmed; every refill drops them.
class LobbyCharacterController final : public AController {
    using Self = LobbyCharacterController;
    using PointMap = std::map<eCharacterStatusID, int>;

    void AddUIList() override { _uiList.Add<LobbyCharacterUI>(); }
    void AddPopupList() override { _popupList.Add<CheckCharacterStatInitPopup, CharacterSkinPopup>(); }

    void AddMessage() override
    {
        Listen(&Self::OnClickBtnCharacterSlot, &Self::OnClickBtnStatusModify, &Self::OnClickBtnStatInit,
               &Self::OnClickBtnStatDecide, &Self::OnClickBtnCharacterStatInit, &Self::OnUpdateCharacterInfo);
    }

    // The panel is filled before it is entered, which works because it listens for the fill as an
    // initialize message. The exchange clears the skin popup request as it reads it, so the popup
    // opens once per request.
    void OnEnter() override
    {
        InitLobbyCharacterUI(false);
        UIManager::EnterUI<LobbyCharacterUI>();
        if (std::exchange(Models::Game().IsOpenSkinPopup, false))
            PopupManager::EnterPopup<CharacterSkinPopup>();
    }

    void OnExit() override { UIManager::ExitUI<LobbyCharacterUI>(); }

    void OnUpdateCharacterInfo(const UpdateCharacterInfoMsg&) { InitLobbyCharacterUI(true); }

    void InitLobbyCharacterUI(bool isUpdate)
    {
        const CharacterInfoData& hero = Models::CurrentHero();
        // The points are zeroed rather than the map cleared, because OnClickBtnStatusModify looks
        // stats up with at(), which throws on a missing key.
        for (auto& [stat, points] : _tempAddStatusPoints)
            points = 0;
        _tempBonusStatusPoint = hero.BonusStatusPoint;

        const UserCharactersData& owned = Models::User().UserCharacters();
        const CharacterDataModel& characters = DataModelManager::Require<CharacterDataModel>();
        // The two limits frame the current level: a hero at level 5 gets the maximum of level 4 as
        // PrevExp and that of level 5 as MaxExp. Level 1 has no level below it, so it starts from
        // 0.
        Message::Send(InitLobbyCharacterUIMsg{.Characters = owned.Characters,
                                              .CurrentCharacterGUID = owned.CurrentCharacterGUID,
                                              .PrevExp = hero.Level > 1 ? characters.GetMaxExp(hero.Level - 1) : 0,
                                              .MaxExp = characters.GetMaxExp(hero.Level),
                                              .IsUpdate = isUpdate});
        RedDotManager::UpdateCharacterRedDot();
    }

    void OnClickBtnCharacterSlot(const ClickBtnCharacterSlotMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // The GUID is copied into the callback, as the message is only a reference and the answer
        // may come after it is gone.
        const auto onStored = [this, guid = msg.GUID](const BackendPacket& packet) {
            if (!packet.IsSuccess())
                return;
            Models::User().UserCharacters().CurrentCharacterGUID = guid;
            InitLobbyCharacterUI(true);
            Message::Send(SetLobbyCharacterMsg{.CharacterID = Models::CurrentHero().CharacterID});
        };
        BackendManager::Instance()->SetCurrentCharacter(msg.GUID, Guard(onStored));
    }

    // Moves one point between the free points and a stat, without storing it. With 5 free points,
    // two plus taps on Attack leave 2 pending and 3 free; one minus tap then gives 1 and 4. No
    // range is checked here: the panel's buttons keep pending from falling below zero and the free
    // points from running out.
    void OnClickBtnStatusModify(const ClickBtnStatusModifyMsg& msg)
    {
        const int step = msg.IsSum ? 1 : -1;
        int& pending = _tempAddStatusPoints.at(msg.StatusID);
        pending += step;
        _tempBonusStatusPoint -= step;
        SoundManager::PlaySound2D(msg.IsSum ? eSoundName::Btn_Plus : eSoundName::Btn_Minus);

        const CharacterInfoData& hero = Models::CurrentHero();
        // The preview counts the points already stored as well as the pending ones: 4 stored and 2
        // pending are shown as 6.
        const int points = hero.Status.at(msg.StatusID).AddStatusPoint + pending;
        const float value = CharacterDataModel::PreviewStatusValueFloat(hero, msg.StatusID, points);
        Message::Send(
            SetStatusMsg{.StatusID = msg.StatusID, .Value = Util::FloatToString(value), .IsModify = pending != 0});
        // Free points equal to the stored number mean that nothing is pending, and the panel then
        // hides its confirm button.
        Message::Send(SetBonusStatusMsg{.BonusStatCount = _tempBonusStatusPoint,
                                        .IsInit = _tempBonusStatusPoint == hero.BonusStatusPoint});
    }

    void OnClickBtnStatDecide(const ClickBtnStatDecideMsg&)
    {
        if (std::exchange(_isWriting, true))
            return;
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
        // The callback keeps its own hero and a copy of the points. A refill or another choice of
        // hero before the answer then can't change what is applied, or to whom.
        const auto onStored = [this, hero, sent = _tempAddStatusPoints](const BackendPacket& packet) {
            // Cleared before the result is looked at, so that a failed request doesn't block the
            // next one.
            _isWriting = false;
            if (packet.IsSuccess())
                ApplyPoints(*hero, sent);
        };
        BackendManager::Instance()->AddCharacterStatPoint(hero->GUID, _tempAddStatusPoints, Guard(onStored));
    }

    // Repeats in the model what the backend has accepted: 2 points on Hp and 1 on Attack take 3
    // from the hero's free points. The refill comes last because it reads those new values.
    void ApplyPoints(CharacterInfoData& hero, const PointMap& added)
    {
        for (const auto& [stat, points] : added) {
            hero.Status.at(stat).AddStatusPoint += points;
            hero.BonusStatusPoint -= points;
        }
        SoundManager::PlaySound2D(eSoundName::Btn_StatUp);
        InitLobbyCharacterUI(true);
    }

    // Prices are looked up by the number of the coming reset, so a hero never reset before asks
    // for number 1.
    static int ResetPrice() { return Models::Game().GetCharacterStatusInitPrice(Models::CurrentHero().InitCount + 1); }
    static bool CanPayReset() { return Models::User().GetWealth(eWealthID::Diamond) >= ResetPrice(); }

    void OnClickBtnStatInit(const ClickBtnStatInitMsg&)
    {
        Message::Send(InitCheckCharacterStatInitPopupMsg{.Price = ResetPrice(), .IsPurchasePossible = CanPayReset()});
        PopupManager::EnterPopup<CheckCharacterStatInitPopup>();
    }

    // The flag is set only after the balance check. Setting it on entry, as the confirmation does,
    // would leave it set when the player can't pay, and block every later write.
    void OnClickBtnCharacterStatInit(const ClickBtnCharacterStatInitMsg&)
    {
        if (_isWriting)
            return;
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        if (!CanPayReset()) {
            ShowAlert(eAlertID::Failed);
            PopupManager::ExitPopup<CheckCharacterStatInitPopup>();
            return;
        }
        _isWriting = true;
        const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
        const auto onStored = [this, hero](const CharacterStatusInitPacket& packet) {
            _isWriting = false;
            if (packet.IsSuccess())
                ApplyReset(*hero, packet);
        };
        BackendManager::Instance()->InitCharacterStat(hero->GUID, Guard(onStored));
    }

    // Diamonds and free points are taken from the answer, not worked out here. The raised
    // InitCount selects the next price.
    void ApplyReset(CharacterInfoData& hero, const CharacterStatusInitPacket& packet)
    {
        Models::User().SetWealth(eWealthID::Diamond, packet.Dia, true);
        hero.BonusStatusPoint = packet.BonusPoint;
        ++hero.InitCount;
        for (auto& [stat, status] : hero.Status)
            status.AddStatusPoint = 0;
        InitLobbyCharacterUI(true);
        PopupManager::ExitPopup<CheckCharacterStatInitPopup>();
    }

    // Every stat that can be changed needs its entry here from the start. Entries at 0 are sent
    // and applied too, where they add nothing.
    PointMap _tempAddStatusPoints{{eCharacterStatusID::Hp, 0},          {eCharacterStatusID::Attack, 0},
                                  {eCharacterStatusID::AttackSpeed, 0}, {eCharacterStatusID::SightRange, 0},
                                  {eCharacterStatusID::MoveSpeed, 0},   {eCharacterStatusID::CriticalPercent, 0}};
    // The current hero's stored free points less the pending ones.
    int _tempBonusStatusPoint = 0;
    bool _isWriting = false; // A confirmation or a reset is under way; a second one would be charged too.
};

VELK_COMPONENT(LobbyCharacterController);
