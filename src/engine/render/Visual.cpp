/*
 * Keeps a visual listed with the WorldRenderer while it is enabled; overrides must call these.
 */
#include "engine/render/Visual.h"

#include "engine/render/WorldRenderer.h"
#include "engine/scene/Engine.h"

namespace Velk {

void Visual::OnEnable() { Engine::Get<WorldRenderer>().Add(*this); }

void Visual::OnDisable() { Engine::Get<WorldRenderer>().Remove(*this); }

} // namespace Velk
