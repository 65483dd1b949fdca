#pragma once

#include "engine/scene/Bound.h"
#include "match/displays/DamageText.h"

namespace Velk::Mobile {

class HpBar;

// The name, HP bar and floating numbers over a character's head.
class CharacterHUD final : public Component {
public:
    void Init(std::string_view playerName, int grade, int hp, bool isMine, bool isTeam);
    void SetHpUI(int currHp, int originHp);
    void ShowDamageText(eDamageType type, int amount, bool isMine);

    // False while it sinks to a bare bar, for overlapping another display.
    bool ShowsName() const { return _nameShown; }

private:
    friend class OverheadCrowd;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    DamageText& CreateDamageText();

    Ref<Node> _cameraTr;
    Bound<HpBar> _hpBar{this, "_hpBar"};
    Bound<Text> _playerNameTxt{this, "_playerNameTxt"};
    Bound<Widget> _damageTextRoot{this, "_damageTextRoot"};
    Bound<Node> _damageTextTemplate{this, "_damageTextTemplate"};
    std::vector<DamageText*> _damageTextList;
    bool _isMine = false;
    bool _nameShown = true;
    float _crowding = 0; // 0 whole, 1 a bare bar
};

} // namespace Velk::Mobile
