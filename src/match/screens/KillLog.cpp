#include "match/screens/KillLog.h"

#include "base/Utf8.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiTweens.h"
#include "match/displays/CharacterHUD.h"
#include "match/screens/Pictures.h"

#include <ranges>

namespace Velk::Mobile {

VELK_COMPONENT(KillLogModel);
VELK_COMPONENT(KillLogList);
VELK_COMPONENT(MultiKillLogModel);

constexpr int RowCount = 10;
constexpr float RowSeconds = 3;
constexpr float BannerHoldSeconds = 1;
// Canvas units that the banner keeps from the player's own display, and about how long it takes to rise clear.
constexpr float BannerGap = 12;
constexpr float RiseSeconds = 0.04f;

// Where an area rests that slides in and out sideways, on the screen.
Rect RestingRect(Widget& area)
{
    const Rect rect = area.ScreenRect();
    const float aside = area.Offset().x * rect.Height() / area.Height();
    return rect.Moved({-aside, 0});
}

// The name as the row shows it with this many of its letters, the first 18 bytes being the most.
std::string Shortened(const std::string& name, std::size_t letters)
{
    std::string cut = Util::GetStringLimit(name, Constants::ShownNameBytes);
    if (letters >= Utf8::Length(Utf8::FirstBytes(name, Constants::ShownNameBytes)))
        return cut;
    return fmt::format("{}..", Utf8::FirstCharacters(name, letters));
}

void KillLogModel::Show(const ShowKillLogMsg& kill)
{
    _attackerName = kill.IsMagnetic ? kill.VictimName : kill.AttackerName;
    _victimName = kill.VictimName;
    attackerText->SetText(Util::GetStringLimit(_attackerName, Constants::ShownNameBytes));
    attackerImage->SetSprite(Pictures::Hero(kill.IsMagnetic ? kill.VictimCharacterID : kill.AttackerCharacterID));
    victimText->SetText(Util::GetStringLimit(_victimName, Constants::ShownNameBytes));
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

// A name wider than its limit is cut too, rather than shrunk below the feed's size.
void KillLogModel::FitWithin(float width)
{
    struct Name {
        Text& Shown;
        const std::string& Whole;
        std::size_t Letters;

        bool Cut()
        {
            Letters = std::min(Letters, Utf8::Length(Utf8::FirstBytes(Whole, Constants::ShownNameBytes)));
            if (Letters <= 1)
                return false;
            Shown.SetText(Shortened(Whole, --Letters));
            return true;
        }
    };
    Name names[] = {{*attackerText, _attackerName, Utf8::Length(_attackerName)},
                    {*victimText, _victimName, Utf8::Length(_victimName)}};
    for (Name& name : names) {
        name.Shown.SetText(Shortened(name.Whole, name.Letters));
        while (name.Shown.NaturalWidth() > Widget::Of(name.Shown.GetNode()).GetBox().MaxSize.x && name.Cut()) {
        }
    }
    while (Width() > width) {
        Name& longer = names[0].Shown.NaturalWidth() >= names[1].Shown.NaturalWidth() ? names[0] : names[1];
        if (!longer.Cut())
            break;
    }
}

// As the row lays itself out: its padding, gaps and pictures, and each name as wide as it reads.
float KillLogModel::Width() const
{
    const Box& box = GetWidget().GetBox();
    float width = box.Padding.Total().x;
    const std::span<Node* const> parts = GetNode().ChildView();
    for (Node* part : parts) {
        Text* text = part->Find<Text>();
        width += text ? text->NaturalWidth() : Widget::Of(*part).GetBox().Size[0].Value;
    }
    return width + box.Gap.x * static_cast<float>(std::max<std::size_t>(parts.size(), 1) - 1);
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
    if (_clearArea.HasTurned() || std::abs(Room() - _fittedRoom) > 0.5f)
        Fit();
}

// Canvas units from the list's right edge to the area on its left, less as much as the list keeps from the screen's
// edge; unlimited while the area shows nothing.
float KillLogList::Room()
{
    constexpr float Unlimited = std::numeric_limits<float>::max();
    if (!_leftArea || !_leftArea->GetNode().IsShown())
        return Unlimited;
    const Rect left = _leftArea->ScreenRect();
    Node* screenNode = GetNode().Parent();
    if (left.IsEmpty() || !screenNode || _leftArea->Width() <= 0)
        return Unlimited;
    const float scale = left.Width() / _leftArea->Width();
    const float listRight = Widget::Of(GetNode()).ScreenRect().Max.x;
    const float screenRight = Widget::Of(*screenNode).ScreenRect().Max.x;
    return (listRight - left.Max.x - (screenRight - listRight)) / scale;
}

void KillLogList::Fit()
{
    Widget& feed = Widget::Of(GetNode());
    _fittedRoom = Room();
    for (KillLogModel* row : _killLogList)
        if (row->IsLive())
            row->FitWithin(_fittedRoom);
    const float rowHeight = _killLogTemplate->Get<Widget>().GetBox().Size[1].Value;
    int room = std::min(_clearArea.Lines(feed, {rowHeight, feed.GetBox().Gap.y}).value_or(RowCount), RowCount);
    for (KillLogModel* row : std::views::reverse(_killLogList))
        if (row->IsLive())
            row->SetHeld(room-- <= 0);
}

bool ClearArea::HasTurned() const
{
    if (IsCovering() != _wasCovering)
        return true;
    if (!_wasCovering)
        return false;
    const Rect rest = RestingRect(*_area);
    return glm::distance(rest.Min, _fittedRest.Min) > 0.5f || glm::distance(rest.Max, _fittedRest.Max) > 0.5f;
}

std::optional<int> ClearArea::Lines(Widget& list, Vec2 line)
{
    _wasCovering = IsCovering();
    if (!_wasCovering)
        return std::nullopt;
    _fittedRest = RestingRect(*_area);
    return LinesClearOf(list, line, *_area);
}

// The area is taken where it rests, as the banner slides in and out sideways.
std::optional<int> LinesClearOf(Widget& list, Vec2 line, Widget& area)
{
    const Rect rest = RestingRect(area);
    const float scale = rest.Height() / area.Height();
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
    if (Node* folder = GetNode().Parent())
        _place.Fit(banner, Widget::Of(*folder), true);
    Sequence(*this)
        .Then(TweenOffset(*this, banner, Vec2(0), _durationTime).Ease(eEase::OutQuart))
        .Wait(BannerHoldSeconds)
        .Then(TweenOffset(*this, banner, aside, _durationTime).Ease(eEase::OutQuart))
        .OnComplete([this] {
            SetActive(false);
            PlayNext();
        });
}

void BannerPlace::Fit(Widget& banner, Widget& carrier, bool isStart)
{
    // Across, as a banner may open from a line.
    const float scale = banner.Width() > 0 ? banner.ScreenRect().Width() / banner.Width() : 0;
    if (!(scale > 0))
        return;
    const Vec2 rest = _rest.value_or(carrier.Offset());
    _rest = rest;
    // Whole, as it stands once open.
    const Vec2 centre = RestingRect(banner).Center() + Vec2(0, (carrier.Offset().y - rest.y) * scale);
    const Rect resting{centre - banner.Size() * scale / 2.0f, centre + banner.Size() * scale / 2.0f};
    float most = std::numeric_limits<float>::max();
    for (const Ref<Widget>& list : _lists) {
        if (!list)
            continue;
        const std::span<Widget* const> lines = list->ShownChildren();
        const float top =
            lines.empty() ? list->ScreenRect().Min.y : lines.front()->ScreenRect().Max.y + BannerGap * scale;
        most = std::min(most, std::max(0.0f, (resting.Min.y - top) / scale));
    }
    if (_piece)
        most = std::min(most, std::max(0.0f, (resting.Min.y - _piece->ScreenRect().Max.y) / scale - BannerGap));
    float wanted = 0;
    const Rect own = CharacterHUD::PlayersOwnArea();
    if (!own.IsEmpty() && own.Max.x > resting.Min.x && own.Min.x < resting.Max.x) {
        const float up = (resting.Max.y - own.Min.y) / scale + BannerGap;
        const float down = (own.Max.y - resting.Min.y) / scale + BannerGap;
        // What it draws across, as a row of pictures may not fill its width.
        Rect drawn = resting;
        if (const std::span<Widget* const> parts = banner.ShownChildren(); !parts.empty()) {
            drawn.Min.x = drawn.Max.x;
            drawn.Max.x = resting.Min.x;
            for (Widget* part : parts) {
                const Rect partRect = part->ScreenRect();
                drawn.Min.x = std::min(drawn.Min.x, partRect.Min.x);
                drawn.Max.x = std::max(drawn.Max.x, partRect.Max.x);
            }
        }
        // Those of the lower half of the screen, which stand under the player wherever the camera has them.
        Node* screenNode = carrier.GetNode().Parent();
        const float middle = screenNode ? Widget::Of(*screenNode).ScreenRect().Center().y : own.Center().y;
        float deepest = std::numeric_limits<float>::max();
        for (const Ref<Widget>& piece : _pieces) {
            if (!piece || piece.Get() == &banner || !piece->GetNode().IsShown())
                continue;
            const Rect pieceRect = piece->ScreenRect();
            if (pieceRect.Center().y > middle && pieceRect.Max.x > drawn.Min.x && pieceRect.Min.x < drawn.Max.x)
                deepest = std::min(deepest, (pieceRect.Min.y - resting.Max.y) / scale - BannerGap);
        }
        if (up > 0 && down > 0)
            wanted = up <= most ? up : down <= deepest ? -down : most;
    }
    const float step = std::min(1.0f, Engine::DeltaTime() / RiseSeconds);
    // Over to the other side at once, rather than glide across the player.
    if (isStart || (wanted < 0 && _lift > 0) || (wanted > 0 && _lift < 0))
        _lift = wanted;
    else if ((wanted > _lift && wanted >= 0) || (wanted < _lift && (wanted < 0 || _lift > most)))
        _lift += (std::min(wanted, most) - _lift) * step;
    carrier.SetOffset({rest.x, rest.y + _lift});
}

void MultiKillLogModel::OnLateFrame()
{
    if (Node* folder = GetNode().Parent())
        _place.Fit(GetWidget(), Widget::Of(*folder), false);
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
