#pragma once

#include "data/tables/ItemTables.h"
#include "data/tables/MiscTables.h"
#include "support/GameDataTest.h"

namespace Velk::Mobile {

// Follows the references between everything that is shipped. Whoever brings a new kind of reference (a sprite, a
// sound, a template, a class) adds a test to this suite.
class ShippedData : public GameDataTest {
protected:
    ShippedData() { LoadModels(); }
    void TearDown() override { EXPECT_THAT(_log.Errors, testing::IsEmpty()); }

    template <class Table>
    static const auto& Rows()
    {
        return Util::GetTableAsset<Table>().Datas;
    }

    static bool IsItem(int code) { return Rows<ItemNameSO>().Contains(code); }

    static bool IsEquipment(int code)
    {
        return IsItem(code) && ItemDataModel::ItemCodeToCategory(code) != eItemCategory::General;
    }

    static std::vector<int> EquipmentCodes()
    {
        std::vector<int> codes;
        std::ranges::copy_if(std::views::keys(Rows<ItemNameSO>()), std::back_inserter(codes), IsEquipment);
        return codes;
    }

    static void ExpectText(std::string_view key)
    {
        const LocalizingSO& texts = Util::GetTableAsset<LocalizingSO>();
        for (const StringStringSD* language : {&texts.KrDatas, &texts.EnDatas})
            EXPECT_TRUE(language->Contains(key) && !language->At(key).empty()) << "no text for " << key;
    }
};

} // namespace Velk::Mobile
