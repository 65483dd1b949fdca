#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"

#include <vector>

namespace Velk {

struct TextureOptions {
    bool Smooth = true;
    bool Mipmaps = false;
    bool Repeat = false;
};

// A picture for the graphics device. It reaches the device when it is first bound, so it can be made and changed
// without one. Shaders see colours multiplied by their opacity, with (0, 0) at the top left.
class Texture {
public:
    // An XML file describes a render texture: <RenderTexture width="512" height="768" samples="4"/>.
    static constexpr std::array Extensions{".png", ".svg", ".xml"};
    static Result<std::shared_ptr<Texture>> Load(const ResourceFile& file);

    explicit Texture(Bitmap pixels, TextureOptions options = {});
    // Starts out transparent.
    Texture(int width, int height, TextureOptions options = {});
    virtual ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Overwrites the part whose top left corner is (x, y), which must lie inside the texture.
    void Update(int x, int y, Bitmap patch);
    // Takes another picture, of any size.
    void Replace(Bitmap pixels);

    // Whoever shows a texture says so in every frame, before cameras draw, with the texels that can be seen. Only
    // render textures care.
    virtual void MarkShown(const Rect& /*texels*/) {}
    // Needs the graphics context.
    void Bind(int unit = 0);

protected:
    unsigned Handle() const { return _handle; }

private:
    struct Patch {
        int X;
        int Y;
        Bitmap Pixels;
    };

    void Allocate();
    void ClearToTransparent();

    int _width;
    int _height;
    TextureOptions _options;
    std::vector<Patch> _pending;
    unsigned _handle = 0;
    bool _isAllocated = false;
};

} // namespace Velk
