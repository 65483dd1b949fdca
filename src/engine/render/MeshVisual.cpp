#include "engine/render/MeshVisual.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

constexpr Color OutlineShade{0.22f, 0.17f, 0.3f};

}

const std::shared_ptr<Material>& MeshVisual::OwnMaterial()
{
    if (!std::exchange(_isMaterialOwn, true))
        _material = std::make_shared<Material>(_material ? *_material : Material());
    return _material;
}

void MeshVisual::SetMaterial(std::shared_ptr<Material> material)
{
    _isMaterialOwn = _isMaterialOwn && material == _material;
    _material = std::move(material);
}

void MeshVisual::ConfigureMaterial(const Fields& fields, std::shared_ptr<Material> native)
{
    _native = native;
    _material = fields.Get("material", std::move(native));
    if (Material adjusted = *_material; adjusted.Configure(fields))
        *OwnMaterial() = std::move(adjusted);
    fields.Read("outline", _outlineWidth);
    fields.Read("drawOrder", _order);
    fields.Read("lightmap", _lightmap);
}

// A mesh of several materials keeps their differences, such as glowing eyes, until it is given another kind.
DrawItem MeshVisual::ItemFor(const Piece& piece) const
{
    const bool keepsKind = piece.native && _native && _material->IsSameKind(*_native);
    return {
        .triangles = piece.triangles.get(),
        .kind = keepsKind ? piece.native : _material.get(),
        .values = _material.get(),
        .matrix = piece.matrix,
        .order = _order,
        .lightmap = _lightmap,
    };
}

void MeshVisual::Collect(const View& view, DrawList& list)
{
    if (!_material || !MayBeSeen(view))
        return;
    if (_outlineWidth > 0)
        _outline = {.shading = eShading::Outline, .mainColor = OutlineShade, .skinColors = _material->skinColors,
                    .width = _outlineWidth};

    for (const Piece& piece : Pieces()) {
        DrawItem item = ItemFor(piece);
        const Bounds bounds = piece.triangles->GetBounds().Transformed(piece.matrix);
        // A band is as large as its material says, whatever its mesh.
        if (item.kind->shading != eShading::Band && !view.Sees(bounds))
            continue;
        item.depth = view.DepthOf(bounds.Center());
        list.Add(item);
        if (_outline && item.kind->blend == eBlend::Opaque) {
            item.kind = item.values = &*_outline;
            list.Add(item);
        }
    }
}

void Snapshot::Capture(MeshVisual& source)
{
    GetNode().SetPose(source.GetNode().Position(), source.GetNode().Rotation());
    if (!SharedMaterial())
        SetMaterial(source.SharedMaterial());

    const Mat4 toLocal = glm::inverse(source.GetNode().WorldMatrix());
    _pieces = source.Pieces();
    for (Piece& piece : _pieces) {
        if (!source.IsStill())
            piece.triangles = piece.triangles->Copy();
        piece.native = nullptr;
        piece.matrix = toLocal * piece.matrix;
    }
}

std::vector<MeshVisual::Piece> Snapshot::Pieces()
{
    std::vector<Piece> pieces = _pieces;
    for (Piece& piece : pieces)
        piece.matrix = GetNode().WorldMatrix() * piece.matrix;
    return pieces;
}

}
