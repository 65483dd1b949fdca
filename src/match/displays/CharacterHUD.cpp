#include "match/displays/CharacterHUD.h"

#include "data/Constants.h"
#include "data/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "match/displays/HpBar.h"

namespace Velk::Mobile {

VELK_COMPONENT(CharacterHUD);

constexpr std::size_t ReadyDamageTexts = 20;
// Screen units to one unit of the display: it keeps its size on the screen whatever the camera's distance, so that its
// words read at the size of the screens' own; in a crowd it shrinks to a slim bar.
constexpr float ShownScale = 1.0f;
constexpr float CrowdedScale = 0.62f;
constexpr float SettleSeconds = 0.2f;

// The overhead displays being shown. A display whose whole area overlaps another's, unless it is the player's own,
// sinks to a small bar without its name and number, so that a melee shows its fighters, each with its own bar right
// over its head; the player's own display stays whole and is drawn over the others.
class OverheadCrowd final : public System {
public:
    void Add(CharacterHUD& hud) { _shown.push_back(&hud); }
    void Remove(CharacterHUD& hud) { std::erase(_shown, &hud); }

private:
    void EndFrame() override
    {
        std::vector<Rect> areas;
        areas.reserve(_shown.size());
        for (CharacterHUD* hud : _shown)
            areas.push_back(WholeAreaOf(*hud));
        const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
        const float step = Engine::DeltaTime() / SettleSeconds;
        for (std::size_t i = 0; i < _shown.size(); ++i) {
            CharacterHUD& hud = *_shown[i];
            bool isCrowded = false;
            for (std::size_t j = 0; j < _shown.size() && !hud._isMine && !isCrowded; ++j)
                isCrowded = j != i && overlaps(areas[i], areas[j]);
            hud._nameShown = !isCrowded;
            hud._crowding = std::clamp(hud._crowding + (isCrowded ? step : -step), 0.0f, 1.0f);
            Settle(hud);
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
        Text& name = *hud._playerNameTxt;
        const Rect box = name.GetWidget().ScreenRect();
        const float share = std::min(1.0f, name.NaturalWidth() / name.GetWidget().Size().x);
        const Vec2 half(box.Width() * share / 2, box.Height() / 2);
        const Rect bar = hud._hpBar->GetNode().Get<Widget>().ScreenRect();
        const Rect area{glm::min(box.Center() - half, bar.Min), glm::max(box.Center() + half, bar.Max)};
        const Vec2 centre = canvas.GetWidget().ScreenRect().Center();
        const float grow = ShownScale / scale;
        return {centre + (area.Min - centre) * grow, centre + (area.Max - centre) * grow};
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

void CharacterHUD::OnEnable() { Engine::Get<OverheadCrowd>().Add(*this); }

void CharacterHUD::OnDisable()
{
    if (OverheadCrowd* crowd = Engine::Find<OverheadCrowd>())
        crowd->Remove(*this);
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
