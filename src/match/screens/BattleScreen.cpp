/*
 * Turns combat messages into what the player sees of the hero: badge, potion count and cooldown,
 * skill cooldowns, a flash on a hit and a closing fade. AddMessage ties the handlers to the
 * messages, OnEnter gives the widgets their starting look, and OnExit stops the flash and the
 * potion fill. That fill ends in SetPotionCount, which gives the button back.
 */
#include "match/screens/BattleScreen.h"

#include "data/Models.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiTweens.h"
#include "match/screens/Pictures.h"

constexpr float FlashOpacity = 0.7f;
constexpr float FlashSeconds = 0.2f;
constexpr float EndingSeconds = 1.3f;

void BattleScreen::OnLoadComplete()
{
    _potionBtn->Clicked.Add(this, [] { Message::Send(ClickPotionMsg{}); });
    _skillUIAdmin->Load();
}

void BattleScreen::AddMessage()
{
    Listen(&BattleScreen::OnShowDamageEffect, &BattleScreen::OnPotionCooldown, &BattleScreen::OnSkillCooldownEnter,
           &BattleScreen::OnEndingEffectRequest);
}

void BattleScreen::OnEnter()
{
    const CharacterInfoData& hero = Models::CurrentHero();
    _charTypeImg->SetSprite(Pictures::Hero(hero.CharacterID));
    _charInfoTxt->SetText(fmt::format("{} Lv {}", hero.CharacterID, hero.Level));

    SetPotionCount(Models::User().GetUsePotionCnt());
    _potionCooltimeImg->SetFillAmount(0);

    // Left set by a flash that was cut off, the flag would make OnShowDamageEffect return on every
    // later hit.
    _isDamageEffect = false;
    _damageEffectImg->SetOpacity(0);
    _endingEffectImg->SetAlpha(0);
    _endingEffectImg->SetActive(false);
}

void BattleScreen::OnExit()
{
    _charTypeImg->SetSprite(nullptr);
    _skillUIAdmin->Exit();
    _damageTween.Stop();
    _potionTween.Stop();
}

void BattleScreen::SetPotionCount(int count)
{
    _potionBtn->SetInteractable(count > 0);
    _potionCountTxt->SetText(std::to_string(count));
}

void BattleScreen::OnShowDamageEffect(const ShowDamageEffectMsg&)
{
    // A hit during a flash is dropped; it neither restarts the flash nor queues another.
    if (std::exchange(_isDamageEffect, true))
        return;
    _damageTween =
        TweenOpacity(*this, *_damageEffectImg, FlashOpacity, FlashSeconds).Loops(2, eLoop::Yoyo).OnComplete([this] {
            _isDamageEffect = false;
        });
}

void BattleScreen::OnPotionCooldown(const PotionCooldownMsg& msg)
{
    _potionBtn->SetInteractable(false);
    _potionCooltimeImg->SetFillAmount(1);
    _potionCountTxt->SetText(std::to_string(msg.PotionCnt));
    _potionTween.Stop();
    // Linear, so the fill is the share of time left: with a cooldown of 10 it stands at 0.5 after
    // 5. The count is captured by value, since the completion runs after this handler has
    // returned.
    _potionTween = TweenFill(*this, *_potionCooltimeImg, 0, msg.Cooldown)
                       .Ease(eEase::Linear)
                       .OnComplete([this, count = msg.PotionCnt] { SetPotionCount(count); });
}

void BattleScreen::OnSkillCooldownEnter(const SkillCooldownEnterMsg& msg)
{
    _skillUIAdmin->EnterSkillCooldown(msg.ButtonID, msg.Cooldown, msg.IsRecovery);
}

void BattleScreen::OnEndingEffectRequest(const EndingEffectRequestMsg&)
{
    _endingEffectImg->SetActive(true);
    // The image stays active after the fade, until the next OnEnter hides it.
    TweenAlpha(*this, *_endingEffectImg, 1, EndingSeconds).OnComplete([] {
        Engine::Post([] { Message::Send(EndingEffectCompleteMsg{}); });
    });
}
