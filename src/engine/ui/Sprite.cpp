/*
 * Loads pictures as undecoded file bytes plus a size, and makes pixels when a brush asks for them.
 * PictureFor picks a pixel size and lets the brush cache the result. On a miss, Rasterize draws an
 * SVG straight at that size, while a PNG is decoded through a store shared by all sprites and then
 * shrunk. The store is guarded by a mutex and knows sprites by address, so each sprite removes
 * itself on destruction.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/Fields.h"
#include "engine/scene/XmlFile.h"
#include "engine/ui/draw/Brush.h"
#include "engine/ui/draw/Resample.h"

#include <list>
#include <mutex>

namespace Velk {
namespace {

constexpr float LargestSide = 2560;
// In bytes, so 32 MiB of pixels.
constexpr std::size_t DecodedBudget = 32 << 20;

// A picture that grows or shrinks on screen is drawn anew at each step of its size. Its file is decoded once for all
// of them: the pixels of the sprites drawn last are kept, within a budget, the least recently drawn given up first.
class DecodedPictures {
public:
    static DecodedPictures& Get()
    {
        static DecodedPictures pictures;
        return pictures;
    }

    template <class Decode>
    std::shared_ptr<const Bitmap> Find(const Sprite* sprite, const Decode& decode)
    {
        {
            // The lock is held for the search but not for the decoding below, so a slow decode
            // does not hold up other lookups.
            const std::scoped_lock lock(_mutex);
            const auto found = std::ranges::find(_recent, sprite, &Kept::Owner);
            if (found != _recent.end()) {
                // Splicing moves the list node itself to the front, so found stays valid for the
                // next line.
                _recent.splice(_recent.begin(), _recent, found);
                return found->Pixels;
            }
        }
        auto pixels = std::make_shared<const Bitmap>(decode());
        const std::size_t bytes = pixels->Pixels().size_bytes();
        const std::scoped_lock lock(_mutex);
        // A picture larger than the whole budget is returned but not kept, as it would push out
        // everything, itself included. One that fits sits at the front, so the loop stops before
        // reaching it.
        if (bytes <= DecodedBudget) {
            _recent.push_front({sprite, pixels, bytes});
            _bytes += bytes;
            while (_bytes > DecodedBudget) {
                _bytes -= _recent.back().Bytes;
                _recent.pop_back();
            }
        }
        return pixels;
    }

    // Without this, a new sprite allocated at the same address would be given the old one's
    // pixels. Callers still holding those pixels keep them alive through their shared pointer.
    void Forget(const Sprite* sprite)
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = std::ranges::find(_recent, sprite, &Kept::Owner); found != _recent.end()) {
            _bytes -= found->Bytes;
            _recent.erase(found);
        }
    }

private:
    struct Kept {
        const Sprite* Owner;
        std::shared_ptr<const Bitmap> Pixels;
        std::size_t Bytes;
    };

    std::mutex _mutex;
    std::list<Kept> _recent;
    std::size_t _bytes = 0;
};

std::optional<Vec2> SizeOfPng(std::string_view bytes)
{
    constexpr std::size_t WidthAt = 16, HeightAt = 20, HeaderSize = 24;
    if (bytes.size() < HeaderSize || bytes.substr(1, 3) != "PNG")
        return std::nullopt;
    // Reads four bytes, highest first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. The bytes are taken
    // as unsigned, so that those above 127 do not count as negative.
    const auto number = [bytes](std::size_t at) {
        float value = 0;
        for (const unsigned char byte : bytes.substr(at, 4))
            value = value * 256 + static_cast<float>(byte);
        return value;
    };
    return Vec2(number(WidthAt), number(HeightAt));
}

std::optional<Vec2> SizeOfSvg(std::string_view text, const std::string& name)
{
    const auto xml = XmlFile::Parse(text, name);
    if (!xml)
        return std::nullopt;
    const Element& root = (*xml)->Root;
    // Both sides must parse; otherwise the last two numbers of the viewBox serve, so a box of 0,
    // 0, 64, 32 gives 64 by 32.
    if (Vec2 size; ParseField(root.ValueOf("width"), size.x) && ParseField(root.ValueOf("height"), size.y))
        return size;
    if (Vec4 box; ParseField(root.ValueOf("viewBox"), box))
        return Vec2(box.z, box.w);
    return std::nullopt;
}

} // namespace

Result<std::shared_ptr<Sprite>> Sprite::Load(const ResourceFile& file)
{
    Result<std::string> bytes = ReadFile(file.File);
    if (!bytes)
        return bytes.Error();
    const bool isVector = file.File.extension() == ".svg";
    const std::optional<Vec2> size = isVector ? SizeOfSvg(*bytes, file.Name) : SizeOfPng(*bytes);
    if (!size || size->x <= 0 || size->y <= 0)
        return Fail("{} is not a picture with a size", file.File.string());
    return std::make_shared<Sprite>(file.Name, std::move(*bytes), *size, isVector);
}

Sprite::Sprite(std::string path, std::string bytes, Vec2 size, bool isVector)
    : _path(std::move(path)), _bytes(std::move(bytes)), _size(size), _isVector(isVector)
{}

Sprite::~Sprite() { DecodedPictures::Get().Forget(this); }

const Picture& Sprite::PictureFor(Brush& brush, Vec2 size) const
{
    const Vec2 wanted = size * brush.Density() / _size;
    // A PNG is never enlarged beyond its own pixels, while an SVG may grow until its longer side
    // is 2560: one of 500 by 250 has a limit of 5.12.
    const float limit = _isVector ? LargestSide / std::max(_size.x, _size.y) : 1;
    // One scale, the larger of the two, serves both sides and so keeps the proportions. A 200 by
    // 100 PNG drawn at 50 by 25 with density 2 has scale 0.5 and becomes 100 by 50. The lower
    // bound of 1 keeps a very thin picture from rounding to no pixels.
    const IVec2 pixels = glm::max(glm::round(_size * std::min(std::max(wanted.x, wanted.y), limit)), 1.0f);
    return brush.Cached(PictureKey(_path, pixels.x, pixels.y), [&] { return Rasterize(pixels); });
}

Bitmap Sprite::Rasterize(IVec2 pixels) const
{
    if (_isVector) {
        Result<Bitmap> bitmap = Bitmap::DecodeSvg(_bytes, pixels.x, pixels.y);
        if (!bitmap)
            Fatal("{}: {}", _path, bitmap.Reason());
        return std::move(*bitmap);
    }
    const std::shared_ptr<const Bitmap> bitmap = Decoded();
    if (bitmap->Width() == pixels.x)
        return *bitmap;
    return Shrink(*bitmap, Vec2(pixels) / _size, Vec2(0), pixels);
}

void Sprite::Prepare() const
{
    // The pixels go to the shared store, where later decodes may push them out again before the
    // first drawing.
    if (!_isVector)
        Decoded();
}

std::shared_ptr<const Bitmap> Sprite::Decoded() const
{
    return DecodedPictures::Get().Find(this, [&] {
        // Load read no more than the size from a PNG's header, so damaged pixel data first shows
        // here.
        Result<Bitmap> bitmap = Bitmap::Decode(_bytes);
        if (!bitmap)
            Fatal("{}: {}", _path, bitmap.Reason());
        return std::move(*bitmap);
    });
}

bool ParseField(std::string_view text, SpritePtr& sprite)
{
    sprite = Resources::Load<Sprite>(fmt::format("Sprites/{}", text));
    if (!sprite)
        sprite = Resources::Load<Sprite>(text);
    if (!sprite && !text.empty())
        Log::Warning("There is no sprite \"{}\"", text);
    // True even when nothing was found: the field then counts as read and holds null.
    return true;
}

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::Load(const ResourceFile& file)
{
    const auto xml = XmlFile::Load(file);
    if (!xml)
        return xml.Error();
    return std::make_shared<SpriteAtlas>(Fields((*xml)->Root).Require<std::string>("folder"));
}

SpritePtr SpriteAtlas::Find(std::string_view name) const
{
    return Resources::Load<Sprite>(fmt::format("{}/{}", _folder, name));
}

} // namespace Velk
