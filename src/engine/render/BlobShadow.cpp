/*
 * Draws a flat, tinted quad under a node by adding it to the draw list's shadow batch when the
 * view can see it.
 */
#include "engine/render/DrawList.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

// A soft round shadow at its node's feet.
class BlobShadow final : public Visual {
public:
    void Collect(const View& view, DrawList& list) override
    {
        // Keeps the quad from sharing a plane with ground at the node's height, where the two
        // would flicker.
        constexpr float Clearance = 0.03f;
        const Vec3 center = GetNode().Position() + Axis::Up * Clearance;
        // The first column's length is the node's scale along its own X.
        const float radius = _radius * glm::length(GetNode().WorldMatrix()[0]);
        if (view.Sees(center, radius))
            list.Shadows.AddQuad(center, Axis::Right * radius, Axis::Forward * radius, _picture.Area,
                                 SpriteBatch::Ink(_color, 0));
    }

private:
    void Configure(Fields& fields) override
    {
        fields.Read("radius", _radius);
        fields.Read("color", _color);
        ParseField("puddle", _picture);
    }

    float _radius = 0.6f;
    Color _color{0.04f, 0.03f, 0.14f, 0.42f};
    SheetPicture _picture;
};
VELK_COMPONENT(BlobShadow);

} // namespace Velk
