/*
 * Shows one hero with its stats, skills and worn equipment, and turns taps into messages that open
 * other popups and panels. Load has to run before Enter: it wires the buttons and collects the
 * stat rows and equipment cells into the two maps that the other methods read. Enter then clears
 * the cells and fills everything from the hero it gets. UpdateStatInfo and UpdateSkillBtn change a
 * single value, and the filling itself goes through them too.
 */
#include "roster/inventory/CharacterPanel.h"

#include "base/Strings.h"
#include "core/Messages.h"
#include "core/atlas/AtlasManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "lobby/Messages.h"
#include "roster/characters/Messages.h"
#include "roster/details/Messages.h"
#include "roster/inventory/Messages.h"
#include "roster/skills/Messages.h"

namespace Velk::Mobile::Inventory {

VELK_COMPONENT(CharacterPanel);

namespace {

const char* CraftingHintOf(eAccessoriesKind kind)
{
    switch (kind) {
    case eAccessoriesKind::Ring: return "alert_crafting_ring";
    case eAccessoriesKind::Earring: return "alert_crafting_earring";
    // Serves Necklace and any kind not named above.
    default: return "alert_crafting_necklace";
    }
}

// An empty socket offers to craft what fits it.
void ClickAccessoriesItemSlot(eAccessoriesKind kind, EquipItemPtr item)
{
    // The flag is true because these sockets hold worn pieces. An empty one asks first, and only
    // OK leads to the blacksmith.
    if (item)
        return OpenItemDetails(std::move(item), true);
    Message::Send(ShowCheckPopupMsg{
        .Title = Util::GetLocalizingText("alert"),
        .Info = Util::GetLocalizingText(CraftingHintOf(kind)),
        .ButtonType = eCheckPopupBtnType::OkCancel,
        .OkEvent = [] { Message::Send(OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Blacksmith}); }});
}

Callback<int> SkillChoice(eNetworkButtonID buttonID)
{
    // The button's own argument is ignored; the message says only which of the two skill buttons
    // was pressed.
    return [buttonID](int) { Message::Send(ClickBtnOpenSelectSkillPopupMsg{.SkillType = buttonID}); };
}

} // namespace

void CharacterPanel::Load()
{
    _openChangeCharacterPopupBtn->Clicked.Add(this, [] { Message::Send(ClickBtnOpenChageCharacterPopupMsg{}); });
    _doubletabSkillBtn->Init(SkillChoice(eNetworkButtonID::DoubleTab));
    _swipeSkillBtn->Init(SkillChoice(eNetworkButtonID::Swipe));
    _awakingBtn->Clicked.Add(this, [] {
        // Looked up at the click, not at Load, so the message carries whoever is the current hero
        // by then.
        const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
        Message::Send(ClickBtnOpenAwakeningPopupMsg{.SelectCharacter = hero});
    });
    _skinBtn->Clicked.Add(this, [] {
        Message::Send(OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Character,
                                        .CallbackType = OpenLobbyPanelMsg::WithSkinPopup});
    });

    // Each EquipmentSlot marks a node and names the slot type, while the ItemSlot on the same node
    // does the drawing. Since emplace keeps the first entry, a second anchor of the same type
    // would be ignored.
    for (EquipmentSlot* anchor : GetNode().FindAllInTree<EquipmentSlot>())
        _equipmentSlots.emplace(anchor->SlotType, &anchor->GetNode().Get<ItemSlot>());
    for (StatusInfo* row : GetNode().FindAllInTree<StatusInfo>())
        _statInfos.emplace(row->StatID(), row);
}

void CharacterPanel::Enter(const CharacterInfoData& hero)
{
    Exit();
    SetCharacterInfo(hero);
    SetEquipment(hero);
}

// Clears the cells only; picture, stats and skills stay until the next Enter overwrites them.
void CharacterPanel::Exit()
{
    for (const auto& [type, cell] : _equipmentSlots)
        cell->Exit();
}

void CharacterPanel::UpdateStatInfo(eCharacterStatusID id, std::string_view value)
{
    // A stat without a row on this panel is passed over, so callers may report any id.
    if (const auto row = _statInfos.find(id); row != _statInfos.end())
        row->second->SetStatText(value, false);
}

void CharacterPanel::UpdateSkillBtn(eNetworkButtonID buttonID, int skillCode)
{
    // Other button ids change nothing.
    if (buttonID == eNetworkButtonID::Swipe)
        _swipeSkillBtn->Enter(buttonID, skillCode);
    else if (buttonID == eNetworkButtonID::DoubleTab)
        _doubletabSkillBtn->Enter(buttonID, skillCode);
}

void CharacterPanel::OnClickRingItemSlot(EquipItemPtr item, bool)
{
    ClickAccessoriesItemSlot(eAccessoriesKind::Ring, std::move(item));
}

void CharacterPanel::OnClickEarringItemSlot(EquipItemPtr item, bool)
{
    ClickAccessoriesItemSlot(eAccessoriesKind::Earring, std::move(item));
}

void CharacterPanel::OnClickNecklaceItemSlot(EquipItemPtr item, bool)
{
    ClickAccessoriesItemSlot(eAccessoriesKind::Necklace, std::move(item));
}

void CharacterPanel::SetChatacterImg(eCharacterID id)
{
    _curCharacterImg->SetTexture(AtlasManager::GetTexture(Format("{0}RT", id)));
}

void CharacterPanel::SetCharacterIconImg(eCharacterID id)
{
    _curCharacterIconImg->SetSprite(
        AtlasManager::GetSprite(eAtlasID::UIs, "character_species_" + ToLower(EnumName(id))));
}

void CharacterPanel::SetSkillBtn(const CharacterInfoData& hero)
{
    UpdateSkillBtn(eNetworkButtonID::DoubleTab, hero.DoubletabSkillCode);
    UpdateSkillBtn(eNetworkButtonID::Swipe, hero.SwipeSkillCode);
}

void CharacterPanel::SetCharacterInfo(const CharacterInfoData& hero)
{
    const std::string_view name = EnumName(hero.CharacterID);
    SetChatacterImg(hero.CharacterID);
    // The frame follows the awakening count, so a count of 2 picks profile_frame_2.
    _profileFrameImg->SetSprite(
        AtlasManager::GetSprite(eAtlasID::UIs, Format("profile_frame_{0}", hero.AwakeningCount)));
    for (const auto& [id, row] : _statInfos) {
        // The row is entered first, so that the text set by UpdateStatInfo is the one that stays.
        row->Enter(hero, false);
        UpdateStatInfo(id, Format("{0}", CharacterDataModel::GetStatusValueFloat(hero, id)));
    }
    // The enum name in lower case doubles as the key of the hero's localized name.
    _curCharacterInfoTxt->SetText(Format("{0}\nLv : {1}", Util::GetLocalizingText(ToLower(name)), hero.Level));
    SetCharacterIconImg(hero.CharacterID);
    SetSkillBtn(hero);
    _awakingBtn->SetActive(CharacterDataModel::IsAwakening(hero));
}

void CharacterPanel::SetEquipment(const CharacterInfoData& hero)
{
    using enum eCharSlotType;
    // The first entry spells out std::pair to fix the list's type; the others can then use plain
    // braces. These five slots open the details directly, without the crafting offer of the
    // accessories below.
    for (const auto& [type, piece] : {std::pair{Weapon, hero.WeaponData},
                                      {Head, hero.HelemetData},
                                      {Body, hero.BodyData},
                                      {Glove, hero.GlovesData},
                                      {Shose, hero.ShoesData}})
        GetCharacterEquipItemSlot(type).EnterEquip(piece, true, &OpenItemDetails);

    struct Socket {
        eCharSlotType Slot;
        eAccessoriesKind Kind;
        ItemSlot::EquipHandler OnClick;
    };
    for (const auto& [slot, kind, onClick] : {Socket{Ring, eAccessoriesKind::Ring, &OnClickRingItemSlot},
                                              Socket{Earring, eAccessoriesKind::Earring, &OnClickEarringItemSlot},
                                              Socket{Necklace, eAccessoriesKind::Necklace, &OnClickNecklaceItemSlot}}) {
        const EquipItemPtr piece = hero.GetAccessoriesItem(kind);
        // A socket opens once the awakening count exceeds its kind's number: a kind numbered 1 is
        // locked at counts 0 and 1 and opens at 2.
        const bool isLocked = hero.AwakeningCount <= ToInt(kind);
        ItemSlot& cell = GetCharacterEquipItemSlot(slot);
        cell.EnterAccessoriesEquip(isLocked, piece, true, onClick);
        // Comes after the cell was entered, and applies to a locked socket as well when it holds
        // no piece.
        if (!piece)
            cell.SetGuidImage(kind);
    }
}

ItemSlot& CharacterPanel::GetCharacterEquipItemSlot(eCharSlotType type)
{
    // Throws std::out_of_range if Load found no anchor of this type, so the layout needs one for
    // each of the eight slots filled above. Init runs before the caller enters new content.
    ItemSlot& cell = *_equipmentSlots.at(type);
    cell.Init();
    return cell;
}

} // namespace Velk::Mobile::Inventory
