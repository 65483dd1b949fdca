/*
 * Turns the pieces of a visual into draw items. Collect asks the subclass for its pieces, pairs
 * each with a material through ItemFor, drops what the view does not see and adds an outline where
 * one is wanted. The material is shared until OwnMaterial makes a private copy. Snapshot takes
 * over another visual's pieces and holds them relative to its own node.
 */
#include "engine/render/MeshVisual.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

constexpr Color OutlineShade{0.22f, 0.17f, 0.3f};

}

const std::shared_ptr<Material>& MeshVisual::OwnMaterial()
{
    // Without a material the copy starts from the defaults, so the result is never null.
    if (!std::exchange(_isMaterialOwn, true))
        _material = std::make_shared<Material>(_material ? *_material : Material());
    return _material;
}

void MeshVisual::SetMaterial(std::shared_ptr<Material> material)
{
    // Handing back the visual's own copy keeps it private. Any other material counts as shared,
    // and the next OwnMaterial copies it. The comparison must come before the move.
    _isMaterialOwn = _isMaterialOwn && material == _material;
    _material = std::move(material);
}

void MeshVisual::ConfigureMaterial(const Fields& fields, std::shared_ptr<Material> native)
{
    _native = native;
    _material = fields.Get("material", std::move(native));
    // The attributes are tried on a local copy, so a shared material is never altered. A private
    // one is made only if there was something to adjust.
    if (Material adjusted = *_material; adjusted.Configure(fields))
        *OwnMaterial() = std::move(adjusted);
    fields.Read("outline", _outlineWidth);
    fields.Read("drawOrder", _order);
    fields.Read("lightmap", _lightmap);
}

// A mesh of several materials keeps their differences, such as glowing eyes, until it is given another kind.
DrawItem MeshVisual::ItemFor(const Piece& piece) const
{
    // The visual's material is compared with the one it was configured with. If the kind is
    // unchanged, each piece is drawn in the kind of its own file material, but with this visual's
    // values.
    const bool keepsKind = piece.Native && _native && _material->IsSameKind(*_native);
    // The item holds bare pointers and keeps neither mesh nor material alive.
    return {
        .Triangles = piece.Triangles.get(),
        .Kind = keepsKind ? piece.Native : _material.get(),
        .Values = _material.get(),
        .Matrix = piece.Matrix,
        .Order = _order,
        .Lightmap = _lightmap,
    };
}

void MeshVisual::Collect(const View& view, DrawList& list)
{
    if (!_material || !MayBeSeen(view))
        return;
    // Rebuilt on each call so that the outline follows changes of the skin colours. It is a member
    // because the items below point to it.
    if (_outlineWidth > 0)
        _outline = {.Shading = eShading::Outline,
                    .MainColor = OutlineShade,
                    .SkinColors = _material->SkinColors,
                    .Width = _outlineWidth};

    for (const Piece& piece : Pieces()) {
        DrawItem item = ItemFor(piece);
        const Bounds bounds = piece.Triangles->GetBounds().Transformed(piece.Matrix);
        // A band is as large as its material says, whatever its mesh.
        if (item.Kind->Shading != eShading::Band && !view.Sees(bounds))
            continue;
        item.Depth = view.DepthOf(bounds.Center());
        list.Add(item);
        // The outline reuses the mesh, matrix and depth of the item just added. Pieces that blend
        // get none.
        if (_outline && item.Kind->Blend == eBlend::Opaque) {
            item.Kind = item.Values = &*_outline;
            list.Add(item);
        }
    }
}

void Snapshot::Capture(MeshVisual& source)
{
    GetNode().SetPose(source.GetNode().Position(), source.GetNode().Rotation());
    if (!SharedMaterial())
        SetMaterial(source.SharedMaterial());

    // Measured from this node as it now stands, the copy keeps the source's scale as well as its pose.
    const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    _pieces = source.Pieces();
    for (Piece& piece : _pieces) {
        // A source that moves deforms its meshes in place, which would move the snapshot along
        // with it. Still meshes can be shared.
        if (!source.IsStill())
            piece.Triangles = piece.Triangles->Copy();
        // Makes ItemFor use the snapshot's own material, and leaves no pointer into the source's
        // model.
        piece.Native = nullptr;
        piece.Matrix = toLocal * piece.Matrix;
    }
}

std::vector<MeshVisual::Piece> Snapshot::Pieces()
{
    std::vector<Piece> pieces = _pieces;
    for (Piece& piece : pieces)
        piece.Matrix = GetNode().WorldMatrix() * piece.Matrix;
    return pieces;
}

} // namespace Velk
