/*
 * Lets drawing go into a texture, optionally multisampled, and tracks which parts of it are seen.
 * MarkShown gathers and joins rectangles until they are taken. DrawInto makes the buffers on first
 * use, runs the drawing and, when multisampling, resolves the samples into the texture. ReadPixels
 * runs inside DrawInto, so that the outer target and viewport are restored for it too.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace Velk {
namespace {

GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Undoes the multiplication by opacity: 64 at an alpha of 128 becomes 64 * 255 / 128 = 127. An
// alpha of 0 divides by 1 instead, and a colour above its alpha is capped at 255.
void Unpremultiply(Pixel& pixel)
{
    const auto restored = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min(channel * 255 / std::max<int>(pixel.A, 1), 255));
    };
    pixel = {restored(pixel.R), restored(pixel.G), restored(pixel.B), pixel.A};
}

// Filtering reaches this far beyond the texels that are seen.
constexpr float FilterReach = 2;
// Each part costs the camera a pass, so parts are joined where that adds little to draw, and beyond this many.
constexpr std::size_t MostParts = 3;

// Counts the area that the joined rectangle covers and neither of the two does. Squares of 10 by
// 10 shifted by 5 both ways give 225 - 100 - 100 + 25 = 50; shifted one way only, they give 150 -
// 200 + 50 = 0.
float AddedByJoining(const Rect& one, const Rect& other)
{
    return one.Around(other).Area() - one.Area() - other.Area() + one.Intersection(other).Area();
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(width, height), _samples(samples > 1 ? samples : 0)
{}

RenderTexture::~RenderTexture()
{
    // The buffers are made on the first draw, so without a framebuffer there is nothing to delete.
    // Names still at 0 are ignored by the device.
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteFramebuffers(1, &_sampleFramebuffer);
        glDeleteRenderbuffers(1, &_sampleColors);
        glDeleteRenderbuffers(1, &_depth);
    }
}

void RenderTexture::CreateBuffers()
{
    // Binding first gives the texture its handle and storage, which the framebuffer attaches.
    Bind();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    if (_samples > 0) {
        glGenFramebuffers(1, &_sampleFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer);
        _sampleColors = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _samples, Width(), Height());
    }
    // Attaches to the framebuffer bound last, which is the one that is drawn into: the
    // multisampled one if there is one, otherwise the texture's own.
    _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _samples, Width(), Height());
}

void RenderTexture::MarkShown(const Rect& texels)
{
    const Rect whole{Vec2(0), Vec2(Width(), Height())};
    // Rounds outwards to whole texels: a span from 10.4 to 20.2 becomes 8 to 23, cut off at the
    // texture's edge.
    const Rect reached =
        Rect{glm::floor(texels.Min) - FilterReach, glm::ceil(texels.Max) + FilterReach}.Intersection(whole);
    if (reached.IsEmpty())
        return;
    _shown.push_back(reached);
    // A join that adds nothing is always made; the cheapest is made while there are too many.
    while (_shown.size() > 1) {
        std::pair<std::size_t, std::size_t> best;
        float least = std::numeric_limits<float>::max();
        for (std::size_t one = 0; one < _shown.size(); ++one)
            for (std::size_t other = one + 1; other < _shown.size(); ++other)
                if (const float added = AddedByJoining(_shown[one], _shown[other]); added < least)
                    std::tie(least, best) = std::pair(added, std::pair(one, other));
        if (least > 0 && _shown.size() <= MostParts)
            break;
        _shown[best.first] = _shown[best.first].Around(_shown[best.second]);
        // The second index is the larger, so erasing it leaves the joined rectangle in place. The
        // search then starts again, as the grown rectangle may now cover others.
        _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
}

void RenderTexture::DrawInto(const Action& draw, std::optional<Rect> part)
{
    GLint outerFramebuffer = 0;
    glm::ivec4 outerViewport;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, &outerViewport.x);
    if (_framebuffer == 0)
        CreateBuffers();

    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampleFramebuffer : _framebuffer);
    glViewport(0, 0, Width(), Height());
    const bool isWhole = !part || *part == Rect{Vec2(0), Vec2(Width(), Height())};
    // The scissor also limits clearing and the blit below, which is how texels outside the part
    // survive.
    if (!isWhole) {
        const IVec2 corner(part->Min), size(part->Size());
        glScissor(corner.x, corner.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    draw();
    if (_samples > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
    glViewport(outerViewport.x, outerViewport.y, outerViewport.z, outerViewport.w);
}

Bitmap RenderTexture::ReadPixels()
{
    Bitmap picture(Width(), Height());
    DrawInto([&] {
        // A multisampled buffer cannot be read directly, so this reads the resolved texture.
        // Afterwards the samples become the read source again, because DrawInto still blits from
        // them.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampleFramebuffer);
    });
    std::ranges::for_each(picture.Pixels(), Unpremultiply);
    return picture;
}

} // namespace Velk
