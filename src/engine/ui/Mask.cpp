/*
 * Builds a rounded rectangle as a polygon and hands it to the brush as a stencil or a hole.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Brush.h"

namespace Velk {

VELK_COMPONENT(Mask);

void Mask::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("radius", _radius);
    fields.Read("hole", _isHole);
}

void Mask::Apply(Brush& brush) const
{
    const Rect rect = GetWidget().ContentRect();
    const float radius = std::min({_radius, rect.Width() / 2, rect.Height() / 2});
    // Larger corners get more segments: a radius of 25 gives 5 a corner, hence 6 points each and
    // 24 in all. A radius of 0 still takes one step, which repeats the corner point.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius)), 1, 12);
    const Rect centers{rect.Min + radius, rect.Max - radius};
    const std::array<Vec2, 4> corners{
        {centers.Max, {centers.Min.x, centers.Max.y}, centers.Min, {centers.Max.x, centers.Min.y}}};

    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                glm::half_pi<float>() * static_cast<float>(corner * steps + step) / static_cast<float>(steps);
            outline.push_back(corners[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    brush.AddStencil(outline, _isHole);
}

} // namespace Velk
