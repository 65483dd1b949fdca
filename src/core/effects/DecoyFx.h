#pragma once

#include "core/effects/FxBase.h"
#include "engine/scene/Bound.h"

namespace Velk::Mobile {

// A double of a hero. Its figure is built each time the decoy starts and destroyed when it ends, so that a decoy idle
// in its pool keeps no hero model loaded after the match that used it.
class DecoyFx final : public FxBase {
private:
    void OnInit(eFxID id) override;
    void OnEnter() override;
    void OnExit() override;

    Bound<Node> _figure{this, "_figure"};
    std::shared_ptr<const Blueprint> _figureSource;
    Ref<Node> _stand;
    Ref<Node> _shown;
};

} // namespace Velk::Mobile
