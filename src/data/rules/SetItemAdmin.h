#pragma once

#include "core/Namespaces.h"
#include "data/items/OptionData.h"

struct SetItemConfigSO;
struct SetItemSO;

// The members of each equipment set, and what each tier grants. Tier n is what the n-th worn piece adds.
// An unknown set or tier has nothing.
class SetItemAdmin {
public:
    SetItemAdmin();

    std::vector<int> GetItemCodeList(int setCode) const;
    // Only the tiers that grant something.
    std::map<int, std::vector<OptionData>> GetSetOptionDataAll(int setCode) const;
    std::vector<OptionData> GetSetOptionData(int setCode, int cnt) const;

private:
    std::span<const std::string> TiersOf(int setCode) const;

    const SetItemConfigSO* _setItemConfigSO;
    const SetItemSO* _setItemSO;
};
