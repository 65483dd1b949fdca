/*
 * Draws the frame's cameras: first those that fill textures, then those of the screen. Each is
 * drawn as a stack of itself and its overlays, and for each layer of the stack the visuals are
 * arranged and collected into one shared draw list, which the painter turns into device calls. A
 * grayscale camera takes a detour through a scratch texture. Cameras and visuals are held by
 * address, so they must be removed before they are destroyed.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/device/Screen.h"
#include "engine/navigation/FogOfWar.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Visual.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

// Each cell takes the average of its neighbourhood, which hides the steps of the grid.
Bitmap SoftShade(const FogGrid& grid, Color shade)
{
    constexpr int Neighbours = 9;
    std::array<Pixel, FogOfWar::Unseen + 1> palette;
    for (std::size_t value = 0; value < palette.size(); ++value) {
        // Runs from white, which leaves the ground as it is, to the shade. With a shade opacity of
        // 0.8, a value of half Unseen goes 0.4 of the way.
        const float darkness = shade.A * static_cast<float>(value) / FogOfWar::Unseen;
        palette[value] = Pixel::From(Lerp(Colors::White, shade.WithAlpha(1), darkness).ToVec4());
    }

    const int cells = grid.Cells;
    // The outermost cells lack some neighbours, so they keep the entry for Unseen.
    Bitmap picture(cells, cells, palette.back());
    for (int y = 1; y < cells - 1; ++y) {
        const auto column = [values = &grid.Values[y * cells], cells](int x) {
            return values[x - cells] + values[x] + values[x + cells];
        };
        for (int x = 1; x < cells - 1; ++x)
            picture.At(x, y) = palette[(column(x - 1) + column(x) + column(x + 1)) / Neighbours];
    }
    return picture;
}

} // namespace

WorldRenderer::WorldRenderer() = default;

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Add(Camera& camera)
{
    // Keeps the list sorted; a camera of equal order goes behind those already there.
    _cameras.insert(std::ranges::upper_bound(_cameras, camera._order, {}, &Camera::_order), &camera);
}

const DrawList& WorldRenderer::Gather(const Camera& camera, const View& view)
{
    // A copy, since arranging may switch visuals off.
    for (Visual* visual : std::vector(_visuals))
        visual->Arrange(view);

    _list.Clear();
    // Reads the live list, so a visual that arranging switched off is left out. The layers matter
    // only here, not to arranging.
    for (Visual* visual : _visuals)
        if (camera.Layers().Contains(visual->GetNode().Layer()))
            visual->Collect(view, _list);
    _list.Sort();
    // The next call overwrites this list.
    return _list;
}

void WorldRenderer::Draw()
{
    // Waits until drawing, since the painter's programs need the graphics context.
    if (!_painter)
        _painter = std::make_unique<Gl::Painter>();

    // Textures come first, so that the screen can show this frame's pictures.
    for (const Camera* camera : _cameras)
        if (camera->_target)
            for (const Rect& part : camera->_target->TakeShown())
                DrawCamera(*camera, part);

    // The flag holds for one draw, and cameras with a target have drawn regardless of it.
    if (std::exchange(_isScreenHidden, false))
        return;
    for (const Camera* camera : _cameras)
        if (!camera->_target && !camera->_isOverlay)
            DrawCamera(*camera);
}

void WorldRenderer::DrawCamera(const Camera& camera, std::optional<Rect> part)
{
    RenderTexture* const target = camera._target.get();
    RenderTexture* colored = nullptr;
    if (camera._isGrayscale) {
        // Has the target's size, so that `part` means the same area in both.
        colored = &Scratch(target ? IVec2(target->Width(), target->Height()) : Screen::GetViewport().Size);
        colored->DrawInto([&] { DrawStack(camera, true); }, part);
    }

    const auto draw = [&] { colored ? _painter->DrawGrayscale(*colored, target) : DrawStack(camera, target); };
    target ? target->DrawInto(draw, part) : draw();
}

void WorldRenderer::DrawStack(const Camera& base, bool isToTexture)
{
    const Gl::Shroud shroud = base._isMain ? FogOfWarShroud() : Gl::Shroud();
    const auto draw = [&](const Camera& camera, std::optional<Color> background) {
        // Overlays take the base's aspect, since they share its picture.
        const View view = camera.ViewWithAspect(base.Aspect());
        _painter->Clear(background);
        _painter->Draw(Gather(camera, view), {
                                                 .Sight = view,
                                                 .Lights = Engine::Get<Lighting>(),
                                                 .SpriteSheet = Engine::Get<SpriteSheet>().GetTexture(),
                                                 .FogOfWar = shroud,
                                                 .Time = static_cast<float>(Engine::Time()),
                                                 .DrawsSky = camera._showsSky,
                                                 .IsToTexture = isToTexture,
                                             });
    };

    // The screen was cleared when the frame began.
    const bool needsClearing = isToTexture || base._background.A > 0;
    draw(base, needsClearing ? std::optional(base._background) : std::nullopt);
    // Overlays clear only the depth, which puts them over the picture below whatever their
    // distance.
    for (const Ref<Camera>& overlay : base._overlays)
        if (overlay && overlay->IsWorking())
            draw(*overlay, std::nullopt);
}

RenderTexture& WorldRenderer::Scratch(IVec2 size)
{
    // Grayscale cameras of different sizes make it anew whenever they take turns.
    if (!_scratch || IVec2(_scratch->Width(), _scratch->Height()) != size)
        _scratch = std::make_unique<RenderTexture>(size.x, size.y);
    return *_scratch;
}

Gl::Shroud WorldRenderer::FogOfWarShroud()
{
    FogOfWar* fog = FogOfWar::Current();
    if (!fog)
        return {};
    const FogGrid& grid = fog->Grid();
    if (!_shroud)
        _shroud = std::make_unique<Texture>(grid.Cells, grid.Cells);
    _shroud->Replace(SoftShade(grid, fog->Shade()));
    // For example, 64 cells of 0.5 cover a square of 32 units from the origin.
    return {_shroud.get(), Rect::FromSize(grid.Origin, Vec2(grid.CellSize * static_cast<float>(grid.Cells)))};
}

} // namespace Velk
