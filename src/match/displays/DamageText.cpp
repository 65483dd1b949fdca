/*
 * Runs one reusable number through its life. Enter dresses and shows it, OnFrame scales it along
 * the curve and lifts it, and Exit hides it and rewinds the timer, so that the next Enter starts
 * at the curve's beginning.
 */
#include "match/displays/DamageText.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(DamageText);

namespace {

// Added to the curve's value, not multiplied: where the curve gives 1, a critical hit is drawn at
// 1.3.
constexpr float CriticalWeight = 0.3f;

struct Look {
    std::string_view Fill;
    std::string_view Outline;
    float ScaleWeight = 0;
};

Look LookOf(eDamageType type, bool isMine)
{
    if (type == eDamageType::RecoveryHP)
        return {"#00ff00", "#ffeb04"};
    if (type == eDamageType::Critical)
        return isMine ? Look{"#ffffff", "#000000", CriticalWeight} : Look{"#ffcf00", "#100c00", CriticalWeight};
    return isMine ? Look{"#00b9d8", "#000610"} : Look{"#f30000", "#390000"};
}

} // namespace

void DamageText::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    _scaleCruve = fields.Require<Curve>("scaleCurve");
}

void DamageText::Enter(eDamageType type, int amount, bool isMine)
{
    const Look look = LookOf(type, isMine);
    _mainTxt->SetColor(Color::Parse(look.Fill).value());
    _mainTxt->SetOutlineColor(Color::Parse(look.Outline).value());
    _mainTxt->SetText(std::to_string(amount));
    _scaleWeight = look.ScaleWeight;
    _isEnter = true;
    // Scaled before it is shown, so that it does not appear at the size its last use left.
    ApplyScale();
    SetActive(true);
}

void DamageText::Exit()
{
    _isEnter = false;
    _timer = 0;
    GetWidget().SetOffset(Vec2(0));
    SetActive(false);
}

void DamageText::OnFrame()
{
    if (!_isEnter)
        return;
    // Tested before the timer advances, so the step that passes LifeTime is still shown until the
    // next frame.
    if (_timer > LifeTime)
        return Exit();

    _timer += Engine::DeltaTime();
    ApplyScale();
    Node& node = GetNode();
    node.SetPosition(node.Position() + node.Up() * RiseSpeed * Engine::DeltaTime());
}

// Samples the curve at 51 points, 0.01 s apart with both ends included. The critical weight is
// added whatever this number's own look, so the template can answer for every type.
float DamageText::LargestScale() const
{
    constexpr int Samples = 50;
    float largest = 0;
    for (int sample = 0; sample <= Samples; ++sample)
        largest = std::max(largest, _scaleCruve.Evaluate(LifeTime * static_cast<float>(sample) / Samples));
    return largest + CriticalWeight;
}

void DamageText::ApplyScale() { GetNode().SetLocalScale(Vec3(_scaleCruve.Evaluate(_timer) + _scaleWeight)); }

} // namespace Velk::Mobile
