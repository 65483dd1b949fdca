#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/System.h"

namespace Velk {

class Camera;
class RenderTexture;
class Texture;
class Visual;

namespace Gl {
class Painter;
struct Shroud;
} // namespace Gl

// Lets each camera draw the visuals it sees. It does nothing in a frame that is not drawn.
class WorldRenderer final : public System {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    void Add(Camera& camera);
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    std::span<Camera* const> Cameras() const { return _cameras; }
    void Add(Visual& visual) { _visuals.push_back(&visual); }
    void Remove(Visual& visual) { std::erase(_visuals, &visual); }

    // What a camera would draw now. Needs no graphics device.
    const DrawList& Gather(const Camera& camera, const View& view);

    // Whether what the screen's cameras draw this time is hidden, so that they need not.
    void SetScreenHidden(bool isHidden) { _isScreenHidden = isHidden; }

    eSystemOrder Order() const override { return eSystemOrder::World; }
    void Draw() override;

private:
    void DrawCamera(const Camera& camera, std::optional<Rect> part = std::nullopt);
    void DrawStack(const Camera& base, bool isToTexture);
    RenderTexture& Scratch(IVec2 size);
    Gl::Shroud FogOfWarShroud();

    std::vector<Camera*> _cameras;
    std::vector<Visual*> _visuals;
    DrawList _list;
    std::unique_ptr<Gl::Painter> _painter;
    std::unique_ptr<RenderTexture> _scratch;
    std::unique_ptr<Texture> _shroud;
    bool _isScreenHidden = false;
};

} // namespace Velk
