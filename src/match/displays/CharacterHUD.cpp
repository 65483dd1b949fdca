#include "match/displays/CharacterHUD.h"

#include "data/Constants.h"
#include "data/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "match/displays/HpBar.h"

#include <limits>
#include <span>

namespace Velk::Mobile {

VELK_COMPONENT(CharacterHUD);

namespace {

constexpr std::size_t ReadyDamageTexts = 20;
// Screen units to one unit of the display: it keeps its size on the screen whatever the camera's distance, so that its
// words read at the size of the screens' own; in a crowd it shrinks to a slim bar.
constexpr float ShownScale = 1.0f;
constexpr float CrowdedScale = 0.62f;
constexpr float SettleSeconds = 0.2f;
// How long a display takes, about, to glide to a new place clear of the others.
constexpr float GlideSeconds = 0.08f;
// The box that a figure fills, in metres from its feet: what displays and numbers should rather leave in sight.
constexpr float FigureHeight = 2.1f;
constexpr float FigureHalfWidth = 0.5f;
// How many moves, each past one more thing in the way, a place may be away; and how many places are weighed at most.
constexpr int SearchDepth = 3;
constexpr std::size_t MostTries = 160;

// What moving a box costs, per screen unit in each direction, and for covering a whole figure: the player's, or another
// character's; and the screen units that it keeps from displays.
struct MoveCosts {
    float Gap;
    float Up;
    float Down;
    float Side;
    float OverPlayersFigure;
    float OverFigure;
};
// A bar rather rises than moves aside, so that it stays over its own figure, and moves down over its figure's face
// last.
constexpr MoveCosts BarCosts{.Gap = 4, .Up = 1, .Down = 3, .Side = 1.5f, .OverPlayersFigure = 120, .OverFigure = 20};
// Numbers never cover the player's own figure, nor one another, and keep well off the displays.
constexpr float Never = std::numeric_limits<float>::infinity();
constexpr MoveCosts NumberCosts{
    .Gap = 12, .Up = 1, .Down = 1.5f, .Side = 1, .OverPlayersFigure = Never, .OverFigure = 40};

// What a box should rather not cover, and what covering the whole box with it costs.
struct Cover {
    Rect Area;
    float Cost;
};

// The cheapest move that takes the box off every display, found among the places just beside each thing in its way and
// those straight past all of them; a box that is clear and covers no figure stays.
Vec2 ClearingMove(const Rect& box, std::span<const Rect> displays, std::span<const Cover> figures,
                  const MoveCosts& costs)
{
    if (box.IsEmpty())
        return Vec2(0);
    const auto distanceCost = [&costs](Vec2 move) {
        return costs.Up * std::max(0.0f, -move.y) + costs.Down * std::max(0.0f, move.y) + costs.Side * std::abs(move.x);
    };
    std::vector<Rect> kept;
    kept.reserve(displays.size());
    for (const Rect& display : displays)
        kept.push_back(display.Grown(costs.Gap));
    const auto costOf = [&](Vec2 move) {
        const Rect moved = box.Moved(move);
        if (std::ranges::any_of(kept, [&moved](const Rect& display) { return moved.Overlaps(display); }))
            return std::numeric_limits<float>::infinity();
        float cost = distanceCost(move);
        for (const Cover& figure : figures)
            cost += figure.Cost * moved.Intersection(figure.Area).Area() / box.Area();
        return cost;
    };

    std::vector<Rect> inTheWay = kept;
    for (const Cover& figure : figures)
        inTheWay.push_back(figure.Area);
    Vec2 best(0);
    float bestCost = costOf(best);
    const auto consider = [&](Vec2 move) {
        if (const float cost = costOf(move); cost < bestCost) {
            best = move;
            bestCost = cost;
        }
    };
    // Straight up, left or right past whatever is in the way: always clear, if far.
    for (const Vec2& direction : {Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) {
        Vec2 move(0);
        for (std::size_t blocked = 0; blocked <= kept.size(); ++blocked) {
            const Rect moved = box.Moved(move);
            const auto other =
                std::ranges::find_if(kept, [&moved](const Rect& display) { return moved.Overlaps(display); });
            if (other == kept.end())
                break;
            move += direction.y < 0   ? Vec2(0, other->Min.y - moved.Max.y)
                    : direction.x < 0 ? Vec2(other->Min.x - moved.Max.x, 0)
                                      : Vec2(other->Max.x - moved.Min.x, 0);
        }
        consider(move);
    }
    struct Reach {
        Vec2 Move;
        int Depth;
    };
    std::vector<Reach> tried{{Vec2(0), 0}};
    for (std::size_t i = 0; i < tried.size() && tried.size() < MostTries; ++i) {
        const auto [move, depth] = tried[i];
        if (depth == SearchDepth)
            continue;
        const Rect moved = box.Moved(move);
        for (const Rect& other : inTheWay) {
            if (!moved.Overlaps(other))
                continue;
            for (const Vec2& step : {Vec2(0, other.Min.y - moved.Max.y), Vec2(0, other.Max.y - moved.Min.y),
                                     Vec2(other.Min.x - moved.Max.x, 0), Vec2(other.Max.x - moved.Min.x, 0)}) {
                const Vec2 candidate = move + step;
                const auto isTried = [candidate](const Reach& seen) {
                    return glm::distance(seen.Move, candidate) < 0.5f;
                };
                if (distanceCost(candidate) >= bestCost || std::ranges::any_of(tried, isTried))
                    continue;
                tried.push_back({candidate, depth + 1});
                consider(candidate);
            }
        }
    }
    return std::isinf(bestCost) ? Vec2(0) : best;
}

// Where the letters of a name are drawn, which may be narrower than its box.
Rect LettersOf(Text& name)
{
    Widget& widget = name.GetWidget();
    const Rect box = widget.ScreenRect();
    const float share = std::min(1.0f, name.NaturalWidth() / widget.Size().x);
    const Vec2 half(box.Width() * share / 2, box.Height() / 2);
    return {box.Center() - half, box.Center() + half};
}

} // namespace

// The overhead displays being shown, laid out together at the end of every frame.
// - A display whose whole area overlaps another's, unless it is the player's own, sinks to a small bar without its name
//   and number, so that a melee shows its fighters; the player's own display stays whole and is drawn over the others.
// - Where displays still meet, the player's own stays over its figure and the others move clear, nearest the camera
//   first, mostly upwards: a bar higher in a stack belongs to a figure further back, and each keeps to its own column.
// - A damage number moves off any other character's display and off the numbers before it, rather than cover them,
//   the player's own figure or, where it can, another figure.
class OverheadCrowd final : public System {
public:
    void Add(CharacterHUD& hud) { _shown.push_back(&hud); }
    void Remove(CharacterHUD& hud) { std::erase(_shown, &hud); }
    CharacterHUD* PlayersOwn() const
    {
        const auto own = std::ranges::find(_shown, true, &CharacterHUD::_isMine);
        return own != _shown.end() ? *own : nullptr;
    }

private:
    struct Place {
        CharacterHUD* Hud;
        std::vector<Rect> Parts; // where its name and bar are drawn before it moves clear
        Rect Display;            // around them
        Rect Figure;
        Vec2 Move{0};
    };

    void EndFrame() override
    {
        for (CharacterHUD* hud : _shown)
            hud->GetNode().SetLocalPosition(hud->_restingPlace);
        Sink();

        std::vector<Place> places;
        places.reserve(_shown.size());
        for (CharacterHUD* hud : _shown)
            places.push_back(PlaceOf(*hud));
        Stack(places);
        for (const Place& place : places)
            Glide(*place.Hud, place.Move);
        ClearNumbers(places);
    }

    void Sink()
    {
        std::vector<Rect> areas;
        areas.reserve(_shown.size());
        for (CharacterHUD* hud : _shown)
            areas.push_back(WholeAreaOf(*hud));
        const float step = Engine::DeltaTime() / SettleSeconds;
        for (std::size_t i = 0; i < _shown.size(); ++i) {
            CharacterHUD& hud = *_shown[i];
            bool isCrowded = false;
            for (std::size_t j = 0; j < _shown.size() && !hud._isMine && !isCrowded; ++j)
                isCrowded = j != i && areas[i].Overlaps(areas[j]);
            hud._nameShown = !isCrowded;
            hud._crowding = std::clamp(hud._crowding + (isCrowded ? step : -step), 0.0f, 1.0f);
            Settle(hud);
        }
    }

    static void Stack(std::vector<Place>& places)
    {
        std::vector<Place*> order;
        order.reserve(places.size());
        for (Place& place : places)
            order.push_back(&place);
        std::ranges::stable_sort(order, std::greater{}, [](const Place* place) {
            return std::pair(place->Hud->_isMine, place->Display.Max.y);
        });
        std::vector<Rect> taken;
        for (Place* place : order) {
            if (!place->Hud->_isMine) {
                std::vector<Rect> displays = taken;
                std::vector<Cover> figures;
                FiguresBeside(places, *place, BarCosts, displays, figures);
                place->Move = ClearingMove(place->Display, displays, figures, BarCosts);
            }
            for (const Rect& part : place->Parts)
                taken.push_back(part.Moved(place->Move));
        }
    }

    static void ClearNumbers(const std::vector<Place>& places)
    {
        std::vector<Rect> numbers;
        for (const Place& place : places) {
            std::vector<Rect> inTheWay;
            for (const Place& other : places)
                if (&other != &place)
                    for (const Rect& part : other.Parts)
                        inTheWay.push_back(part.Moved(other.Move));
            std::vector<Cover> figures;
            FiguresBeside(places, place, NumberCosts, inTheWay, figures);
            const std::size_t fixed = inTheWay.size();
            for (DamageText* number : place.Hud->_damageTextList) {
                if (!number->IsActive())
                    continue;
                inTheWay.resize(fixed);
                inTheWay.insert(inTheWay.end(), numbers.begin(), numbers.end());
                Widget& widget = number->GetWidget();
                const Rect box = widget.ScreenRect();
                const Vec2 move = ClearingMove(box, inTheWay, figures, NumberCosts);
                if (move != Vec2(0))
                    widget.MoveToScreenPoint(box.Center() + move);
                numbers.push_back(box.Moved(move));
            }
        }
    }

    // The figures other than the place's own, each with what covering it costs; one that may not be covered at all
    // is counted with the displays.
    static void FiguresBeside(const std::vector<Place>& places, const Place& place, const MoveCosts& costs,
                              std::vector<Rect>& displays, std::vector<Cover>& figures)
    {
        for (const Place& other : places) {
            if (&other == &place)
                continue;
            const float cost = other.Hud->_isMine ? costs.OverPlayersFigure : costs.OverFigure;
            if (std::isinf(cost))
                displays.push_back(other.Figure);
            else
                figures.push_back({other.Figure, cost});
        }
    }

    // Where the display would stand at its whole size: its bar and the letters of its name, which may be narrower than
    // the name's box. Nothing for a display that is not drawn.
    static Rect WholeAreaOf(CharacterHUD& hud)
    {
        const Canvas& canvas = hud.GetNode().Get<Canvas>();
        const float scale = canvas.ScaleFactor();
        if (!canvas.IsWorking() || scale <= 0)
            return {};
        const Rect area = LettersOf(*hud._playerNameTxt).Around(hud._hpBar->GetNode().Get<Widget>().ScreenRect());
        const Vec2 centre = canvas.GetWidget().ScreenRect().Center();
        const float grow = ShownScale / scale;
        return {centre + (area.Min - centre) * grow, centre + (area.Max - centre) * grow};
    }

    static Place PlaceOf(CharacterHUD& hud)
    {
        Place place{.Hud = &hud, .Parts = hud.ShownAreas(), .Figure = hud.FigureArea()};
        if (!place.Parts.empty())
            place.Display = place.Parts.front();
        for (const Rect& part : place.Parts)
            place.Display = place.Display.Around(part);
        return place;
    }

    static void Settle(CharacterHUD& hud)
    {
        const float crowding = hud._crowding;
        const float opacity = 1 - crowding;
        hud._playerNameTxt->GetWidget().SetOpacity(opacity);
        hud._hpBar->SetNumberOpacity(opacity);

        const Canvas& canvas = hud.GetNode().Get<Canvas>();
        const float scale = canvas.ScaleFactor();
        if (scale <= 0)
            return;
        const float wanted = ShownScale + (CrowdedScale - ShownScale) * crowding;
        Node& node = hud.GetNode();
        node.SetLocalScale(node.LocalScale() * (wanted / scale));
    }

    // Moves the display towards its place by screen units, in its own plane, which faces the screen.
    static void Glide(CharacterHUD& hud, Vec2 move)
    {
        hud._lift = hud._isPlaced ? Lerp(hud._lift, move, Engine::DeltaTime() / GlideSeconds) : move;
        hud._isPlaced = true;
        Node& node = hud.GetNode();
        const Vec2 units = node.Get<Canvas>().ToScreen().Inverse().Turn(hud._lift);
        node.SetPosition(node.ToWorld({units.x, -units.y, 0}));
    }

    std::vector<CharacterHUD*> _shown;
};

void CharacterHUD::Init(std::string_view playerName, int grade, int hp, bool isMine, bool isTeam)
{
    if (Camera* camera = Camera::Main())
        _cameraTr = &camera->GetNode();
    _isMine = isMine;
    GetNode().Get<Canvas>().SetOrder(isMine ? 1 : 0);
    _playerNameTxt->SetText(Util::GetStringLimit(playerName, Constants::ShownNameBytes));
    _hpBar->Init(grade, hp, isMine, isTeam);

    // A character that comes from the pool has its numbers already.
    for (DamageText* number : _damageTextList)
        number->Exit();
    while (_damageTextList.size() < ReadyDamageTexts)
        CreateDamageText();
}

void CharacterHUD::SetHpUI(int currHp, int originHp) { _hpBar->SetHp(currHp, originHp); }

void CharacterHUD::ShowDamageText(eDamageType type, int amount, bool isMine)
{
    const auto idle = std::ranges::find(_damageTextList, false, &DamageText::IsActive);
    DamageText& number = idle != _damageTextList.end() ? **idle : CreateDamageText();

    Random& random = Engine::GetCosmeticRandom();
    const Vec2 reach = _damageTextRoot->Size() / 2.0f;
    number.GetWidget().SetOffset({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)});
    number.Enter(type, amount, isMine);
}

// A sinking name still counts while it fades, so that no other display moves in over it before it has gone.
std::vector<Rect> CharacterHUD::ShownAreas()
{
    const Canvas& canvas = GetNode().Get<Canvas>();
    if (!canvas.IsWorking() || canvas.ScaleFactor() <= 0)
        return {};
    std::vector<Rect> areas{_hpBar->ScreenArea()};
    if (_crowding < 1)
        areas.push_back(LettersOf(*_playerNameTxt));
    return areas;
}

Rect CharacterHUD::PlayersOwnArea()
{
    const OverheadCrowd* crowd = Engine::Find<OverheadCrowd>();
    CharacterHUD* own = crowd ? crowd->PlayersOwn() : nullptr;
    return own ? own->AreaWithNumbers() : Rect{};
}

// Taken from where the numbers start and how far they rise, and from those running, which may have moved off others.
Rect CharacterHUD::AreaWithNumbers()
{
    const std::vector<Rect> parts = ShownAreas();
    const Camera* camera = Camera::Main();
    if (parts.empty() || !camera)
        return {};
    Rect area = parts.front();
    for (const Rect& part : parts)
        area = area.Around(part);
    if (const Rect figure = FigureArea(); !figure.IsEmpty())
        area = area.Around(figure);

    const Vec3 from = GetNode().Position();
    const std::optional<Vec2> start = camera->WorldToScreen(from);
    const std::optional<Vec2> end =
        camera->WorldToScreen(from + GetNode().Up() * DamageText::RiseSpeed * DamageText::LifeTime);
    const Rect band = _damageTextRoot->ScreenRect();
    if (!start || !end || band.IsEmpty())
        return area;
    // A number of a few digits, at its largest, is about two of its heights wide.
    const DamageText& number = _damageTextTemplate->Get<DamageText>();
    const float height =
        _damageTextTemplate->Get<Text>().FontSize() * number.LargestScale() * band.Height() / _damageTextRoot->Height();
    const Vec2 reach(height, height / 2);
    const Vec2 rise = *end - *start;
    // Numbers that meet stack upwards, so one more may stand over the band.
    const Rect springs{band.Min - reach - Vec2(0, height), band.Max + reach};
    area = area.Around(springs).Around(springs.Moved(rise));
    for (DamageText* running : _damageTextList)
        if (running->IsActive()) {
            const Rect drawn = running->GetWidget().ScreenRect();
            area = area.Around(drawn).Around(drawn.Moved(rise));
        }
    return area;
}

Rect CharacterHUD::FigureArea() const
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {};
    const Node* model = GetNode().Parent();
    const Vec3 feet = model ? model->Position() : Vec3(0);
    const Vec3 across = camera->GetNode().Right() * FigureHalfWidth;
    std::optional<Rect> figure;
    for (const Vec3& corner : {feet - across, feet + across, feet - across + Axis::Up * FigureHeight,
                               feet + across + Axis::Up * FigureHeight}) {
        const std::optional<Vec2> point = camera->WorldToScreen(corner);
        if (!point)
            return {};
        figure = figure ? figure->Around({*point, *point}) : Rect{*point, *point};
    }
    return *figure;
}

void CharacterHUD::OnCreate() { _restingPlace = GetNode().LocalPosition(); }

void CharacterHUD::OnEnable() { Engine::Get<OverheadCrowd>().Add(*this); }

void CharacterHUD::OnDisable()
{
    if (OverheadCrowd* crowd = Engine::Find<OverheadCrowd>())
        crowd->Remove(*this);
    GetNode().SetLocalPosition(_restingPlace);
    _lift = Vec2(0);
    _isPlaced = false;
}

void CharacterHUD::OnLateFrame()
{
    if (_cameraTr)
        GetNode().SetRotation(LookRotation(_cameraTr->Forward()));
}

DamageText& CharacterHUD::CreateDamageText()
{
    return *_damageTextList.emplace_back(&_damageTextTemplate->Clone().Get<DamageText>());
}

} // namespace Velk::Mobile
