#pragma once

#include "data/ADataModel.h"
#include "data/items/ItemData.h"
#include "data/rules/SetItemAdmin.h"

#include <optional>

struct ItemNameSO;
struct EquipReinforceNeedGoldSO;
struct EquipReinforceNeedStoneSO;
struct EquipReinforceSO;
struct EquipSellSO;
struct EquipDisassemblySO;

namespace Velk::Mobile {

struct EquipItemDB;
struct GeneralItemDB;

// Decodes item codes, makes item records from rows, and knows what equipment costs and yields. An item code has nine
// digits, C KK R 0 N SS 0: category, kind, rank, number and set.
class ItemDataModel final : public ADataModel {
public:
    static constexpr eItemCategory ItemCodeToCategory(int code)
    {
        return static_cast<eItemCategory>(code / Constants::DIGIT_ITEM_CATEGORY);
    }
    static constexpr int ItemCodeToKindNum(int code)
    {
        return code % Constants::DIGIT_ITEM_CATEGORY / Constants::DIGIT_ITEM_KIND;
    }
    static constexpr eArmorKind ItemCodeToArmorKind(int code)
    {
        return static_cast<eArmorKind>(ItemCodeToKindNum(code));
    }
    static constexpr eItemRank ItemCodeToRank(int code)
    {
        return static_cast<eItemRank>(code % Constants::DIGIT_ITEM_KIND / Constants::DIGIT_ITEM_RANK);
    }
    static constexpr int ItemCodeToNumber(int code) { return code / Constants::DIGIT_ITEM_NUMBER % 10; }
    static constexpr int ItemCodeToSetCode(int code) { return code % Constants::DIGIT_ITEM_NUMBER / 10; }
    static constexpr bool ItemCodeToSetCode(int code, int& setCode)
    {
        setCode = ItemCodeToSetCode(code);
        return IsSetItem(code);
    }
    static constexpr bool IsSetItem(int code) { return ItemCodeToSetCode(code) > 0; }

    static constexpr int MakeItemCode(eItemCategory category, int kind, int rank, int number = 0)
    {
        return ToInt(category) * Constants::DIGIT_ITEM_CATEGORY + kind * Constants::DIGIT_ITEM_KIND +
               rank * Constants::DIGIT_ITEM_RANK + number * Constants::DIGIT_ITEM_NUMBER;
    }

    // For the base name "pike": "item_name_pike", "pike", "item_icon_pike" and "item_info_pike". An unknown code has
    // an empty name code and base name.
    std::string ItemCodeToNameCode(int code) const;
    std::string ItemCodeToName(int code) const;
    std::string ItemCodeToIcon(int code) const;
    std::string ItemCodeToInfo(int code) const;

    GeneralItemPtr CreateGeneralItem(const GeneralItemDB& row) const;
    GeneralItemPtr CreateGeneralItem(int code, int count) const;
    EquipItemPtr CreateEquipItem(const EquipItemDB& row) const;
    // Sets everything that follows from the code.
    void SetItemCode(ItemDataBase& item, int code) const;

    // The whole bonus at that level.
    int GetReinforceValue(int code, int currReinforce) const;
    // The costs of the step up from that level.
    int GetReinforceGold(int code, int reinforce) const;
    int GetReinforceStone(int code, int reinforce) const;
    int GetSellToGold(int code, int reinforce) const;
    int GetDisassemblyToStone(int code, int reinforce) const;

    const EquipReinforceNeedGoldSO& ReinforceNeedGoldSO() const { return *_reinforceNeedGoldSO; }
    const EquipReinforceNeedStoneSO& ReinforceNeedStoneSO() const { return *_reinforceNeedStonSO; }
    const EquipReinforceSO& ReinforceSO() const { return *_reinforceSO; }
    const EquipSellSO& SellSO() const { return *_sellSO; }
    const EquipDisassemblySO& DismantleSO() const { return *_dismantleSO; }
    const ::SetItemAdmin& SetItemAdmin() const { return _setItemAdmin.value(); }

    void Unload() override { _setItemAdmin.reset(); }

private:
    void OnLoad() override;

    const ItemNameSO* _itemNameSO = nullptr;
    const EquipReinforceNeedGoldSO* _reinforceNeedGoldSO = nullptr;
    const EquipReinforceNeedStoneSO* _reinforceNeedStonSO = nullptr;
    const EquipReinforceSO* _reinforceSO = nullptr;
    const EquipSellSO* _sellSO = nullptr;
    const EquipDisassemblySO* _dismantleSO = nullptr;
    std::optional<::SetItemAdmin> _setItemAdmin;
};

} // namespace Velk::Mobile
