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
    // Where its bar and, unless it has sunk, the letters of its name are drawn; nothing while it is not drawn.
    std::vector<Rect> ShownAreas();
    // The figure that it hangs over, from its feet to the top of its head, on the screen.
    Rect FigureArea() const;
    // Where the player's own figure and display are drawn, with the band that its numbers spring up in and rise
    // through; empty while it is not drawn. What lies over the battle keeps off it, so that the player always sees
    // their hero and whose HP is theirs.
    static Rect PlayersOwnArea();

private:
    friend class OverheadCrowd;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    DamageText& CreateDamageText();
    Rect AreaWithNumbers();

    Ref<Node> _cameraTr;
    Bound<HpBar> _hpBar{this, "_hpBar"};
    Bound<Text> _playerNameTxt{this, "_playerNameTxt"};
    Bound<Widget> _damageTextRoot{this, "_damageTextRoot"};
    Bound<Node> _damageTextTemplate{this, "_damageTextTemplate"};
    std::vector<DamageText*> _damageTextList;
    bool _isMine = false;
    bool _nameShown = true;
    float _crowding = 0; // 0 whole, 1 a bare bar
    Vec3 _restingPlace{0};
    Vec2 _lift{0}; // screen units, from where it rests to where it stands clear of the others
    bool _isPlaced = false;
};

} // namespace Velk::Mobile
