#include "match/screens/BattleAlerts.h"

#include "combat/CharacterState.h"
#include "core/elements/AUI.h"
#include "engine/scene/Fields.h"
#include "match/screens/Pictures.h"
#include "match/table/BattleInfoAdmin.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Velk::Mobile {
namespace {

// Room left between a marker and a piece it gives way to, in canvas units.
constexpr float PieceGap = 8;

// What a set of markers keeps off: the pieces of the screen that holds them, found once, as they never change, and
// unless they may pile up, the markers before it.
class TakenRoom final : public Component {
public:
    // In the markers' own space, each grown by the room that this marker's centre must keep from it.
    std::vector<Rect> Covered(Widget& markers, Node& marker, eMarkers others)
    {
        if (!_isFound) {
            _isFound = true;
            if (const AUI* screen = markers.GetNode().FindInParents<AUI>())
                for (HudPiece* piece : screen->GetNode().FindAllInTree<HudPiece>(eSearch::IncludeHidden))
                    _pieces.push_back({&Widget::Of(piece->GetNode()), piece->IsSliding()});
        }
        const Vec2 room = Widget::Of(marker).Size() / 2.0f + PieceGap;
        std::vector<Rect> covered;
        for (const auto& [piece, slides] : _pieces) {
            if (!piece || !piece->GetNode().IsShown())
                continue;
            const Rect screenRect = DrawnRect(*piece);
            if (screenRect.IsEmpty())
                continue;
            const Vec2 corner = markers.ScreenToLocal(screenRect.Min);
            const Vec2 opposite = markers.ScreenToLocal(screenRect.Max);
            Rect rect{glm::min(corner, opposite) - room, glm::max(corner, opposite) + room};
            if (slides) {
                rect.Min.x = -markers.Width();
                rect.Max.x = markers.Width();
            }
            covered.push_back(rect);
        }
        if (others == eMarkers::Piled)
            return covered;
        // Only to those before it, so that where each stands never depends on one that gives way to it.
        for (Node* other : markers.GetNode().ChildView()) {
            if (other == &marker)
                break;
            if (!other->IsShown())
                continue;
            Widget& placed = Widget::Of(*other);
            const Vec2 reach = placed.Size() / 2.0f + room;
            covered.push_back({placed.Offset() - reach, placed.Offset() + reach});
        }
        return covered;
    }

private:
    // With what its parts draw beyond it, as an icon that stands out of its pill.
    static Rect DrawnRect(Widget& piece)
    {
        Rect drawn = piece.ScreenRect();
        for (Widget* part : piece.ShownChildren()) {
            const Rect partRect = part->ScreenRect();
            if (!partRect.IsEmpty())
                drawn = drawn.IsEmpty() ? partRect : drawn.Around(partRect);
        }
        return drawn;
    }

    struct Piece {
        Ref<Widget> Area;
        bool Slides;
    };
    std::vector<Piece> _pieces;
    bool _isFound = false;
};

// The edge as one line: clockwise from the top left corner, along the top, the right, the bottom and the left side.
struct Edge {
    Vec2 Reach;

    float Length() const { return 4 * (Reach.x + Reach.y); }

    Vec2 At(float along) const
    {
        const float x = Reach.x;
        const float y = Reach.y;
        along = std::fmod(along + Length(), Length());
        if (along <= 2 * x)
            return {along - x, y};
        if (along <= 2 * x + 2 * y)
            return {x, y - (along - 2 * x)};
        if (along <= 4 * x + 2 * y)
            return {x - (along - 2 * x - 2 * y), -y};
        return {-x, along - 4 * x - 3 * y};
    }

    // Nothing for a point off the line. A point a little inside it, as rounding leaves one, counts as on it.
    std::optional<float> Along(Vec2 point) const
    {
        constexpr float Slack = 0.5f;
        const float x = Reach.x;
        const float y = Reach.y;
        if (point.y >= y - Slack)
            return std::clamp(point.x, -x, x) + x;
        if (point.x >= x - Slack)
            return 2 * x + y - std::clamp(point.y, -y, y);
        if (point.y <= Slack - y)
            return 2 * x + 2 * y + x - std::clamp(point.x, -x, x);
        if (point.x <= Slack - x)
            return 4 * x + 3 * y + std::clamp(point.y, -y, y);
        return std::nullopt;
    }

    // The stretches of the line that lie in the rectangle, as from and to.
    void AddCovered(const Rect& rect, std::vector<std::pair<float, float>>& stretches) const
    {
        const float x = Reach.x;
        const float y = Reach.y;
        const auto add = [&stretches](float start, float from, float to, float sign) {
            if (from < to)
                stretches.emplace_back(std::min(start + sign * from, start + sign * to),
                                       std::max(start + sign * from, start + sign * to));
        };
        const float left = std::max(rect.Min.x, -x);
        const float right = std::min(rect.Max.x, x);
        const float bottom = std::max(rect.Min.y, -y);
        const float top = std::min(rect.Max.y, y);
        if (rect.Min.y <= y && y <= rect.Max.y)
            add(x, left, right, 1);
        if (rect.Min.x <= x && x <= rect.Max.x)
            add(2 * x + y, bottom, top, -1);
        if (rect.Min.y <= -y && -y <= rect.Max.y)
            add(2 * x + 2 * y + x, left, right, -1);
        if (rect.Min.x <= -x && -x <= rect.Max.x)
            add(4 * x + 3 * y, bottom, top, 1);
    }
};

} // namespace

VELK_COMPONENT(GameMarker);
VELK_COMPONENT(BattleAlerts);
VELK_COMPONENT(HudPiece);

void HudPiece::Configure(Fields& fields) { fields.Read("slides", _slides); }

std::vector<Widget*> HudPiece::AllOf(Node& screen)
{
    std::vector<Widget*> pieces;
    for (HudPiece* piece : screen.FindAllInTree<HudPiece>(eSearch::IncludeHidden))
        pieces.push_back(&Widget::Of(piece->GetNode()));
    return pieces;
}

Vec2 ClearOfPieces(Vec2 point, Vec2 reach, std::span<const Rect> covered)
{
    const Edge edge{reach};
    const std::optional<float> along = edge.Along(point);
    if (!along)
        return point;
    std::vector<std::pair<float, float>> stretches;
    for (const Rect& rect : covered)
        edge.AddCovered(rect, stretches);
    std::ranges::sort(stretches);
    std::vector<std::pair<float, float>> joined;
    for (const auto& stretch : stretches) {
        if (!joined.empty() && stretch.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, stretch.second);
        else
            joined.push_back(stretch);
    }
    // A marker that gave way stands just at the edge of what it gave way to, which must not count as inside.
    constexpr float Slack = 0.01f;
    const auto holding = std::ranges::find_if(joined, [&along](const auto& stretch) {
        return stretch.first + Slack < *along && *along < stretch.second - Slack;
    });
    if (holding == joined.end())
        return point;
    auto [from, to] = *holding;
    // The line closes on itself at the top left corner, so a stretch may go on past either end.
    const float length = edge.Length();
    if (from <= 0 && joined.back().second >= length)
        from = joined.back().first - length;
    if (to >= length && joined.front().first <= 0)
        to = joined.front().second + length;
    if (to - from >= length)
        return point;
    return edge.At(*along - from <= to - *along ? from : to);
}

void PlaceMarker(Node& marker, Vec2 position, eMarkers others)
{
    Widget& markers = Widget::Of(*marker.Parent());
    const std::vector<Rect> covered = markers.GetNode().FindOrAdd<TakenRoom>().Covered(markers, marker, others);
    const Vec2 reach = markers.Size() / 2.0f - EdgeMarkerInset;
    marker.SetLocalPosition({ClearOfPieces(position, reach, covered), 0});
    const float degrees = glm::degrees(std::atan2(position.y, position.x));
    marker.FindNode("arrow")->SetLocalRotation(AroundAxis(Axis::Forward, degrees));
}

void GameMarker::Enter(eCharacterID characterID, eCharacterState state, Vec2 position)
{
    const Vec2 characterIconSize{82.5f, 70};
    const Vec2 characterIconOffset{0, -7.5f};
    const Vec2 stateIconSize{38};

    const std::string_view stateIcon = state == eCharacterState::Attack ? "Img_Button_BattleStart_icon"
                                       : state == eCharacterState::Die  ? "Img_Icon_Kill_03"
                                                                        : "";
    const bool showsHero = stateIcon.empty();
    _stateIcon->SetSprite(showsHero ? Pictures::Hero(characterID) : Pictures::Named(stateIcon));
    _stateIcon->GetWidget().SetSize(showsHero ? characterIconSize : stateIconSize);
    _stateIcon->GetWidget().SetOffset(showsHero ? characterIconOffset : Vec2(0));
    PlaceMarker(GetNode(), position);
    SetActive(true);
}

void BattleAlerts::OnUpdateHitPlayerPos(const UpdateHitPlayerPosMsg& msg)
{
    if (!msg.IsActive) {
        if (const auto used = _usingBattleAlerts.extract(msg.Key))
            used.mapped()->SetActive(false);
        return;
    }
    Node*& pointer = _usingBattleAlerts[msg.Key];
    if (!pointer)
        pointer = &GetBattleAlert();
    PlaceMarker(*pointer, msg.ScreenPos);
    pointer->SetActive(true);
}

void BattleAlerts::OnUpdateMapCenterPos(const UpdateMapCenterPosMsg& msg)
{
    PlaceMarker(*_centerAlert, msg.ScreenPos);
    _centerAlert->SetActive(msg.IsActive);
}

void BattleAlerts::OnUpdateTeamCharacter(const UpdateTeamCharacterMsg& msg)
{
    GameMarker*& marker = _teamMarker[msg.PlayerID];
    if (!marker)
        marker = &_markerTemplate->Clone().Get<GameMarker>();
    if (msg.IsAlive)
        marker->Enter(msg.CharacterID, msg.State, msg.ScreenPos);
    else
        marker->SetActive(false);
}

Node& BattleAlerts::GetBattleAlert()
{
    const auto hidden = std::ranges::find(_battleAlertPool, false, &Node::IsActive);
    return hidden != _battleAlertPool.end() ? **hidden : *_battleAlertPool.emplace_back(&_battleAlert->Clone());
}

} // namespace Velk::Mobile
