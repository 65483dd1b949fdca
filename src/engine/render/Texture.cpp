/*
 * Holds a picture for the device and puts off all device work until it is bound. Update and
 * Replace only queue patches. Bind creates the handle, allocates cleared storage if needed,
 * uploads the queue in order and then renews the mipmaps. Load chooses between an ordinary picture
 * and a render texture by the file's extension.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/XmlFile.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>

namespace Velk {
namespace {

void Premultiply(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.Pixels()) {
        const auto scaled = [&](std::uint8_t channel) {
            // Adding 127 rounds to the nearest value: 3 at an alpha of 128 gives 511 / 255 = 2,
            // where plain division would give 1.
            return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255);
        };
        pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
}

Result<std::shared_ptr<Texture>> LoadRenderTexture(const ResourceFile& file)
{
    const auto xml = XmlFile::Load(file);
    if (!xml)
        return xml.Error();
    const Fields fields((*xml)->Root);
    const int width = fields.Require<int>("width");
    const int height = fields.Require<int>("height");
    const int samples = fields.Get("samples", 1);
    fields.RequireAllRead();
    return std::make_shared<RenderTexture>(width, height, samples);
}

} // namespace

Result<std::shared_ptr<Texture>> Texture::Load(const ResourceFile& file)
{
    if (file.File.extension() == ".xml")
        return LoadRenderTexture(file);
    Result<Bitmap> picture = Bitmap::Read(file.File);
    if (!picture)
        return picture.Error();
    return std::make_shared<Texture>(*std::move(picture), TextureOptions{.Mipmaps = true, .Repeat = true});
}

Texture::Texture(Bitmap pixels, TextureOptions options) : Texture(pixels.Width(), pixels.Height(), options)
{
    // The size was read before the pixels are moved away here.
    Update(0, 0, std::move(pixels));
}

Texture::Texture(int width, int height, TextureOptions options) : _width(width), _height(height), _options(options) {}

Texture::~Texture()
{
    // A texture that was never bound has no handle, so destroying it needs no graphics context.
    if (_handle != 0) {
        glDeleteTextures(1, &_handle);
    }
}

void Texture::Update(int x, int y, Bitmap patch)
{
    // Without a device nothing is ever uploaded, so patches that the new one hides must not pile up.
    std::erase_if(_pending, [&](const Patch& old) {
        // Drops patches with the same corner that are no larger: 64 by 64 at (0, 0) goes when 128
        // by 128 arrives there. Others stay queued, and as uploads keep their order, the newer
        // patch still ends up on top.
        return old.X == x && old.Y == y && old.Pixels.Width() <= patch.Width() && old.Pixels.Height() <= patch.Height();
    });
    _pending.push_back({x, y, std::move(patch)});
}

void Texture::Replace(Bitmap pixels)
{
    // Compares with the old size, so it must come before the new one is stored. A different size
    // makes the next Bind allocate again under the same handle.
    _isAllocated = _isAllocated && pixels.Width() == _width && pixels.Height() == _height;
    _width = pixels.Width();
    _height = pixels.Height();
    _pending.clear();
    Update(0, 0, std::move(pixels));
}

void Texture::Bind(int unit)
{
    if (_handle == 0) {
        glGenTextures(1, &_handle);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (_isAllocated && _pending.empty()) {
        return;
    }

    // Storage must exist before patches can be written into it. This also serves a blank texture,
    // which has no patches at all.
    if (!_isAllocated) {
        Allocate();
    }
    for (auto& [x, y, pixels] : std::exchange(_pending, {})) {
        // Queued pixels keep their plain colours until now. Multiplying before the mipmaps are
        // made keeps the colours of transparent texels from bleeding into the smaller levels.
        Premultiply(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Pixels().data());
    }
    if (_options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// The device clears the new texture itself: a blank picture as large, made and sent from here, would take twice the
// memory and about twice the time, which for a page of pictures is more than a frame's budget.
void Texture::Allocate()
{
    // Without data the contents are undefined, hence the clearing that follows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ClearToTransparent();

    const GLint filter = _options.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The device's default filter expects mipmaps, and a texture without them would count as
    // incomplete, so this must be set either way.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _isAllocated = true;
}

void Texture::ClearToTransparent()
{
    // Bind may come in the middle of other drawing, so the target, clear colour and scissor state
    // are noted here and put back below.
    GLint outerFramebuffer = 0;
    std::array<GLfloat, 4> outerClear{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, outerClear.data());
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    // Clearing obeys the scissor, which would leave part of the texture undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (isScissored)
        glEnable(GL_SCISSOR_TEST);
    glClearColor(outerClear[0], outerClear[1], outerClear[2], outerClear[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outerFramebuffer));
    glDeleteFramebuffers(1, &framebuffer);
}

} // namespace Velk
