/*
 * Keeps the player's settings and game mode in the device's preferences, judges nicknames and
 * answers two prices. Loading reads the settings, the banned words and the last mode. A new mode
 * is stored at once, while the settings are written only when SaveGameSettingData is called.
 */
#include "data/player/GameDataModel.h"

#include "base/Utf8.h"
#include "data/EnumExtention.h"
#include "data/Util.h"
#include "data/rows/Column.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/MiscTables.h"
#include "engine/device/Preferences.h"

#include <regex>

namespace Velk::Mobile {
namespace {

// Adds a layout but no data, so copying it back into a plain GameSettingData loses nothing. The
// texts are the stored keys and must stay as they are for saved settings to be found.
struct StoredSettings : GameSettingData {
    static Columns<StoredSettings> Layout()
    {
        static constexpr Column<StoredSettings> All[] = {
            {"IsBGM", &StoredSettings::IsBGM},
            {"IsEffectSound", &StoredSettings::IsEffectSound},
            {"IsViberation", &StoredSettings::IsViberation},
            {"IsPersonalAD", &StoredSettings::IsPersonalAD},
            {"IsPush", &StoredSettings::IsPush},
        };
        return All;
    }
};

// Makes lengths and positions count characters instead of UTF-8 bytes. Each code point goes into
// one wchar_t, which needs 32 bits to hold them all.
std::wstring ToCharacters(std::string_view text)
{
    const std::u32string characters = Utf8::Decode(text);
    return {characters.begin(), characters.end()};
}

} // namespace

void GameDataModel::OnLoad()
{
    _statusInitSO = &Util::GetTableAsset<CharacterStatusInitSO>();
    LoadGameSettingData();
    LoadTableNicknameFliter();
    _gameMode = EnumExtention::Parse(Preferences::GetText(Constants::PrefsGameMode), false, eGameMode::Team_5);
    SetLoadComplete();
}

void GameDataModel::SetGameMode(eGameMode mode)
{
    _gameMode = mode;
    // Stored by name, so the modes may be renumbered, but renaming one loses a choice saved under
    // the old name.
    Preferences::SetText(Constants::PrefsGameMode, EnumName(mode));
}

void GameDataModel::LoadGameSettingData()
{
    // Reset first, so that the defaults stand when nothing is stored or the text can't be read.
    _gameSettingData = {};
    const std::string text = Preferences::GetText(Constants::PrefsGameSettingData);
    if (text.empty())
        return;
    // Text that is no JSON goes on as a null value, so it ends in the same error branch as a wrong
    // row.
    if (const auto stored = ReadRow<StoredSettings>(ParseJson(text).value_or(Json())))
        _gameSettingData = *stored;
    else
        Log::Error("{} is unreadable; the default settings are used", Constants::PrefsGameSettingData);
}

void GameDataModel::SaveGameSettingData() const
{
    Preferences::SetText(Constants::PrefsGameSettingData, ToJsonText(WriteRow(StoredSettings{_gameSettingData})));
}

void GameDataModel::LoadTableNicknameFliter()
{
    for (const std::string& word : Util::GetTableAsset<NickNameFilterSO>().Datas) {
        const std::wstring characters = ToCharacters(word);
        // An empty word would be found in every name and so forbid them all.
        if (!characters.empty())
            _bannedSubStringWords[characters.size()].insert(characters);
    }
}

bool GameDataModel::CanUseCurrentNickName(std::string_view name) const
{
    // These limits count bytes, not characters: a Hangul syllable, for example, takes three in
    // UTF-8.
    if (std::ssize(name) < Constants::MIN_STRING_BYTE || std::ssize(name) > Constants::MAX_STRING_BYTE)
        return false;
    const std::wstring characters = ToCharacters(name);
    return !std::regex_search(characters, std::wregex(Util::SPECIALCHARS)) && !ContainsBannedWord(characters);
}

// Slides a window of each banned length over the name: for length 4, a name of 6 characters is
// tried at 0, 1 and 2. Adding in the loop's condition, instead of subtracting from the size, keeps
// a word longer than the name from wrapping the unsigned number.
bool GameDataModel::ContainsBannedWord(std::wstring_view name) const
{
    for (const auto& [length, words] : _bannedSubStringWords) {
        for (std::size_t start = 0; start + length <= name.size(); ++start) {
            if (words.contains(name.substr(start, length)))
                return true;
        }
    }
    return false;
}

// Counts 0 and 1 give 100 and 200; from 2 on the price stays at 300.
int GameDataModel::GetSlotAddPrice(int slotAddCnt) { return 100 * std::clamp(slotAddCnt + 1, 1, 3); }

int GameDataModel::GetCharacterStatusInitPrice(int cnt) const { return _statusInitSO->GetPrice(cnt); }

} // namespace Velk::Mobile
