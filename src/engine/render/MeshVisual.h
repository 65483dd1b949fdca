#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Velk {

// A visual made of meshes, with a material that can be changed or exchanged.
class MeshVisual : public Visual {
public:
    // One mesh as it stands now, with the material that its file gave it.
    struct Piece {
        std::shared_ptr<const Mesh> Triangles;
        const Material* Native;
        Mat4 Matrix;
    };

    // Others may be using this one too.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    // A copy that belongs to this visual alone, made on the first call after SetMaterial.
    const std::shared_ptr<Material>& OwnMaterial();
    void SetMaterial(std::shared_ptr<Material> material);

    // The meshes in their present pose, placed in the world. Skinned ones change with the next pose.
    virtual std::vector<Piece> Pieces() = 0;
    virtual bool IsStill() const { return true; }
    DrawItem ItemFor(const Piece& piece) const;

    void Collect(const View& view, DrawList& list) override;

protected:
    // Takes the material that the meshes came with, and lets the template replace or adjust it.
    void ConfigureMaterial(const Fields& fields, std::shared_ptr<Material> native);
    // A quick test, to spare posing what is out of sight.
    virtual bool MayBeSeen(const View&) const { return true; }

private:
    std::shared_ptr<Material> _material;
    std::shared_ptr<const Material> _native;
    bool _isMaterialOwn = false;
    float _outlineWidth = 0;
    std::optional<Material> _outline;
    int _order = 0;
    int _lightmap = -1;
};

// A motionless copy of another visual, as it stood at one moment.
class Snapshot final : public MeshVisual {
public:
    // Copies the source's pose and moves this node to where the source's is. The material stays, once there is one.
    void Capture(MeshVisual& source);

    std::vector<Piece> Pieces() override;

private:
    std::vector<Piece> _pieces;
};

} // namespace Velk
