/*
 * Turns stored states and player data into lit or unlit badges and sends each result over the bus.
 * States set through SetRedDotInfo go to the preferences and are read back in OnInit, while
 * computed ones pass through Announce. Both paths end in _redDots, which SetActiveRedDot reads, so
 * a state has to be stored before it is announced.
 */
#include "core/badges/RedDotManager.h"

#include "data/Models.h"
#include "data/rewards/BattlepassDataModel.h"
#include "engine/device/Preferences.h"

VELK_COMPONENT(RedDotManager);

void RedDotManager::OnInit()
{
    // Every type gets an entry here, which the at() lookups in this class and in RedDot rely on.
    // Only a stored 1 lights a badge.
    for (const eRedDotType type : EnumValues<eRedDotType>())
        _redDots[type] = Preferences::GetInt(EnumName(type)) == 1;
    _subscriptions.Add(this, &RedDotManager::OnUpdateBlacksmithRedDot);
}

void RedDotManager::SetRedDotInfo(eRedDotType type, bool isActive)
{
    Preferences::SetInt(EnumName(type), isActive ? 1 : 0);
    Instance()->_redDots[type] = isActive;
}

void RedDotManager::SetActiveRedDot(eRedDotType type)
{
    Message::Send(SetActiveRedDotMsg{.Type = type, .IsActive = RedDots().at(type)});
}

void RedDotManager::SetActiveRedDotAll() { std::ranges::for_each(EnumValues<eRedDotType>(), SetActiveRedDot); }

void RedDotManager::ChangeRedDot(eRedDotType type, bool isActive)
{
    SetRedDotInfo(type, isActive);
    SetActiveRedDot(type);
}

void RedDotManager::UpdateCharacterRedDot()
{
    Announce(eRedDotType::CharacterUI, Models::User().HasBonusStatusPoints() || Models::User().IsAwakeings());
}

void RedDotManager::UpdateBattlePassRedDot()
{
    const UserInfoData& info = Models::User().UserInfo();
    const int step = DataModelManager::Require<BattlepassDataModel>().GetCurrentStep(info.BattlepassTrophy);
    // Compares the current step with the number of claimed rewards: at step 5, a list of 5 gives
    // false and a list of 4 gives true. The two paid lists count only once their pass is bought.
    const auto hasUnclaimed = [step](const std::vector<int>& claimed) { return step != std::ssize(claimed); };
    Announce(eRedDotType::BattlePass, hasUnclaimed(info.FreeBattlepassRewardList) ||
                                          (info.IsBuyBattlepass && hasUnclaimed(info.PremiumBattlepassRewardList)) ||
                                          (info.IsBuyAwakenigpass && hasUnclaimed(info.AwakeningpassRewardList)));
}

void RedDotManager::UpdateBlacksmithRedDot()
{
    const bool hasMaterials = IsEnough(Constants::ACCESSORIES_INGREDIENT, 1) &&
                              IsEnough(Constants::ABRASIVE, Constants::CraftingAbrasive) &&
                              IsEnough(ToInt(eWealthID::Gold), Constants::CraftingGold);
    // Each recipe is tested alone against the same stock: one ingredient and all three blueprints
    // light all three badges, provided abrasive and gold suffice for a single craft.
    const bool ring = hasMaterials && IsEnough(Constants::RING_BLUEPRINT, 1);
    const bool earring = hasMaterials && IsEnough(Constants::EARRING_BLUEPRINT, 1);
    const bool necklace = hasMaterials && IsEnough(Constants::NECKLACE_BLUEPRINT, 1);

    Announce(eRedDotType::BlacksmithUI, ring || earring || necklace);
    Announce(eRedDotType::BlacksmithTab, ring || earring || necklace);
    Announce(eRedDotType::BlacksmithRing, ring);
    Announce(eRedDotType::BlacksmithEarring, earring);
    Announce(eRedDotType::BlacksmithNecklace, necklace);
}

bool RedDotManager::IsEnough(int itemCode, int count)
{
    // Gold is held as wealth and not as a general item, so its code has to be routed to a
    // different counter.
    const bool isGold = itemCode == ToInt(eWealthID::Gold);
    return (isGold ? Models::User().GetWealth(eWealthID::Gold) : Models::User().GetGeneralItemCount(itemCode)) >= count;
}

eRedDotType RedDotManager::Convert(eRankingTitle title)
{
    switch (title) {
    case eRankingTitle::Immortal: return eRedDotType::RankImmotalUI;
    case eRankingTitle::Ruler: return eRedDotType::RankRulerUI;
    default: return eRedDotType::RankSlayerUI;
    }
}

// The badges that are worked out here are kept in memory only.
void RedDotManager::Announce(eRedDotType type, bool isActive)
{
    Instance()->_redDots[type] = isActive;
    SetActiveRedDot(type);
}
