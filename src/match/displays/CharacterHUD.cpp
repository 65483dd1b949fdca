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
constexpr float NameFadeSeconds = 0.2f;

// The overhead displays being shown. A name that overlaps another display's name or HP bar on the screen fades away,
// unless it is the player's own, so that a melee shows its fighters and their HP bars rather than a pile of names; the
// player's own display is drawn over the others.
class OverheadCrowd final : public System {
public:
    void Add(CharacterHUD& hud) { _shown.push_back(&hud); }
    void Remove(CharacterHUD& hud) { std::erase(_shown, &hud); }

private:
    struct Areas {
        Rect Name, Bar;
    };

    void EndFrame() override
    {
        std::vector<Areas> areas;
        areas.reserve(_shown.size());
        for (CharacterHUD* hud : _shown)
            areas.push_back(AreasOf(*hud));
        const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
        const float step = Engine::DeltaTime() / NameFadeSeconds;
        for (std::size_t i = 0; i < _shown.size(); ++i) {
            CharacterHUD& hud = *_shown[i];
            bool isCrowded = false;
            for (std::size_t j = 0; j < _shown.size() && !hud._isMine && !isCrowded; ++j)
                isCrowded = j != i && (overlaps(areas[i].Name, areas[j].Name) || overlaps(areas[i].Name, areas[j].Bar));
            hud._nameShown = !isCrowded;
            Widget& name = hud._playerNameTxt->GetWidget();
            name.SetOpacity(std::clamp(name.Opacity() + (isCrowded ? -step : step), 0.0f, 1.0f));
        }
    }

    // The name where its letters stand, which may be narrower than its box; nothing for a display that is not drawn.
    static Areas AreasOf(CharacterHUD& hud)
    {
        if (!hud.GetNode().Get<Canvas>().IsWorking())
            return {};
        Text& name = *hud._playerNameTxt;
        const Rect box = name.GetWidget().ScreenRect();
        const float share = std::min(1.0f, name.NaturalWidth() / name.GetWidget().Size().x);
        const Vec2 half(box.Width() * share / 2, box.Height() / 2);
        return {.Name = {box.Center() - half, box.Center() + half},
                .Bar = hud._hpBar->GetNode().Get<Widget>().ScreenRect()};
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
