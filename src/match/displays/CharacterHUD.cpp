#include "match/displays/CharacterHUD.h"

#include "data/Constants.h"
#include "data/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "match/displays/HpBar.h"

namespace Velk::Mobile {

VELK_COMPONENT(CharacterHUD);

constexpr std::size_t ReadyDamageTexts = 20;

void CharacterHUD::Init(std::string_view playerName, int grade, int hp, bool isMine, bool isTeam)
{
    if (Camera* camera = Camera::Main())
        _cameraTr = &camera->GetNode();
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
