#include "core/effects/DecoyFx.h"

#include "engine/scene/NodeBuilder.h"

namespace Velk::Mobile {

VELK_COMPONENT(DecoyFx);

// The figure that the template built serves the first start.
void DecoyFx::OnInit(eFxID)
{
    _figureSource = NodeBuilder::SourceOf(*_figure);
    _stand = _figure->Parent();
    _shown = &*_figure;
}

void DecoyFx::OnEnter()
{
    if (!_shown)
        _shown = &NodeBuilder::Build(_figureSource, {.Parent = _stand.Get()});
}

void DecoyFx::OnExit()
{
    if (_shown)
        _shown->Destroy();
}

} // namespace Velk::Mobile
