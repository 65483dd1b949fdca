/*
 * Shows one ranking a page at a time, with the player's own entry and the time left.
 * InitRankingPopupMsg sets the title, end time, own entry and first page; UpdateRankingPopupMsg
 * replaces the page alone. Tabs and page buttons change nothing themselves: they send a request,
 * and the view moves when an answer arrives. The title, page and end time kept here are thus those
 * of the last answer.
 */
#include "base/Format.h"
#include "core/badges/RedDot.h"
#include "core/elements/APopup.h"
#include "data/Models.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/Messages.h"
#include "progression/SeasonCountdown.h"
#include "progression/ranking/RankingViews.h"

class RankingInfoPopup;

// One ranking, a page at a time. It shows what the main panel hands it, and asks the panel for other pages and titles.
class RankingPopup final : public APopup {
public:
    // Whether an emblem's name, such as "icon_slayer_2", belongs to the ranking that is shown.
    bool IsEquipRankingIcon(std::string_view iconName) const
    {
        // "icon_slayer_2" splits into icon, slayer and 2, and the second part is compared with the
        // title in lower case. A name without an underscore has one part and belongs to no
        // ranking.
        const std::vector<std::string_view> parts = Split(iconName, '_');
        return parts.size() > 1 && parts[1] == ToLower(EnumName(_currTitle));
    }

private:
    void OnLoadComplete() override
    {
        _infoBtn->Clicked.Add(this, PopupManager::EnterPopup<RankingInfoPopup>);
        _closeBtn->Clicked.Add(this, PopupManager::ExitPopup<RankingPopup>);
        _nextPageBtn->Clicked.Add(this, [this] { TurnPage(true); });
        _prevPageBtn->Clicked.Add(this, [this] { TurnPage(false); });
        for (const eRankingTitle title : EnumValues<eRankingTitle>())
            AskOnSelect(title);
    }

    void AddInitializeMessage() override { Listen(&RankingPopup::OnInitRankingPopup); }
    void AddMessage() override { Listen(&RankingPopup::OnUpdateRankingPopup); }

    void OnEnter() override
    {
        _slayerToggle->SetOn(true);
        // The end time is on a clock shifted by ZoneOffset, so the present time is shifted alike
        // before subtracting. Were the offset 9 hours, 10:00 UTC would count as 19:00, and an end
        // at 20:00 would leave one hour.
        _endTimeTxt->Start(_endTime - (Engine::UtcNow() + RankingAdmin::ZoneOffset));
    }

    void OnExit() override
    {
        // The badge on the ranking button goes out only when none of the popup's own dots is lit.
        // It is never switched on from here.
        if (!IsActiveRedDots())
            Message::Send(SetActiveRedDotMsg{.Type = eRedDotType::RankingBtn, .IsActive = false});
    }

    bool IsActiveRedDots() const { return std::ranges::any_of(_redDots, &RedDot::GetActive); }

    Toggle& TabOf(eRankingTitle title) const
    {
        // Indexed by the enum's value, so the toggles must stand in the order of eRankingTitle.
        return *std::array{_slayerToggle.Get(), _immortalToggle.Get(), _rulerToggle.Get()}[ToInt(title)];
    }

    // The lit tab moves only with the answer: a ranking that is empty or cannot be read leaves the old list showing.
    void AskOnSelect(eRankingTitle title)
    {
        TabOf(title).Changed.Add(this, [this, title](bool isOn) {
            if (!isOn)
                return;
            // The tapped tab is already lit by now, so the tab of the shown ranking is lit again.
            // Doing it silently keeps this handler from running once more and sending a second
            // request.
            TabOf(_currTitle).SetOnSilently(true);
            Message::Send(ChangeRankingTitleMsg{.RankingTitle = title});
        });
    }

    void TurnPage(bool isNext) const
    {
        // Sends the page now shown together with the direction, not the page wanted. _currPage
        // stays as it is until SetPage runs with the answer.
        Message::Send(ChangeRankingPageMsg{.CurrPage = _currPage, .RankingTitle = _currTitle, .IsNext = isNext});
    }

    void OnInitRankingPopup(const InitRankingPopupMsg& msg)
    {
        // Set first, because everything below reads it: the tab to light, the player's emblem and
        // the rows of the page.
        _currTitle = msg.RankingTitle;
        _endTime = msg.EndTime;
        TabOf(_currTitle).SetOnSilently(true);
        SetMyUserData(msg.MyUserData);
        SetPage(0, msg.UserDataList);
    }

    // Without an entry in this ranking the player stands unranked, with no score.
    void SetMyUserData(const std::optional<RankingUserData>& mine) const
    {
        const UserInfoData& me = Models::User().UserInfo();
        _myUserInfoView->Enter(_currTitle,
                               mine.value_or(RankingUserData{.PlayerName = me.PlayerName, .PlayerLevel = me.Level}));
    }

    void SetUserDataList(std::span<const RankingUserData> users) const { _scrollView->Enter(_currTitle, users); }

    void OnUpdateRankingPopup(const UpdateRankingPopupMsg& msg) { SetPage(msg.PageIndex, msg.UserDataList); }

    // Shared by both messages, so a new ranking starts on page 0 with its buttons set by the same
    // rules as any other page.
    void SetPage(int index, std::span<const RankingUserData> users)
    {
        constexpr int PageSize = ChangeRankingPageMsg::PageSize;
        _currPage = index;
        SetUserDataList(users);
        // Pages count from 0 and the label names the last rank covered: with 10 entries a page,
        // index 2 reads TOP 30.
        _currPageTxt->SetText(Format("TOP {0}", (index + 1) * PageSize));
        _currRankingIconView->Enter(_currTitle, index + 1);
        _prevPageBtn->SetInteractable(index != 0);
        // A page that is not full is the end of the list, and LastPage is the limit even when
        // full. An empty page also stops here.
        _nextPageBtn->SetInteractable(users.size() == PageSize && index != ChangeRankingPageMsg::LastPage);
    }

    Bound<Button> _infoBtn{this, "_infoBtn"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _nextPageBtn{this, "_nextPageBtn"};
    Bound<Button> _prevPageBtn{this, "_prevPageBtn"};
    Bound<Toggle> _slayerToggle{this, "_slayerToggle"};
    Bound<Toggle> _immortalToggle{this, "_immortalToggle"};
    Bound<Toggle> _rulerToggle{this, "_rulerToggle"};
    Bound<SeasonCountdown> _endTimeTxt{this, "_endTimeTxt"};
    Bound<Text> _currPageTxt{this, "_currPageTxt"};
    Bound<RankingUserInfoView> _myUserInfoView{this, "_myUserInfoView"};
    Bound<RankingIconView> _currRankingIconView{this};
    Bound<RankingScrollView> _scrollView{this};
    BoundList<RedDot> _redDots{this};
    eRankingTitle _currTitle = eRankingTitle::Slayer;
    int _currPage = 0;
    DateTime _endTime;
};
VELK_COMPONENT(RankingPopup);
