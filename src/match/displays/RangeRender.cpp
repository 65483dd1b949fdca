/*
 * Sets a fixed angle on the arc's material and takes the range directly as the node's scale on
 * every axis.
 */
#include "match/displays/RangeRender.h"

#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"

namespace Velk::Mobile {

VELK_COMPONENT(RangeRender);

constexpr float HalfAngle = 60;

void RangeRender::Init(float range)
{
    GetNode().FindInTree<MeshVisual>()->OwnMaterial()->SetFloat("_Angle", HalfAngle);
    GetNode().SetLocalScale(Vec3(range));
}

} // namespace Velk::Mobile
