#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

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

void Unpremultiply(Pixel& pixel)
{
    const auto restored = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min(channel * 255 / std::max<int>(pixel.A, 1), 255));
    };
    pixel = {restored(pixel.R), restored(pixel.G), restored(pixel.B), pixel.A};
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(width, height), _samples(samples > 1 ? samples : 0)
{}

RenderTexture::~RenderTexture()
{
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteFramebuffers(1, &_sampleFramebuffer);
        glDeleteRenderbuffers(1, &_sampleColors);
        glDeleteRenderbuffers(1, &_depth);
    }
}

void RenderTexture::CreateBuffers()
{
    Bind();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    if (_samples > 0) {
        glGenFramebuffers(1, &_sampleFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer);
        _sampleColors = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _samples, Width(), Height());
    }
    _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _samples, Width(), Height());
}

void RenderTexture::DrawInto(const Action& draw)
{
    GLint outerFramebuffer = 0;
    glm::ivec4 outerViewport;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, &outerViewport.x);
    if (_framebuffer == 0)
        CreateBuffers();

    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampleFramebuffer : _framebuffer);
    glViewport(0, 0, Width(), Height());
    draw();
    if (_samples > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
    glViewport(outerViewport.x, outerViewport.y, outerViewport.z, outerViewport.w);
}

Bitmap RenderTexture::ReadPixels()
{
    Bitmap picture(Width(), Height());
    DrawInto([&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampleFramebuffer);
    });
    std::ranges::for_each(picture.Pixels(), Unpremultiply);
    return picture;
}

} // namespace Velk
