/*
 * Sets up a camera from its fields, keeps it listed with the WorldRenderer while it is enabled,
 * and turns world points into viewport and screen places. GetView works out placement and lens
 * afresh on each call, so a moved node or resized target shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

VELK_COMPONENT(Camera);

Camera* Camera::Main()
{
    const std::span cameras = Engine::Get<WorldRenderer>().Cameras();
    const auto found = std::ranges::find_if(cameras, &Camera::_isMain);
    return found == cameras.end() ? nullptr : *found;
}

void Camera::Configure(Fields& fields)
{
    fields.Read("fov", _fieldOfView);
    fields.Read("near", _near);
    fields.Read("far", _far);
    fields.Read("layers", _layers);
    fields.Read("background", _background);
    fields.Read("sky", _showsSky);
    fields.Read("main", _isMain);
    fields.Read("grayscale", _isGrayscale);
    fields.Read("order", _order);
    if (const auto path = fields.Find<std::string>("renderTo")) {
        _target = std::dynamic_pointer_cast<RenderTexture>(Resources::Load<Texture>(*path));
        if (!_target)
            fields.Fail(fmt::format("\"{}\" is not a render texture", *path));
    }
}

void Camera::OnEnable() { Engine::Get<WorldRenderer>().Add(*this); }

void Camera::OnDisable() { Engine::Get<WorldRenderer>().Remove(*this); }

void Camera::AddOverlay(Camera& overlay)
{
    // The flag lets a camera become an overlay only once; a second call, even on another camera,
    // adds nothing.
    if (!std::exchange(overlay._isOverlay, true))
        _overlays.emplace_back(&overlay);
}

float Camera::Aspect() const
{
    const Vec2 size = _target ? Vec2(_target->Width(), _target->Height()) : Screen::Size();
    return size.x / size.y;
}

View Camera::ViewWithAspect(float aspect) const
{
    // Leaves out the node's scale, which would distort the view.
    const Mat4 placement = glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
    return {placement, glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    constexpr float SmallestDepth = 1e-3f;
    const Vec4 clip = GetView().ViewProjection() * Vec4(point, 1);
    // clip.w is the distance ahead. Clamping it keeps the signs of x and y for a point behind, and
    // dividing by so little throws it far out: 0.5 becomes 500.
    Vec2 place = Vec2(clip) / std::max(clip.w, SmallestDepth);
    // A point almost straight behind would still land near the middle, so it goes below the bottom
    // edge, to (0.5, -0.5).
    if (clip.w < SmallestDepth && glm::length(place) < 2)
        place = {0, -2};
    return {place * 0.5f + 0.5f, clip.w};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const
{
    const Vec3 place = WorldToViewport(point);
    // Viewport y runs up, screen y down.
    return place.z > 0 ? std::optional(Vec2(place.x, 1 - place.y) * Screen::Size()) : std::nullopt;
}

} // namespace Velk
