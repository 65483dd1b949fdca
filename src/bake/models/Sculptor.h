#pragma once

#include "bake/mesh/Figure.h"
#include "bake/models/ShapeReader.h"

namespace Velk::Bake {

// Turns statements of shapes, groups and palettes into surfaces, bound to a skeleton if there is one.
class Sculptor {
public:
    explicit Sculptor(float tolerance, std::span<const Bone> bones = {});

    Surfaces Sculpt(const Statement& statement);
    Surfaces Sculpt(const Script& statements);

private:
    struct Context {
        ShapeStyle Style;
        SurfaceKey Surface{"Mesh", "toon"};
    };

    Surfaces Sculpt(const Statement& statement, Context context);
    void Inherit(const Statement& statement, Context& context) const;
    void Fade(const Statement& statement, Mesh& mesh) const;
    void Bind(const Statement& statement, Mesh& mesh) const;
    void Mirror(Mesh& mesh) const;

    float _tolerance;
    std::span<const Bone> _bones;
    Palette _palette;
};

int FindBone(std::span<const Bone> bones, std::string_view name, const Statement& statement);
// The bone on the other side: "HandL" for "HandR". A bone in the middle is its own twin.
int FindTwin(std::span<const Bone> bones, int bone);

} // namespace Velk::Bake
