#pragma once

#include "core/ManagerSingleton.h"
#include "core/Subscriptions.h"
#include "data/Messages.h"

#include <map>

// Remembers which badges are lit and announces them on the bus. Most are decided by whoever knows the reason; the
// character, battle-pass and blacksmith badges are worked out here.
class RedDotManager final : public ManagerSingleton<RedDotManager> {
public:
    static const std::map<eRedDotType, bool>& RedDots() { return Instance()->_redDots; }

    // Stores the state, across launches too, and announces nothing.
    static void SetRedDotInfo(eRedDotType type, bool isActive);
    // Announces the stored state.
    static void SetActiveRedDot(eRedDotType type);
    static void SetActiveRedDotAll();

    // Stores and announces.
    static void ChangeRedDot(eRedDotType type, bool isActive);

    static void UpdateCharacterRedDot();
    static void UpdateBattlePassRedDot();
    static void UpdateBlacksmithRedDot();

    // Whether the player has that much gold, or that many of a stackable item.
    static bool IsEnough(int itemCode, int count);
    static eRedDotType Convert(eRankingTitle title);

private:
    void OnInit() override;
    void OnRelease() override { _subscriptions.Clear(); }
    void OnUpdateBlacksmithRedDot(const UpdateBlacksmithRedDotMsg&) { UpdateBlacksmithRedDot(); }

    static void Announce(eRedDotType type, bool isActive);

    std::map<eRedDotType, bool> _redDots;
    Subscriptions _subscriptions;
};
