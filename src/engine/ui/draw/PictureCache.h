#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Velk {

class Texture;

// A part of a texture.
struct Picture {
    Texture* Source = nullptr;
    IVec2 Size{0};
    Rect Uv{Vec2(0), Vec2(1)};
    bool IsOpaque = false;
};

// Names a picture by everything that it is made from.
template <class... Parts>
std::uint64_t PictureKey(const Parts&... parts)
{
    std::uint64_t key = 0;
    const auto mix = [&key](std::uint64_t hash) {
        key = (key ^ hash) * 0x9e3779b97f4a7c15 + 1;
        key ^= key >> 29;
    };
    (mix(std::hash<Parts>{}(parts)), ...);
    return key;
}

// Glyphs, sprites and panels share a few large pages, so that a screen takes few draw calls. A picture too large for
// that has a texture of its own while it is in use. Pictures stay valid until the next frame begins.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    void BeginFrame();
    const Picture* Find(std::uint64_t key);
    const Picture& Add(std::uint64_t key, Bitmap bitmap);
    // Readies the next page, so that the frame in which the last one fills up costs no more than its pictures. Opening
    // a page takes longer than a frame, so the caller asks only while the screen stands still. Needs the graphics
    // context.
    void PrepareNextPage();
    // Pages made so far, the spare among them.
    int PagesOpened() const { return _pagesOpened; }

private:
    struct Entry {
        Picture Region;
        std::unique_ptr<Texture> OwnTexture;
        int LastFrame = 0;
    };

    // The lowest free row of a stretch of columns of the last page. Together they cover its width, left to right.
    struct Ledge {
        int X;
        int Y;
        int Width;
    };

    IVec2 Reserve(IVec2 size);
    std::optional<IVec2> FindPlace(IVec2 size) const;
    void Raise(IVec2 corner, IVec2 size);
    // The share of the last page lying under its ledges, where nothing more can go.
    float UsedShare() const;

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::unique_ptr<Texture> _nextPage;
    int _framesWithoutAdding = 0;
    int _pagesOpened = 0;
    std::vector<Ledge> _skyline;
    int _frame = 0;
};

} // namespace Velk
