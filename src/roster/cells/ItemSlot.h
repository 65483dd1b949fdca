#pragma once

#include "base/Action.h"
#include "engine/ui/Button.h"
#include "roster/cells/ItemInfo.h"

namespace Velk::Mobile {

// Empty is a free slot; Max is a cell that has been cleared and hidden.
VELK_ENUM(eInventoryType, All, General, Weapon, Armor, Accessories, Empty, Max);

} // namespace Velk::Mobile

// One cell of a bag, a socket or a list of rewards. Init makes it a free slot, an Enter fills it and Exit hides it.
class ItemSlot final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Cells/ItemSlot";
    // A cell with the item's name under it, for a list of what was just received.
    static constexpr const char* NamedPath = "2D/Cells/LootSlot";

    // The flag says whether the item is worn.
    using EquipHandler = Callback<EquipItemPtr, bool>;
    using GeneralHandler = Callback<GeneralItemPtr>;

    void Init();
    void EnterGeneral(GeneralItemPtr item, bool isWear, GeneralHandler onClick);
    void EnterEquip(EquipItemPtr item, bool isWear, EquipHandler onClick);
    // A locked socket only explains itself when tapped. Without an item it is an empty socket.
    void EnterAccessoriesEquip(bool isLock, EquipItemPtr item, bool isWear, EquipHandler onClick);
    void Exit();
    void Release();

    // Locks what the current hero cannot wear.
    void CheckLock(eItemCategory category, const ItemDataBase& item);
    void SetActiveLockImg(bool isLocked);
    void SetCountTxt(int count);
    void SetGuidImage(eAccessoriesKind kind);
    // Toggles the mark.
    void SetActiveCheckMark() { _checkMark->SetActive(!_checkMark->IsActive()); }
    void SetEquipItemWear(bool isWear) { _isWear = isWear; }

    const std::string& Key() const { return _key; }
    bool IsWear() const { return _isWear; }
    const EquipItemPtr& EquipItemData() const { return _equipItemData; }
    const GeneralItemPtr& GeneralItemData() const { return _generalItemData; }
    eInventoryType InventoryType() const { return _inventoryType; }
    Velk::DateTime DateTime() const { return _dateTime; }
    eItemCategory Category() const { return _category; }
    int KindNum() const { return _kindNum; }
    eItemRank Rank() const { return _rank; }
    int SetCode() const { return _setcode; }

private:
    void Configure(Fields& fields) override;
    void Clear(eInventoryType type);
    void Take(eInventoryType type, const ItemDataBase& item);
    void OnClick();

    Bound<ItemInfo> _itemInfo{this, "_itemInfo"};
    Bound<Node> _countRoot{this, "_countRoot"};
    Bound<Text> _countTxt{this, "_countTxt"};
    Bound<Image> _lockImg{this, "_lockImg"};
    Bound<Node> _checkMark{this, "_checkMark"};
    Bound<Image> _guidImg{this, "_guidImg"};
    Bound<Button> _mainBtn{this};
    // Only a cell that names its item has these; the colours go from the lowest rank up.
    MaybeBound<Text> _nameTxt{this, "_nameTxt"};
    std::vector<Color> _rankColors;

    eInventoryType _inventoryType = eInventoryType::Max;
    std::string _key;
    bool _isWear = false;
    EquipItemPtr _equipItemData;
    GeneralItemPtr _generalItemData;
    EquipHandler _onClickEquipItemEvent;
    GeneralHandler _onClickGeneralItemEvent;

    Velk::DateTime _dateTime;
    eItemCategory _category = eItemCategory::Weapon;
    int _kindNum = 0;
    eItemRank _rank = eItemRank::Normal;
    int _setcode = 0;
};
