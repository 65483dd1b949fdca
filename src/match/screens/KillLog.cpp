#include "match/screens/KillLog.h"

#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/UiTweens.h"
#include "match/screens/Pictures.h"

#include <ranges>

namespace Velk::Mobile {

VELK_COMPONENT(KillLogModel);
VELK_COMPONENT(KillLogList);
VELK_COMPONENT(MultiKillLogModel);

constexpr int RowCount = 10;
constexpr float RowSeconds = 3;
constexpr float BannerHoldSeconds = 1;

void KillLogModel::Show(const ShowKillLogMsg& kill)
{
    attackerText->SetText(
        Util::GetStringLimit(kill.IsMagnetic ? kill.VictimName : kill.AttackerName, Constants::ShownNameBytes));
    attackerImage->SetSprite(Pictures::Hero(kill.IsMagnetic ? kill.VictimCharacterID : kill.AttackerCharacterID));
    victimText->SetText(Util::GetStringLimit(kill.VictimName, Constants::ShownNameBytes));
    victimImage->SetSprite(Pictures::Hero(kill.VictimCharacterID));
    _isLive = true;
    SetActive(true);

    CancelCalls();
    CallLater(RowSeconds, [this] { Hide(); });
}

void KillLogModel::Hide()
{
    _isLive = false;
    SetActive(false);
    attackerImage->SetSprite(nullptr);
    victimImage->SetSprite(nullptr);
}

void KillLogList::OnCreate()
{
    for (int row = 0; row < RowCount; ++row)
        _killLogList.push_back(&_killLogTemplate->Clone().Get<KillLogModel>());
}

// Every row lasts equally long, so the one that was used longest ago has ended if any has.
void KillLogList::Add(const ShowKillLogMsg& kill)
{
    std::ranges::rotate(_killLogList, _killLogList.begin() + 1);
    _killLogList.back()->GetNode().MoveToLastSibling();
    _killLogList.back()->Show(kill);
    Fit();
}

void KillLogList::OnLateFrame()
{
    if (_clearArea.HasTurned())
        Fit();
}

void KillLogList::Fit()
{
    Widget& feed = Widget::Of(GetNode());
    const float rowHeight = _killLogTemplate->Get<Widget>().GetBox().Size[1].Value;
    int room = std::min(_clearArea.Lines(feed, {rowHeight, feed.GetBox().Gap.y}).value_or(RowCount), RowCount);
    for (KillLogModel* row : std::views::reverse(_killLogList))
        if (row->IsLive())
            row->SetHeld(room-- <= 0);
}

// The area is taken where it rests, as the banner slides in and out sideways.
std::optional<int> LinesClearOf(Widget& list, Vec2 line, Widget& area)
{
    Rect rest = area.ScreenRect();
    const float scale = rest.Height() / area.Height();
    const float aside = area.Offset().x * scale;
    rest.Min.x -= aside;
    rest.Max.x -= aside;
    const Rect listRect = list.ScreenRect();
    if (rest.Max.x <= listRect.Min.x || rest.Min.x >= listRect.Max.x || rest.Max.y <= listRect.Min.y)
        return std::nullopt;
    const auto [height, gap] = std::pair{line.x * scale, line.y * scale};
    return std::max(1, static_cast<int>((rest.Min.y - listRect.Min.y + gap) / (height + gap)));
}

void KillLogList::HideAll() { std::ranges::for_each(_killLogList, &KillLogModel::Hide); }

void MultiKillLogModel::Announce(const KillLogInfo& kill)
{
    _killLogInfos.push(kill);
    PlayNext();
}

void MultiKillLogModel::PlayNext()
{
    if (_killLogInfos.empty() || IsActive())
        return;
    Fill(_killLogInfos.front());
    _killLogInfos.pop();

    SetActive(true);
    Widget& banner = GetWidget();
    const Vec2 aside{banner.Width(), 0};
    banner.SetOffset(-aside);
    Sequence(*this)
        .Then(TweenOffset(*this, banner, Vec2(0), _durationTime).Ease(eEase::OutQuart))
        .Wait(BannerHoldSeconds)
        .Then(TweenOffset(*this, banner, aside, _durationTime).Ease(eEase::OutQuart))
        .OnComplete([this] {
            SetActive(false);
            PlayNext();
        });
}

void MultiKillLogModel::Fill(const KillLogInfo& kill)
{
    _killCharImg->SetSprite(Pictures::Hero(kill.killCharID));
    _killNameTxt->SetText(kill.killID);
    _dieCharImg->SetSprite(Pictures::Hero(kill.dieCharID));
    _dieNameTxt->SetText(kill.dieID);
    _killTypeImg->SetSprite(Pictures::Named(fmt::format("Img_Txt_Kill_{:03}", kill.killCnt)));
    _killTypeImg->SetActive(_killTypeImg->GetSprite() != nullptr);
}

} // namespace Velk::Mobile
