#include "engine/ui/CanvasSystem.h"

#include "engine/device/DrawCounts.h"
#include "engine/device/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Brush.h"
#include "engine/ui/draw/SketchRenderer.h"
#include "engine/ui/text/Glyphs.h"

#include <utility>

namespace Velk {
namespace {

// The screen is taken to stand still once in so many frames in a row no more than that share of it has changed: badges
// may pulse, a cut-scene may not play.
constexpr int StillFrames = 10;
constexpr float StillShare = 0.05f;

void DrawCanvas(Canvas& canvas, Brush& brush)
{
    const Brush::Scope scope(brush);
    brush.Transform(canvas.ToScreen());
    const Vec2 size = canvas.GetWidget().Size();
    if (!brush.IsCollapsed() && brush.Reaches({-size, size * 2.0f}))
        canvas.GetWidget().Draw(brush);
}

} // namespace

struct CanvasSystem::Output {
    PictureCache Pictures;
    Sketch Frame;
    Sketch LastFrame;
    int FramesStill = 0;
    int PagesCounted = 0;
    SketchRenderer Renderer;
};

CanvasSystem::CanvasSystem() = default;
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::ShowLabel(Label label) { Engine::Get<CanvasSystem>()._labels.push_back(std::move(label)); }

std::span<const CanvasSystem::Label> CanvasSystem::Labels() { return Engine::Get<CanvasSystem>()._labels; }

Widget* CanvasSystem::HitTest(Vec2 screenPoint)
{
    const std::vector<Canvas*>& canvases = Engine::Get<CanvasSystem>()._canvases;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->Space() != eCanvasSpace::Screen)
            continue;
        Widget& root = (*canvas)->GetWidget();
        root.LayOut();
        if (Widget* hit = root.HitTest(screenPoint))
            return hit;
    }
    return nullptr;
}

bool CanvasSystem::IsUncovered(Widget& widget)
{
    const Widget* hit = HitTest(widget.ScreenCenter());
    return hit && hit->GetNode().IsWithin(widget.GetNode());
}

void CanvasSystem::Add(Canvas& canvas)
{
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

void CanvasSystem::BeginFrame()
{
    _labels.clear();
    _router.RouteEvents();
}

void CanvasSystem::PrepareDraw()
{
    if (!_output)
        _output = std::make_unique<Output>();
    _output->Pictures.BeginFrame();
    std::swap(_output->Frame, _output->LastFrame);
    Sketch& frame = _output->Frame;
    frame.Clear();

    const Vec2 screen = Screen::GetViewport().Size;
    Brush brush(frame, _output->Pictures, screen, Screen::PixelsPerUnit());
    DrawWorldCanvases(brush);
    for (Canvas* canvas : _canvases)
        if (canvas->Space() == eCanvasSpace::Screen)
            DrawCanvas(*canvas, brush);
    DrawLabels(brush);
    frame.Finish();
    frame.MarkShown();
    WorldRenderer* world = Engine::Find<WorldRenderer>();
    const bool isWorldSeen = world && !frame.Uncovered({Vec2(0), screen}, 0).empty();
    if (world)
        world->SetScreenHidden(!isWorldSeen);
    // What the world's cameras draw under the canvases is not seen here; over it the picture cache's own rule stands.
    const bool isStill = isWorldSeen || frame.ChangedArea(_output->LastFrame) <= StillShare * screen.x * screen.y;
    _output->FramesStill = isStill ? _output->FramesStill + 1 : 0;
}

void CanvasSystem::Draw()
{
    _output->Renderer.Draw(_output->Frame, Screen::GetViewport());
    // A long frame is hardly seen while next to nothing on the screen moves.
    if (_output->FramesStill >= StillFrames)
        _output->Pictures.PrepareNextPage();
    const int opened = _output->Pictures.PagesOpened();
    Engine::Get<DrawCounts>().PagesOpened += opened - std::exchange(_output->PagesCounted, opened);
}

// The camera looks down on the world, so what is lower on the screen is nearer and is drawn later; a higher order
// comes later still.
void CanvasSystem::DrawWorldCanvases(Brush& brush) const
{
    std::multimap<std::pair<int, float>, Canvas*> fromTheTop;
    for (Canvas* canvas : _canvases)
        if (canvas->Space() == eCanvasSpace::World)
            fromTheTop.emplace(std::pair(canvas->Order(), canvas->ToScreen().Origin.y), canvas);
    for (const auto& [top, canvas] : fromTheTop)
        DrawCanvas(*canvas, brush);
}

void CanvasSystem::DrawLabels(Brush& brush) const
{
    for (const Label& label : _labels) {
        const TextLayout layout(label.Text, {}, {});
        const float indent = label.IsCentered ? (label.Area.Size().x - layout.Size().x * label.FontSize) / 2 : 0;
        DrawGlyphs(brush, layout, label.Area.Min + Vec2(indent, 0),
                   {.FontSize = label.FontSize, .Tint = label.Tint, .Outline = 2, .OutlineColor = Colors::Black});
    }
}

} // namespace Velk
