#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Velk {

class RenderTexture;

// Draws the layers it sees, looking along its node's forward axis, to the screen or into a render texture.
class Camera final : public Component {
public:
    // The working camera marked main="true", or null.
    static Camera* Main();

    // In degrees, from the bottom edge to the top.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    void SetGrayscale(bool isGrayscale) { _isGrayscale = isGrayscale; }

    // From now on the other camera draws only after this one, over its picture.
    void AddOverlay(Camera& overlay);

    // x and y run from 0 to 1 between the left and right and the bottom and top edges; z is the distance ahead. A point
    // behind the camera has a negative z and comes out beyond the edge on whose side it lies.
    Vec3 WorldToViewport(Vec3 point) const;
    // In the units of Screen; nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;

    View GetView() const { return ViewWithAspect(Aspect()); }

private:
    friend class WorldRenderer;

    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float Aspect() const;
    View ViewWithAspect(float aspect) const;

    float _fieldOfView = 30;
    float _near = 0.5f;
    float _far = 200;
    LayerMask _layers = LayerMask::All();
    Color _background = Colors::Clear;
    bool _showsSky = false;
    bool _isMain = false;
    bool _isOverlay = false;
    bool _isGrayscale = false;
    int _order = 0;
    std::shared_ptr<RenderTexture> _target;
    std::vector<Ref<Camera>> _overlays;
};

} // namespace Velk
