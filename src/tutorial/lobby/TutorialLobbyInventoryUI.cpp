/*
 * Fills the guided inventory from a single message: the hero's card, stats, worn pieces and
 * skills, then three tabs of pooled item cells. Loading must come first, because it creates the
 * cell pool and the view for each tab that FillTab and ChangeTab look up by type. Every refill
 * first releases the old cells, as does closing. The tabs share one scroll view, whose content is
 * swapped when another tab is turned on.
 */
#include "base/Format.h"
#include "core/elements/AUI.h"
#include "core/widgets/RowPool.h"
#include "data/characters/CharacterDataModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "roster/boxes/Messages.h"
#include "roster/cells/EquipmentSlot.h"
#include "roster/characters/StatusInfo.h"
#include "roster/skills/SkillSlotBtn.h"
#include "tutorial/lobby/Messages.h"
#include "tutorial/lobby/TutorialHeroCard.h"

// The guided lobby's inventory: the hero with what it wears, and a bag in which only boxes can be tapped.
class TutorialLobbyInventoryUI final : public AUI {
    using enum eInventoryType;

    void AddInitializeMessage() override { Listen(&TutorialLobbyInventoryUI::OnInitTutorialLobbyInventoryUI); }
    void AddMessage() override { Listen(&TutorialLobbyInventoryUI::OnSelectInventoryTab); }

    void OnLoadComplete() override
    {
        for (const auto& [type, tab] : Tabs()) {
            _itemSlotLists.emplace(type, ItemSlot::Path);
            // The type is copied into the handler, because the array returned by Tabs() is gone
            // once the loop ends.
            tab->Changed.Add(this, [this, type = type](bool isOn) {
                // The toggle that is being turned off also reports a change; only the one turned
                // on switches the view.
                if (isOn)
                    ChangeTab(type);
            });
        }
        _inventoryListTr = {{General, _generalView}, {Weapon, _weaponView}, {Armor, _armorView}};
    }

    void OnExit() override { ExitCells(); }

    std::array<std::pair<eInventoryType, Toggle*>, 3> Tabs() const
    {
        return {{{General, _generalItemTabTg}, {Weapon, _weaponItemTabTg}, {Armor, _armorItemTabTg}}};
    }

    void ChangeTab(eInventoryType type)
    {
        // Choosing the open tab again keeps its scroll position. It also keeps the code below from
        // hiding and showing the same view.
        if (type == _curInventoryTab)
            return;
        // The exchange stores the new type and returns the old one, so going from General to
        // Weapon hides the general view here and shows the weapon view next.
        _inventoryListTr.at(std::exchange(_curInventoryTab, type))->SetActive(false);
        _inventoryListTr.at(type)->SetActive(true);
        // Scrolling is stopped before the content is swapped, so that movement from the old tab
        // doesn't carry on in the new one.
        _tabScrollRect->StopMovement();
        _tabScrollRect->SetContent(&_inventoryListTr.at(type)->Get<Widget>());
        _tabScrollRect->SetPosition(0);
    }

    void OnSelectInventoryTab(const SelectInventoryTabMsg& msg)
    {
        for (const auto& [type, tab] : Tabs())
            tab->SetOn(type == msg.InventoryType);
    }

    void OnInitTutorialLobbyInventoryUI(const InitTutorialLobbyInventoryUIMsg& msg)
    {
        // Must come before the tabs are filled, or cells of the previous call would stay in use
        // beside the new ones.
        ExitCells();
        // The message must carry a hero; the pointer is dereferenced without a test.
        ShowHero(*msg.CharacterInfo);
        const auto enterEquipment = [](ItemSlot& cell, const EquipItemPtr& item) { cell.EnterEquip(item, false, {}); };
        FillTab(General, msg.GeneralItemSlotCnt, msg.GeneralItemList, [](ItemSlot& cell, const GeneralItemPtr& item) {
            // Only general items get a tap handler. Equipment in the other two tabs is entered
            // with an empty one.
            cell.EnterGeneral(item, false, [](GeneralItemPtr tapped) {
                Message::Send(ClickSlotGeneralItemMsg{.GeneralItemData = std::move(tapped)});
            });
        });
        FillTab(Weapon, msg.WeaponItemSlotCnt, msg.WeaponItemList, enterEquipment);
        FillTab(Armor, msg.ArmorItemSlotCnt, msg.ArmorItemList, enterEquipment);
        // Puts the button right behind the last slot: 20 slots take the indexes 0 to 19, and the
        // button gets 20.
        _addSlotBtn->GetNode().SetSiblingIndex(msg.GeneralItemSlotCnt);
    }

    void ShowHero(const CharacterInfoData& hero)
    {
        _heroCard->Show(hero.CharacterID, hero.Level);
        for (StatusInfo* row : _statInfos) {
            // The hero's own value and the part added by options are shown side by side, not
            // summed.
            const float own = CharacterDataModel::GetStatusValueFloat(hero, row->StatID());
            const float worn = CharacterDataModel::GetStatusOptionValue(hero, eOptionCategory::Stat, row->StatID());
            row->Enter(Format("{0}", own), Format("{0}", worn), /*canSum=*/false);
        }

        // Every socket's SlotType must have an entry here, since at() throws for a missing one. A
        // piece that isn't worn still has its entry, with a null pointer.
        const std::map<eCharSlotType, EquipItemPtr> pieces{
            {eCharSlotType::Weapon, hero.WeaponData}, {eCharSlotType::Head, hero.HelemetData},
            {eCharSlotType::Body, hero.BodyData},     {eCharSlotType::Glove, hero.GlovesData},
            {eCharSlotType::Shose, hero.ShoesData},
        };
        for (const EquipmentSlot* socket : _equipmentSlots) {
            ItemSlot& cell = socket->GetNode().Get<ItemSlot>();
            cell.Init();
            cell.EnterEquip(pieces.at(socket->SlotType), /*isWear=*/true, {});
        }
        _doubletabSkillBtn->Enter(eNetworkButtonID::DoubleTab, hero.DoubletabSkillCode);
        _swipeSkillBtn->Enter(eNetworkButtonID::Swipe, hero.SwipeSkillCode);
    }

    // Makes one cell for each slot and fills the first ones: with 20 slots and 3 items, cells 3 to
    // 19 stay empty. Items beyond the slot count are left out.
    template <class Item, class Enter>
    void FillTab(eInventoryType type, int slotCount, const std::vector<Item>& items, Enter enter)
    {
        for (int i = 0; i < slotCount; ++i) {
            ItemSlot& cell = _itemSlotLists.at(type).Take(*_inventoryListTr.at(type));
            // The position is set explicitly, so the order on screen doesn't depend on the order
            // in which the pool hands out cells.
            cell.GetNode().SetSiblingIndex(i);
            cell.Init();
            if (i < std::ssize(items))
                enter(cell, items[i]);
        }
    }

    void ExitCells()
    {
        for (const auto& [type, cells] : _itemSlotLists)
            for (ItemSlot* cell : cells)
                cell->Exit();
    }

    Bound<TutorialHeroCard> _heroCard{this};
    Bound<Toggle> _generalItemTabTg{this, "_generalItemTabTg"};
    Bound<Toggle> _weaponItemTabTg{this, "_weaponItemTabTg"};
    Bound<Toggle> _armorItemTabTg{this, "_armorItemTabTg"};
    Bound<SkillSlotBtn> _doubletabSkillBtn{this, "_doubletabSkillBtn"};
    Bound<SkillSlotBtn> _swipeSkillBtn{this, "_swipeSkillBtn"};
    Bound<ScrollView> _tabScrollRect{this, "_tabScrollRect"};
    Bound<Button> _addSlotBtn{this, "_addSlotBtn"};
    Bound<Node> _generalView{this, "_generalView"};
    Bound<Node> _weaponView{this, "_weaponView"};
    Bound<Node> _armorView{this, "_armorView"};
    BoundList<StatusInfo> _statInfos{this};
    BoundList<EquipmentSlot> _equipmentSlots{this};

    // Plain pointers to the three views bound above; the map doesn't own them.
    std::map<eInventoryType, Node*> _inventoryListTr;
    std::map<eInventoryType, RowPool<ItemSlot>> _itemSlotLists;
    // Has to match the view that is visible at the start, because ChangeTab hides only the view
    // named here.
    eInventoryType _curInventoryTab = General;
};

VELK_COMPONENT(TutorialLobbyInventoryUI);
