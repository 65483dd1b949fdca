/*
 * Records where a node has been and draws that path as a textured strip of rungs. Each late frame
 * drops expired marks and adds the present position if it has changed, and drawing then spans the
 * strip from the newest mark to the oldest. Disabling forgets the path.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Ramp.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Visual.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <deque>

namespace Velk {

// A ribbon, turned to the camera, along the way that its node has just come. It fades out towards its tail.
class Trail final : public Visual {
public:
    void Collect(const View& view, DrawList& list) override
    {
        if (_marks.size() < 2 ||
            !view.Sees(_marks.front().Position, glm::distance(_marks.front().Position, _marks.back().Position) + 1))
            return;
        const auto& [min, max] = _picture.Area;
        const double now = Engine::Time();
        const double span = std::max(now - _marks.back().Time, Engine::TimeTolerance);
        for (std::size_t index = 0; index < _marks.size(); ++index) {
            // Runs from the older neighbour to the newer one. At either end the mark stands in for
            // the neighbour it lacks, so index 0 uses marks 0 and 1.
            const Vec3 along = _marks[std::max<std::size_t>(index, 1) - 1].Position -
                               _marks[std::min(index + 1, _marks.size() - 1)].Position;
            // 0 is now and 1 the oldest mark: marks 0.05 and 0.1 seconds old get the ages 0.5 and
            // 1.
            const auto age = static_cast<float>((now - _marks[index].Time) / span);
            const Vec3 side = Normalized(glm::cross(along, view.Forward())) * (_width.At(age) / 2);
            const Color color = _color.At(age);
            // Opacity falls with the square of the age, so at age 0.5 there is 75% left and at the
            // tail nothing.
            const Pixel ink = SpriteBatch::Ink(color.WithAlpha(color.A * (1 - age * age)), _glow);
            const float v = Lerp(min.y, max.y, age);
            list.Effects.AddRung({_marks[index].Position - side, {min.x, v}, ink},
                                 {_marks[index].Position + side, {max.x, v}, ink}, index == 0);
        }
    }

private:
    struct Mark {
        Vec3 Position;
        double Time;
    };

    void Configure(Fields& fields) override
    {
        _picture = fields.Require<SheetPicture>("picture");
        fields.Read("time", _seconds);
        fields.Read("width", _width);
        fields.Read("color", _color);
        fields.Read("glow", _glow);
    }

    void OnDisable() override
    {
        Visual::OnDisable();
        // Otherwise a node enabled again elsewhere could draw a ribbon from its old place.
        _marks.clear();
    }

    void OnLateFrame() override
    {
        const double now = Engine::Time();
        while (!_marks.empty() && now - _marks.back().Time > _seconds)
            _marks.pop_back();
        const Vec3 position = GetNode().Position();
        // A node at rest adds nothing, so its ribbon shrinks away as the marks expire.
        if (_marks.empty() || _marks.front().Position != position)
            _marks.push_front({position, now});
    }

    SheetPicture _picture;
    float _seconds = 0.15f;
    Ramp<float> _width{0.3f, 0};
    Ramp<Color> _color{Colors::White};
    float _glow = 0.3f;
    std::deque<Mark> _marks; // the newest first
};
VELK_COMPONENT(Trail);

} // namespace Velk
