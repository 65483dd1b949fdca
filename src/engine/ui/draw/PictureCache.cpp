#include "engine/ui/draw/PictureCache.h"

#include "engine/render/Texture.h"

#include <utility>

namespace Velk {
namespace {

constexpr int PageSize = 2048;
constexpr int LargestPackedSide = 500;
constexpr int ShelfStep = 8;
constexpr std::size_t MostPages = 4;
constexpr int IdleFramesKept = 600;
constexpr int StillFrames = 20;

// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap WithGutter(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y)
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.Width() - 1), std::clamp(y - 1, 0, bitmap.Height() - 1));
    return padded;
}

} // namespace

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

// Full pages are not tidied but dropped, one kept to be filled anew: what is still on screen comes back by itself.
void PictureCache::BeginFrame()
{
    ++_frame;
    const bool isFull = _pages.size() > MostPages;
    if (isFull || _frame % IdleFramesKept == 0)
        std::erase_if(_entries, [&](const auto& keyed) {
            return keyed.second.OwnTexture ? _frame - keyed.second.LastFrame > IdleFramesKept : isFull;
        });
    ++_framesWithoutAdding;
    if (isFull) {
        if (!_nextPage)
            _nextPage = std::move(_pages.back());
        _pages.clear();
        _shelves.clear();
    }
}

const Picture* PictureCache::Find(std::uint64_t key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    found->second.LastFrame = _frame;
    return &found->second.Region;
}

const Picture& PictureCache::Add(std::uint64_t key, Bitmap bitmap)
{
    _framesWithoutAdding = 0;
    Entry& entry = _entries[key];
    Picture& picture = entry.Region;
    entry.LastFrame = _frame;
    picture.Size = {bitmap.Width(), bitmap.Height()};
    if (std::max(picture.Size.x, picture.Size.y) > LargestPackedSide) {
        // Rounding may leave the edge of a drawing not quite covered.
        const auto clear = std::ranges::count_if(bitmap.Pixels(), [](Pixel pixel) { return pixel.A < 250; });
        picture.IsOpaque = clear <= picture.Size.x + picture.Size.y;
        entry.OwnTexture = std::make_unique<Texture>(std::move(bitmap));
        picture.Source = entry.OwnTexture.get();
        return picture;
    }
    const IVec2 corner = Reserve(picture.Size + 2);
    picture.Source = _pages.back().get();
    picture.Source->Update(corner.x, corner.y, WithGutter(bitmap));
    picture.Uv = Rect::FromSize(Vec2(corner + 1) / float{PageSize}, Vec2(picture.Size) / float{PageSize});
    return picture;
}

void PictureCache::PrepareNextPage()
{
    // A page takes long to open, longer than a frame's budget on a slow device, so it is opened only once the last one
    // is half full: a cut-scene that has just taken the spare page runs on without opening another in its pauses.
    const int used = _shelves.empty() ? PageSize : _shelves.back().Next.y + _shelves.back().Height;
    if (_nextPage || _framesWithoutAdding < StillFrames || used < PageSize / 2)
        return;
    _nextPage = std::make_unique<Texture>(PageSize, PageSize);
    _nextPage->Bind();
}

IVec2 PictureCache::Reserve(IVec2 size)
{
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        const bool isSnug = candidate.Height >= height && candidate.Height * 3 <= height * 4;
        return isSnug && candidate.Next.x + size.x <= PageSize;
    });
    if (shelf == _shelves.end()) {
        int top = _shelves.empty() ? PageSize : _shelves.back().Next.y + _shelves.back().Height;
        // A piece that grows asks for a taller shelf every few frames; rather than open a page for it, it takes the
        // room left on a taller shelf.
        if (top + height > PageSize)
            shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
                return candidate.Height >= height && candidate.Next.x + size.x <= PageSize;
            });
        if (shelf != _shelves.end())
            return std::exchange(shelf->Next, shelf->Next + IVec2(size.x, 0));
        if (top + height > PageSize) {
            _pages.push_back(_nextPage ? std::move(_nextPage) : std::make_unique<Texture>(PageSize, PageSize));
            _shelves.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->Next, shelf->Next + IVec2(size.x, 0));
}

} // namespace Velk
