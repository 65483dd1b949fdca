/*
 * Compares the fog value at the node's position with a threshold on each frame and switches the
 * listed parts only when the answer changes. SetList gathers the parts and assumes they are
 * showing, so the first hidden frame is the first to touch them.
 */
#include "tutorial/pieces/HideInFog.h"

#include "engine/navigation/FogOfWar.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velk::Mobile {

VELK_COMPONENT(HideInFog);

void HideInFog::Configure(Fields& fields)
{
    fields.Read("isDebug", _isDebug);
    fields.Read("team", team);
    fields.Read("minFogStrength", minFogStrength);
}

void HideInFog::SetList(eGameMode mode, Node& character)
{
    _gameMode = mode;
    _isVisible = true;
    Clear();
    for (Component* part : character.FindAllInTree<Component>())
        if (dynamic_cast<Visual*>(part) || dynamic_cast<Graphic*>(part) || dynamic_cast<CanvasGroup*>(part))
            _parts.emplace_back(part);
}

void HideInFog::OnFrame()
{
    const FogOfWar* fog = FogOfWar::Current();
    if (!fog || _parts.empty() || _gameMode == eGameMode::Team_5 || _gameMode == eGameMode::Survival)
        return;
    // The test is strict: with the default of 127, a value of 126 shows the parts and 127 hides
    // them.
    const bool isVisible = _isDebug || fog->ValueAt(team, GetNode().Position()) < minFogStrength;
    if (std::exchange(_isVisible, isVisible) == isVisible)
        return;
    for (const Ref<Component>& part : _parts) {
        // An empty reference fails this cast and the check below, so it is skipped.
        if (auto* group = dynamic_cast<CanvasGroup*>(part.Get()))
            group->SetAlpha(isVisible ? 1 : 0);
        else if (part)
            part->SetEnabled(isVisible);
    }
}

} // namespace Velk::Mobile
