#pragma once

#include "engine/ui/Affine.h"
#include "engine/ui/draw/PictureCache.h"
#include "engine/ui/draw/Sketch.h"

namespace Velk {

// Draws into a sketch, in the space of the widget at hand: units from its top left corner, Y down. Clipping and
// stencils cut the shapes themselves, so they cost no draw calls and no pixels.
class Brush {
    struct State {
        Affine ToPixels;
        Rect Clip;
        float Opacity = 1;
        std::size_t StencilCount = 0;
        bool IsGrey = false;
        bool IsAdditive = false;
    };

public:
    // Undoes, when it ends, whatever was changed about the brush meanwhile.
    class Scope {
    public:
        explicit Scope(Brush& brush) : _brush(brush), _state(brush._state) {}
        ~Scope() { _brush._state = _state; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Brush& _brush;
        State _state;
    };

    Brush(Sketch& sketch, PictureCache& pictures, Vec2 screenPixels, float pixelsPerUnit);

    void Transform(const Affine& map) { _state.ToPixels = _state.ToPixels * map; }
    void Fade(float opacity) { _state.Opacity *= opacity; }
    void TurnGrey() { _state.IsGrey = true; }
    void TurnAdditive() { _state.IsAdditive = true; }
    void Clip(const Rect& rect);
    // Keeps drawing inside a convex outline, or outside it.
    void AddStencil(std::span<const Vec2> outline, bool isHole);

    // What the widget draws next hides everything under this part of it.
    void Cover(const Rect& rect);
    // The texture is about to be drawn over the rectangle. Says which of its texels can be seen, once the frame's
    // sketch is done.
    void Show(Texture& texture, const Rect& rect);

    bool IsCollapsed() const { return _state.ToPixels.IsCollapsed(); }
    bool Reaches(const Rect& rect) const { return !_state.ToPixels.BoundsOf(rect).Intersection(_state.Clip).IsEmpty(); }
    // Pixels to a unit for making pictures. It moves in steps, so that what is being scaled needs few of them.
    float Density() const;
    // On the nearest pixel corner, unless the brush is turned or scaled.
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& rect) const;

    template <class Make>
    const Picture& Cached(std::uint64_t key, Make make)
    {
        key += _state.IsGrey;
        const Picture* found = _pictures.Find(key);
        return found ? *found : Store(key, make());
    }

    // Grey turns the colours, as it does cached pictures.
    void Fill(const Rect& rect, Color top, Color bottom, Color tint);
    void DrawPicture(const Picture& picture, const Rect& rect, Color tint);
    // The part is in shares of the picture.
    void DrawPart(const Picture& picture, const Rect& part, const Rect& rect, Color tint);
    // Nine pieces: the part of the picture is stretched over `inner`, and what surrounds it over the rest of `outer`.
    void DrawSliced(const Picture& picture, const Rect& outer, const Rect& inner, const Rect& part, Color tint,
                    bool hasMiddle = true);

private:
    struct Corner {
        Vec2 Position;
        Vec2 Uv;
        Vec4 Tint;
    };
    using Polygon = std::vector<Corner>;

    // The points whose dot product with the normal is at least the offset.
    struct HalfPlane {
        Vec2 Normal;
        float Offset;
    };

    struct Stencil {
        std::vector<HalfPlane> Sides;
        bool IsHole;
    };

    struct Paint {
        Texture* Source;
        bool IsOpaque;
    };

    static Polygon Cut(std::span<const Corner> polygon, HalfPlane kept);

    const Picture& Store(std::uint64_t key, Bitmap bitmap);
    bool IsOnPixelGrid() const;
    bool IsUpright() const { return _state.ToPixels.X.y == 0 && _state.ToPixels.Y.x == 0 && _state.StencilCount == 0; }
    void AddCover(const Rect& pixels);
    bool IsLarge(const Rect& rect) const;
    Vec4 Premultiplied(Color color) const;
    void AddQuad(Paint paint, const Rect& rect, const Rect& uv, Vec4 top, Vec4 bottom);
    void AddStencilled(Paint paint, Polygon polygon, std::size_t stencilCount);
    void Emit(Paint paint, std::span<const Corner> polygon);

    Sketch& _sketch;
    PictureCache& _pictures;
    Rect _screen;
    float _pixelsPerUnit;
    State _state;
    std::vector<Stencil> _stencils;
};

} // namespace Velk
