/*
 * Carries out what the player does to a hero in the lobby: choosing skills, awakening, and
 * previewing, equipping or buying skins. Skill and awakening changes are sent to the backend
 * first, and the local hero is altered only afterwards, from callbacks. Awakening has one more
 * stage, since ApplyAwakening waits for the callback handed out with AwakeningDirectionMsg.
 * Messages sent at the end let the popups redraw from the updated data.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/Messages.h"
#include "core/badges/RedDotManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/characters/SkillDataModel.h"
#include "lobby/LobbyScene.h"
#include "lobby/cutscenes/Messages.h"
#include "lobby/hero/LobbyCharacter.h"

class CharacterAwakeningPopup;
class SelectSkillPopup;

namespace Velk::Mobile {

namespace {

// Yields a reference, so one lookup serves both reading and storing. Any button other than
// DoubleTab falls through to the swipe slot, so a caller that writes must rule out other buttons
// first.
int& SkillCodeOf(CharacterInfoData& hero, eNetworkButtonID button)
{
    return button == eNetworkButtonID::DoubleTab ? hero.DoubletabSkillCode : hero.SwipeSkillCode;
}

} // namespace

void LobbyScene::OnClickBtnOpenSelectSkillPopup(const ClickBtnOpenSelectSkillPopupMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    UpdateSelectSkillPopup(msg.SkillType, SkillCodeOf(Models::CurrentHero(), msg.SkillType));
    PopupManager::EnterPopup<SelectSkillPopup>();
}

void LobbyScene::UpdateSelectSkillPopup(eNetworkButtonID skillType, int currSkillCode) const
{
    // The choices are looked up for _selectCharacterID, while the current code is handed in by the
    // caller.
    const SkillDataModel& skills = DataModelManager::Require<SkillDataModel>();
    Message::Send(InitSelectSkillPopupMsg{.SkillType = skillType,
                                          .CurrSkillCode = currSkillCode,
                                          .SkillCodes = skills.GetSkillCodes(_selectCharacterID, skillType)});
}

void LobbyScene::OnClickBtnChangeSkill(const ClickBtnChangeSkillMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    // The hero is fixed at the moment of the click, so the reply changes that one even if another
    // has been selected in the meantime.
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    const auto onStored = [hero, button = msg.SkillType, code = msg.SkillCode](const BackendPacket& packet) {
        if (!packet.IsSuccess())
            return;
        const bool isSkillButton = button == eNetworkButtonID::Swipe || button == eNetworkButtonID::DoubleTab;
        // The exchange stores the new code and yields the old one in a single step: going from 12
        // to 15 counts as a change, choosing 15 again does not. The check on the button comes
        // first, so an unrelated button never overwrites the swipe slot.
        const bool isChanged = isSkillButton && std::exchange(SkillCodeOf(*hero, button), code) != code;
        PopupManager::ExitPopup<SelectSkillPopup>();
        Message::Send(ChangeSkillCompleteMsg{.ButtonID = button, .SkillCode = code});
        // The popup closes and the completion message goes out even when the same skill was
        // picked; only a real change counts towards the quest.
        if (isChanged)
            Models::Quests().QuestAdmin().CheckEditSkillQuest();
    };
    BackendManager::Instance()->ChangeSkill(msg.SkillType, msg.SkillCode, Guard(onStored));
}

void LobbyScene::OnClickBtnOpenAwakeningPopup(const ClickBtnOpenAwakeningPopupMsg& msg)
{
    Message::Send(InitCharacterAwakeningPopupMsg{.CharacterInfoData = msg.SelectCharacter});
    PopupManager::EnterPopup<CharacterAwakeningPopup>();
}

void LobbyScene::OnClickBtnAwakening(const ClickBtnAwakeningMsg& msg)
{
    const auto onStored = [this, hero = msg.CharacterInfoData, gold = msg.NeedGold](const AwakeningPacket& packet) {
        // The packet is copied into the callback, because the reference is only good during the
        // reply while the callback may run later.
        const auto apply = [this, hero, gold, packet] { ApplyAwakening(hero, gold, packet); };
        Message::Send(AwakeningDirectionMsg{.ChracterInfoData = hero, .Callback = Guard(apply)});
    };
    BackendManager::Instance()->CharacterAwakening(
        *msg.CharacterInfoData, msg.NeedGold,
        BehindOverlay(*this, onStored,
                      {.AlertID = eAlertID::Failed, .Text = eLocalzingCode::alertlog_awakeningfailed}));
}

void LobbyScene::ApplyAwakening(const CharacterInfoPtr& hero, int gold, const AwakeningPacket& packet)
{
    // The gold and the awakening count are adjusted locally, whereas level and experience are
    // taken from the reply as they stand.
    Models::User().SubWealth(eWealthID::Gold, gold, true);
    ++hero->AwakeningCount;
    hero->Level = packet.NextLevel;
    hero->Exp = packet.NextExp;
    // Without a selected model only the data changes. The count is read after the increment above,
    // so that the model gets the new value when the awakened hero is the current one.
    if (LobbyCharacter* model = SelectedModel())
        model->SetAwakeningCount(Models::CurrentHero().AwakeningCount);

    // These go out last so that their receivers find the hero already updated.
    Message::Send(UpdateCharacterInfoMsg{.CharacterInfoData = hero});
    Message::Send(InitAwakeningCompletePopupMsg{.CharacterInfoData = hero});
    RedDotManager::UpdateCharacterRedDot();
}

void LobbyScene::OnClickBtnPreviewSkin(const ClickBtnPreviewSkinMsg& msg) { ShowSkin(msg.SkinCode); }

void LobbyScene::OnClickBtnEquipSkin(const ClickBtnEquipSkinMsg& msg)
{
    if (msg.State == eSkinState::CurrentEquip)
        return;
    // Of the states left here, PossibleEquip means the skin is owned; everything else goes down
    // the purchase path. A purchase refreshes the popup but does not put the skin on the model.
    const bool isOwned = msg.State == eSkinState::PossibleEquip;
    const auto onStored = [this, isOwned, code = msg.SkinCode](const BackendPacket&) {
        if (isOwned)
            ShowSkin(code);
        Message::Send(UpdateCharacterSkinPopupMsg{});
    };
    auto completion =
        BehindOverlay(*this, onStored, {.AlertID = eAlertID::Failed, .Text = eLocalzingCode::alertlog_servererror});
    if (isOwned)
        BackendManager::Instance()->ChangeSkinCode(msg.SkinCode, std::move(completion));
    else
        BackendManager::Instance()->PurchaseCharacterSkinCode(msg.SkinCode, std::move(completion));
}

// Undoes a preview. Previewing only dresses the model and leaves the stored SkinCode alone, so
// that code is still the one to return to.
void LobbyScene::OnResetSkin(const ResetSkinMsg&) { ShowSkin(Models::CurrentHero().SkinCode); }

void LobbyScene::ShowSkin(int skinCode) const
{
    if (LobbyCharacter* model = SelectedModel())
        model->SetSkin(skinCode);
}

} // namespace Velk::Mobile
