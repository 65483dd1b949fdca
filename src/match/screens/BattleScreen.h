#pragma once

#include "combat/Messages.h"
#include "core/elements/AUI.h"
#include "match/Messages.h"
#include "match/screens/SkillUIAdmin.h"

// What every screen over a fight has: the hero's badge, potion and skills, the hit flash and the closing fade. Its
// template is built on 2D/Battle/BattleScreen. An override of a hook calls this one's too.
class BattleScreen : public AUI {
protected:
    void OnLoadComplete() override;
    void OnUnload() override { _skillUIAdmin->Unload(); }
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    // The button can be used while there are any.
    void SetPotionCount(int count);

    Bound<Button> _potionBtn{this, "_potionBtn"};
    Bound<SkillUIAdmin> _skillUIAdmin{this, "_skillUIAdmin"};

private:
    void OnShowDamageEffect(const ShowDamageEffectMsg&);
    void OnPotionCooldown(const PotionCooldownMsg& msg);
    void OnSkillCooldownEnter(const SkillCooldownEnterMsg& msg);
    void OnEndingEffectRequest(const EndingEffectRequestMsg&);

    Bound<Image> _charTypeImg{this, "_charTypeImg"};
    Bound<Text> _charInfoTxt{this, "_charInfoTxt"};
    Bound<Graphic> _potionCooltimeImg{this, "_potionCooltimeImg"};
    Bound<Text> _potionCountTxt{this, "_potionCountTxt"};
    Bound<Widget> _damageEffectImg{this, "_damageEffectImg"};
    Bound<Graphic> _endingEffectImg{this, "_endingEffectImg"};
    bool _isDamageEffect = false;
    TaskHandle _damageTween;
    TaskHandle _potionTween;
};
