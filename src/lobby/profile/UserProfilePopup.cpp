/*
 * Shows a player's name, tier, totals and win ratios from one set-up record. Solo and team results
 * go through the same WinRecord component and differ in the caption of the play count. The full
 * name is kept beside its shortened display, because the edit button passes it on to the rename
 * popup. A later name message updates both and leaves the statistics alone.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/Messages.h"
#include "lobby/profile/Messages.h"

namespace {

// Joins a localized caption and a number, as in "caption: 12".
std::string Captioned(std::string_view key, int count)
{
    return fmt::format("{}: {}", Util::GetLocalizingText(key), count);
}

} // namespace

// Plays, wins and their ratio for one kind of match.
class WinRecord final : public Component {
public:
    // Fills both texts, the slider and the percentage from two counts. With 8 plays and 3 wins the
    // rate is 0.375: the slider takes that fraction, and the text is formatted from 37.5.
    void SetPlayWinPercent(std::string_view playsKey, int plays, int wins)
    {
        // A player without matches gets a rate of 0 instead of a division by zero. The casts are
        // needed because whole-number division would turn 3 / 8 into 0.
        const float rate = plays > 0 ? static_cast<float>(wins) / static_cast<float>(plays) : 0;
        _totalPlayTxt->SetText(Captioned(playsKey, plays));
        _totalWinTxt->SetText(Captioned("total_win_count", wins));
        _winPercentSlider->SetValue(rate);
        _winPercentTxt->SetText(Format("{0:0.0}%", rate * 100));
    }

private:
    Bound<Text> _totalPlayTxt{this, "_totalPlayTxt"};
    Bound<Text> _totalWinTxt{this, "_totalWinTxt"};
    Bound<Text> _winPercentTxt{this, "_winPercentTxt"};
    Bound<Slider> _winPercentSlider{this, "_winPercentSlider"};
};

// The player's name, tier and career.
class UserProfilePopup final : public APopup {
    void AddInitializeMessage() override { Listen(&UserProfilePopup::OnInitUserProfilePopup); }
    // Keeps the shown name current when it is changed from here, without a new set-up record.
    void AddMessage() override { Listen(&UserProfilePopup::OnUpdatePlayerName); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<UserProfilePopup>);
        _editBtn->Clicked.Add(this, [this] {
            // Reads the name at the click, so a second edit starts from the updated one. The close
            // button is enabled because renaming from the profile is optional.
            Message::Send(ShowChangePlayerNamePopupMsg{.PlayerName = _playerName, .IsActiveCloseBtn = true});
        });
    }

    void OnInitUserProfilePopup(const InitUserProfilePopupMsg& msg)
    {
        ShowName(msg.PlayerName);
        _currTorphyTxt->SetText(Captioned("total_trophy_count", msg.CurrTrophy));
        _totalKillTxt->SetText(Captioned("total_kill_count", msg.TotalKill));
        _levelTxt->SetText(fmt::format("Level : {}", msg.Level));
        // The icons are numbered one below the level, so level 3 uses "tier_icon_2".
        _tierImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, fmt::format("tier_icon_{}", msg.Level - 1)));
        SetPlayWinPercent(msg.TotalPlay, msg.TotalWin);
        SetTeamPlayWinPercent(msg.TotalTeamPlay, msg.TotalTeamWin);
    }

    void SetPlayWinPercent(int plays, int wins) { _soloRecord->SetPlayWinPercent("total_play_count", plays, wins); }
    void SetTeamPlayWinPercent(int plays, int wins)
    {
        _teamRecord->SetPlayWinPercent("total_teambattle_play_count", plays, wins);
    }

    void OnUpdatePlayerName(const UpdatePlayerNameMsg& msg) { ShowName(msg.PlayerName); }

    void ShowName(std::string name)
    {
        // The name is moved away here, so the next line has to use the field and not the
        // parameter.
        _playerName = std::move(name);
        // Only the display is cut to MAX_STRING_BYTE. Passing the shortened text on would put a
        // cut name into the rename popup.
        _playerNameTxt->SetText(Util::GetStringLimit(_playerName, Constants::MAX_STRING_BYTE));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _editBtn{this, "_editBtn"};
    Bound<Text> _playerNameTxt{this, "_playerNameTxt"};
    Bound<Text> _currTorphyTxt{this, "_currTorphyTxt"};
    Bound<Text> _totalKillTxt{this, "_totalKillTxt"};
    Bound<Text> _levelTxt{this, "_levelTxt"};
    Bound<Image> _tierImg{this, "_tierImg"};
    Bound<WinRecord> _soloRecord{this, "_soloRecord"};
    Bound<WinRecord> _teamRecord{this, "_teamRecord"};
    std::string _playerName;
};

VELK_COMPONENT(WinRecord);
VELK_COMPONENT(UserProfilePopup);
