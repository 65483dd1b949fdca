/*
 * Turns a few configured numbers into one of the simple meshes and hands it out as a single piece,
 * placed by its node.
 */
#include "engine/render/Shape.h"

#include "engine/render/Shapes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

Mesh Build(Shape::eForm form, int segments, float inner, float top)
{
    switch (form) {
    case Shape::eForm::Box: return Shapes::Box();
    case Shape::eForm::Ring: return Shapes::Ring(segments, inner);
    case Shape::eForm::Tube: return Shapes::Tube(segments, top);
    case Shape::eForm::Sphere: return Shapes::Sphere(segments);
    default: return Shapes::Plane();
    }
}

} // namespace

VELK_COMPONENT(Shape);

void Shape::Configure(Fields& fields)
{
    fields.Read("form", _form);
    fields.Read("segments", _segments);
    fields.Read("inner", _inner);
    fields.Read("top", _top);
    ConfigureMaterial(fields, std::make_shared<Material>(Material{.Shading = eShading::Unlit}));
}

std::vector<MeshVisual::Piece> Shape::Pieces()
{
    // Built once and then kept, so the fields must be configured before the first call. The matrix
    // is asked for on each call, which lets the shape follow its node.
    if (!_mesh)
        _mesh = Build(_form, _segments, _inner, _top).Copy();
    return {{_mesh, nullptr, GetNode().WorldMatrix()}};
}

} // namespace Velk
