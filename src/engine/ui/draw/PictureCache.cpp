#include "engine/ui/draw/PictureCache.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Velk {
namespace {

constexpr int PageSize = 2048;
constexpr int LargestPackedSide = 500;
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
        _skyline.clear();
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
    // Only once the last page is half full and no picture has come for a while, so that memory is not held long for
    // nothing.
    if (_nextPage || _framesWithoutAdding < StillFrames || UsedShare() < 0.5f)
        return;
    _nextPage = std::make_unique<Texture>(PageSize, PageSize);
    ++_pagesOpened;
    _nextPage->Bind();
}

IVec2 PictureCache::Reserve(IVec2 size)
{
    std::optional<IVec2> corner = FindPlace(size);
    if (!corner) {
        if (!_nextPage) {
            _nextPage = std::make_unique<Texture>(PageSize, PageSize);
            ++_pagesOpened;
        }
        _pages.push_back(std::move(_nextPage));
        _skyline = {{0, 0, PageSize}};
        corner = FindPlace(size);
    }
    Raise(*corner, size);
    return *corner;
}

// Of the places where the picture's left side stands at a ledge's left end, the one nearest the top of the page, and of
// those the leftmost. Pictures of every size, and a piece that grows a little every few frames, so fill the page from
// the top down without leaving whole rows of room beside them.
std::optional<IVec2> PictureCache::FindPlace(IVec2 size) const
{
    std::optional<IVec2> best;
    for (auto ledge = _skyline.begin(); ledge != _skyline.end() && ledge->X + size.x <= PageSize; ++ledge) {
        int top = 0;
        for (auto under = ledge; under != _skyline.end() && under->X < ledge->X + size.x; ++under)
            top = std::max(top, under->Y);
        if (top + size.y <= PageSize && (!best || top < best->y))
            best = IVec2(ledge->X, top);
    }
    return best;
}

void PictureCache::Raise(IVec2 corner, IVec2 size)
{
    const int left = corner.x, right = corner.x + size.x;
    std::vector<Ledge> raised;
    const auto append = [&raised](Ledge ledge) {
        if (ledge.Width <= 0)
            return;
        if (!raised.empty() && raised.back().Y == ledge.Y)
            raised.back().Width += ledge.Width;
        else
            raised.push_back(ledge);
    };
    for (const Ledge& ledge : _skyline)
        append({ledge.X, ledge.Y, std::min(ledge.X + ledge.Width, left) - ledge.X});
    append({left, corner.y + size.y, size.x});
    for (const Ledge& ledge : _skyline) {
        const int from = std::max(ledge.X, right);
        append({from, ledge.Y, ledge.X + ledge.Width - from});
    }
    _skyline = std::move(raised);
}

float PictureCache::UsedShare() const
{
    if (_skyline.empty())
        return 1;
    long under = 0;
    for (const Ledge& ledge : _skyline)
        under += long{ledge.Y} * ledge.Width;
    return static_cast<float>(under) / (float{PageSize} * PageSize);
}

} // namespace Velk
