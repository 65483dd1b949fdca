/*
 * Draws surfaces into an image on the CPU, in parallel projection. DrawPortrait turns a copy of
 * them towards the viewer, scales it to a canvas with several samples per pixel and draws the
 * opaque materials before the blended ones. The outline comes after all drawing, as it is found
 * from the finished depths, and Resolve then averages the samples into pixels.
 */
#include "bake/mesh/Portrait.h"

#include <algorithm>
#include <numbers>

namespace Velk::Bake {

namespace {

constexpr int Oversampling = 3;
constexpr glm::vec3 InkColor{0.10f, 0.08f, 0.18f};
constexpr glm::vec3 ShadowTone{0.74f, 0.68f, 0.82f};
constexpr float InnerLineShare = 0.4f;

// The viewer looks along -Z, so the subject's right (+X) is the picture's left.
glm::vec3 Shade(glm::vec3 color, glm::vec3 normal)
{
    const float light = glm::dot(normal, glm::normalize(glm::vec3(0.4f, 0.6f, 0.7f)));
    // The narrow ramp gives two nearly flat tones: the shadow tone at a light of 0 or less, and
    // from 0.14 on a factor between 0.93 and 1.02.
    const glm::vec3 lit =
        color * glm::mix(ShadowTone, glm::vec3(0.92f + 0.1f * light), glm::smoothstep(0.f, 0.14f, light));
    const float rim = glm::smoothstep(0.62f, 0.75f, 1 - normal.z) * glm::smoothstep(-0.2f, 0.5f, normal.y);
    return lit + rim * 0.16f + glm::smoothstep(0.96f, 0.98f, light) * 0.05f;
}

class Canvas {
public:
    explicit Canvas(glm::ivec2 size) : _size(size), _samples(std::size_t(size.x) * size.y) {}

    // The positions are in samples, Z growing towards the viewer.
    void Draw(const Mesh& mesh, const std::string& material)
    {
        const bool isLit = material == "toon" || material == "matte";
        const bool isBlended = material == "additive" || material == "transparent";
        for (const glm::uvec3& triangle : mesh.Triangles)
            DrawTriangle(mesh.Vertices[triangle.x], mesh.Vertices[triangle.y], mesh.Vertices[triangle.z], isLit,
                         isBlended);
    }

    // Inks round the silhouette, and more thinly where one form stands in front of another.
    void Outline(float width)
    {
        const std::vector<glm::ivec2> outer = Circle(width);
        const std::vector<glm::ivec2> inner = Circle(width * InnerLineShare);
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                Sample& sample = At({x, y});
                // The depth stays infinite where no opaque triangle was drawn, so a sample with
                // only blended paint counts as empty and can be inked over.
                const bool isEmpty = std::isinf(sample.Depth);
                const auto overhangs = [&](glm::ivec2 offset) {
                    const glm::ivec2 other = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), _size - 1);
                    // At a width of 9 samples a neighbour must stand more than 22.5 nearer; from
                    // an empty sample, any drawn depth is nearer.
                    return At(other).Depth > sample.Depth + width * 2.5f;
                };
                // The test reads depths and the result changes only colours, so ink does not
                // spread from sample to sample.
                if (std::ranges::any_of(isEmpty ? outer : inner, overhangs))
                    sample.Color = {glm::mix(InkColor, glm::vec3(sample.Color), isEmpty ? 0.f : 0.35f), 1};
            }
        }
    }

    Image Resolve()
    {
        Image image(_size.x / Oversampling, _size.y / Oversampling);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                glm::vec4 sum(0);
                for (int i = 0; i < Oversampling * Oversampling; ++i)
                    sum += At(glm::ivec2(x, y) * Oversampling + glm::ivec2(i % Oversampling, i / Oversampling)).Color;
                // Colours are premultiplied, so dividing by the summed alpha restores them: with 3
                // of 9 samples filled, the pixel has their mean colour at an alpha of a third.
                const glm::vec4 color(sum.a > 0 ? glm::vec3(sum) / sum.a : InkColor,
                                      sum.a / (Oversampling * Oversampling));
                image.At(x, y) = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
            }
        }
        return image;
    }

private:
    struct Sample {
        glm::vec4 Color{0}; // Premultiplied.
        float Depth = -INFINITY;
    };

    static std::vector<glm::ivec2> Circle(float radius)
    {
        constexpr int Steps = 16;
        std::vector<glm::ivec2> offsets;
        for (int i = 0; i < Steps; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * i / Steps;
            const glm::vec2 offset = glm::vec2(std::cos(angle), std::sin(angle)) * radius;
            offsets.emplace_back(glm::round(offset));
            // Points at half the radius catch forms that the outer ring steps over.
            if (i % 2 == 0)
                offsets.emplace_back(glm::round(offset / 2.f));
        }
        return offsets;
    }

    static float Edge(glm::vec2 from, glm::vec2 to, glm::vec2 point)
    {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    Sample& At(glm::ivec2 point) { return _samples[std::size_t(point.y) * _size.x + point.x]; }

    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, bool isLit, bool isBlended)
    {
        const float area = Edge(a.Position, b.Position, c.Position);
        // Drops triangles that face away and those seen edge-on, whose zero area would be a
        // divisor below.
        if (area <= 0)
            return;
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a.Position, glm::min(b.Position, c.Position))), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a.Position, glm::max(b.Position, c.Position))), _size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const glm::vec2 point(x + 0.5f, y + 0.5f);
                // Each corner's share is the area opposite it over the whole. The three add up to
                // 1, and outside the triangle at least one is negative.
                const glm::vec3 share =
                    glm::vec3(Edge(b.Position, c.Position, point), Edge(c.Position, a.Position, point),
                              Edge(a.Position, b.Position, point)) /
                    area;
                const float depth = glm::dot(share, {a.Position.z, b.Position.z, c.Position.z});
                Sample& sample = At({x, y});
                if (std::min({share.x, share.y, share.z}) < -1e-5f || depth <= sample.Depth)
                    continue;
                const glm::vec4 color = a.Paint.Color * share.x + b.Paint.Color * share.y + c.Paint.Color * share.z;
                const glm::vec3 normal = glm::normalize(glm::mat3(a.Normal, b.Normal, c.Normal) * share);
                const glm::vec4 shaded(isLit ? Shade(color, normal) : glm::vec3(color), 1);
                // Blended paint leaves the depth alone, so it hides nothing drawn later. An alpha
                // of 0.25 over an empty sample leaves a quarter of the colour at alpha 0.25.
                sample =
                    isBlended ? Sample{glm::mix(sample.Color, shaded, color.a), sample.Depth} : Sample{shaded, depth};
            }
        }
    }

    glm::ivec2 _size;
    std::vector<Sample> _samples;
};

} // namespace

Image DrawPortrait(const Surfaces& surfaces, const PortraitView& view)
{
    // The subject is turned by the inverse of the viewer's turn. The viewer starts towards +Z;
    // with X negated, 30 degrees lifts it to about (0, 0.5, 0.87), so it looks down.
    const glm::quat toView = glm::inverse(RotationFromAngles({-view.Turn.x, view.Turn.y, view.Turn.z}));
    Surfaces seen = surfaces;
    glm::vec3 least(INFINITY);
    glm::vec3 most(-INFINITY);
    for (auto& [key, mesh] : seen) {
        mesh.Transform(glm::mat4_cast(toView));
        for (const Vertex& vertex : mesh.Vertices) {
            least = glm::min(least, vertex.Position);
            most = glm::max(most, vertex.Position);
        }
    }

    const glm::vec2 size = view.Size * Oversampling;
    const float outline = view.Outline * Oversampling;
    // Leaves a small margin and room for ink on both sides: 256 pixels are 768 samples, of which
    // 96 percent less twice an outline of 9 is about 719.
    const glm::vec2 fit = (size * 0.96f - 2 * outline) / glm::vec2(most - least);
    const float scale = view.Span > 0 ? size.y / view.Span : std::min(fit.x, fit.y);
    // A given centre is turned as well, since the vertices already are.
    const glm::vec3 centre = view.Span > 0 ? toView * view.Centre : (least + most) / 2.f;

    Canvas canvas(size);
    for (auto& [key, mesh] : seen) {
        // X and Y are both negated, for the picture's left and its downward rows, which together
        // keep the winding that DrawTriangle tests. Z is scaled too, since Outline compares depths
        // with a width in samples.
        for (Vertex& vertex : mesh.Vertices)
            vertex.Position = (vertex.Position - centre) * glm::vec3(-scale, -scale, scale) + glm::vec3(size / 2.f, 0);
    }
    // Opaque materials go first so that their depths can hide the blended ones. A material outside
    // this list is not drawn.
    for (const std::string material : {"toon", "matte", "unlit", "transparent", "additive"}) {
        for (const auto& [key, mesh] : seen) {
            if (key.Material == material)
                canvas.Draw(mesh, material);
        }
    }
    if (outline > 0)
        canvas.Outline(outline);
    return canvas.Resolve();
}

} // namespace Velk::Bake
