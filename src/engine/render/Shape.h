#pragma once

#include "engine/render/MeshVisual.h"

namespace Velk {

// Shows a simple mesh that needs no model file. It is unlit unless its material says otherwise.
class Shape final : public MeshVisual {
public:
    VELK_NESTED_ENUM(eForm, Plane, Box, Ring, Tube, Sphere);

    std::vector<Piece> Pieces() override;

private:
    void Configure(Fields& fields) override;

    eForm _form = eForm::Plane;
    int _segments = 32;
    float _inner = 0;
    float _top = 1;
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace Velk
