#pragma once

#include "base/DateTime.h"
#include "data/ADataModel.h"
#include "data/Enums.h"

#include <map>
#include <set>

struct CharacterStatusInitSO;

namespace Velk::Mobile {

// The switches of the settings popup, kept on the device.
struct GameSettingData {
    bool IsBGM = true;
    bool IsEffectSound = true;
    bool IsViberation = true;
    bool IsPersonalAD = true;
    bool IsPush = true;
};

// What belongs to the device rather than the account, and what screens hand to each other across a scene change.
class GameDataModel final : public ADataModel {
public:
    eGameResult CurrentGameResult() const { return _gameResult; }
    void SetGameResult(eGameResult result) { _gameResult = result; }

    eGameMode GameMode() const { return _gameMode; }
    void SetGameMode(eGameMode mode);

    Mobile::GameSettingData& GameSettingData() { return _gameSettingData; }
    void LoadGameSettingData();
    void SaveGameSettingData() const;

    void LoadTableNicknameFliter();
    bool CanUseCurrentNickName(std::string_view name) const;

    // Diamonds for the next five slots, after that many purchases.
    static int GetSlotAddPrice(int slotAddCnt);
    // Diamonds for a hero's cnt-th stat reset.
    int GetCharacterStatusInitPrice(int cnt) const;

    eStoreType StoreTabType = eStoreType::Item;
    DateTime BattlepassEndDate;
    bool IsTierUp = false;
    eMapThema CurrentMapThema = eMapThema::Dungeon;
    int TeamIdx = 0;
    bool IsPlayGame = false; // A match was played whose stamina has not been charged yet.
    int BlacksmithTabIndex = 0;
    bool IsOpenSkinPopup = false;

private:
    void OnLoad() override;

    bool ContainsBannedWord(std::wstring_view name) const;

    eGameResult _gameResult = eGameResult::None;
    eGameMode _gameMode = eGameMode::Team_5;
    Mobile::GameSettingData _gameSettingData;
    std::map<std::size_t, std::set<std::wstring, std::less<>>> _bannedSubStringWords;
    const CharacterStatusInitSO* _statusInitSO = nullptr;
};

} // namespace Velk::Mobile
