/*
 * Builds triangle meshes from rings of points, where a closed ring repeats its first point at the
 * end. Solids come from joining successive rings with Bridge, while closed outlines are first
 * wound counterclockwise by FacingForward and flat faces are cut up by Fill. The order in which
 * rings reach Bridge decides which way a surface looks. Plates and peaks build a front half and
 * mirror it; patches and strokes pass through Subdivide at the end.
 */
#include "bake/mesh/Shapes.h"

#include <algorithm>
#include <numbers>

namespace Velk::Bake {

namespace {

using Ring = std::vector<glm::vec3>;

void AddTriangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, Paint paint)
{
    mesh.Triangles.push_back(glm::uvec3(0, 1, 2) + unsigned(mesh.Vertices.size()));
    for (const glm::vec3& position : {a, b, c})
        mesh.Vertices.push_back({.Position = position, .Paint = paint});
}

// Joins the rings with two triangles a step, so `to` must be at least as long as `from`; an empty
// `from` adds nothing, which lets MakeBall start without a ring below. Faces look outward when the
// rings run counterclockwise seen from the side of `to`.
void Bridge(Mesh& mesh, const Ring& from, const Ring& to, Paint paint)
{
    for (std::size_t i = 0; i + 1 < from.size(); ++i) {
        AddTriangle(mesh, from[i], from[i + 1], to[i + 1], paint);
        AddTriangle(mesh, from[i], to[i + 1], to[i], paint);
    }
}

template <typename PointAt>
Ring MakeRing(Sweep sweep, const PointAt& pointAt)
{
    // Part of a turn gets its share of the sides, rounded up: 8 sides over 90 degrees make 2 steps
    // and 3 points. Both ends are included, so Bridge need not wrap round.
    const int steps = std::max(1, int(std::ceil(sweep.Sides * (sweep.Arc.y - sweep.Arc.x) / 360)));
    Ring ring;
    for (int i = 0; i <= steps; ++i)
        ring.push_back(pointAt(glm::mix(sweep.Arc.x, sweep.Arc.y, float(i) / steps)));
    return ring;
}

float Turn(glm::vec3 a, glm::vec3 b, glm::vec3 c) { return glm::cross(b - a, c - a).z; }

// The outline wound so that it faces +Z, with its first point repeated at the end.
Ring FacingForward(const Spline& outline)
{
    Ring ring;
    float area = 0;
    for (const SplinePoint& point : outline) {
        if (!ring.empty())
            area += Turn({}, ring.back(), point.Position);
        ring.push_back(point.Position);
    }
    // The sum is twice the signed area, negative for a clockwise outline. Reversing keeps the ring
    // closed, since both ends hold the same point.
    if (area < 0)
        std::ranges::reverse(ring);
    return ring;
}

Ring Inset(const Ring& ring, float distance, float z)
{
    const std::size_t count = ring.size() - 1;
    Ring inset;
    for (std::size_t i = 0; i <= count; ++i) {
        const glm::vec3 in = glm::normalize(ring[i % count] - ring[(i + count - 1) % count]);
        const glm::vec3 out = glm::normalize(ring[i % count + 1] - ring[i % count]);
        // Moves both edges at the corner inwards by `distance`: directions (1, 0) and (0, 1) give
        // a mitre of (1, 1), which shifts the point by (-1, 1) per unit. The floor of 0.25 holds
        // the shift at sharp corners to 2.83 times the distance.
        const glm::vec3 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.25f);
        inset.push_back(ring[i] + glm::vec3(-mitre.y * distance, mitre.x * distance, z));
    }
    return inset;
}

bool IsEar(const Ring& points, glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    const auto isInside = [&](glm::vec3 p) {
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    return Turn(a, b, c) > 0 && std::ranges::none_of(points, isInside);
}

// Clips the ear with the shortest cut first, which avoids slivers.
Mesh Fill(Ring points, Paint paint)
{
    Mesh mesh;
    for (points.pop_back(); points.size() >= 3;) {
        const auto at = [&](std::size_t index) { return points[index % points.size()]; };
        std::size_t best = 0;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float cut = glm::distance(at(i), at(i + 2));
            if (cut < shortest && IsEar(points, at(i), at(i + 1), at(i + 2))) {
                shortest = cut;
                best = i;
            }
        }
        // Each round removes one point, so the loop ends even when no ear is found: `best` is then
        // still 0 and that corner is cut regardless.
        AddTriangle(mesh, at(best), at(best + 1), at(best + 2), paint);
        points.erase(points.begin() + (best + 1) % points.size());
    }
    return mesh;
}

void AddSplit(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, Paint paint, float longestEdge)
{
    const float ab = glm::distance(a, b);
    // Turns the triangle until a-b is its longest side, keeping the winding. Equal sides must not
    // turn it, or the recursion would never end.
    if (glm::distance(b, c) > ab || glm::distance(c, a) > ab) {
        AddSplit(mesh, b, c, a, paint, longestEdge);
    } else if (ab > longestEdge) {
        // The cut depends on the edge alone, so triangles that share an edge split it at the same
        // points and no gap opens. With a limit of 2, a side of 5 ends as four of 1.25; the limit
        // must be above 0.
        AddSplit(mesh, a, (a + b) / 2.f, c, paint, longestEdge);
        AddSplit(mesh, (a + b) / 2.f, b, c, paint, longestEdge);
    } else {
        AddTriangle(mesh, a, b, c, paint);
    }
}

Mesh Subdivide(const Mesh& coarse, float longestEdge)
{
    Mesh mesh;
    for (const glm::uvec3& triangle : coarse.Triangles) {
        const Vertex& first = coarse.Vertices[triangle.x];
        AddSplit(mesh, first.Position, coarse.Vertices[triangle.y].Position, coarse.Vertices[triangle.z].Position,
                 first.Paint, longestEdge);
    }
    return mesh;
}

void AddBackHalf(Mesh& mesh)
{
    Mesh back = mesh;
    for (Vertex& vertex : back.Vertices)
        vertex.Position.z = -vertex.Position.z;
    back.TurnInsideOut();
    mesh.Append(back);
}

// Runs from the point before to the point after. A closed path skips its repeated point: of 5
// points, indexes 0 and 4 both use 3 and 1, so the ends get the same direction.
glm::vec3 TangentAt(const Spline& path, std::size_t index)
{
    const bool isClosed = path.front().Position == path.back().Position;
    const std::size_t last = path.size() - 1;
    const std::size_t before = index > 0 ? index - 1 : isClosed ? last - 1 : 0;
    const std::size_t after = index < last ? index + 1 : isClosed ? 1 : last;
    return glm::normalize(path[after].Position - path[before].Position);
}

} // namespace

glm::vec3 Ellipsoid::PointAt(float longitude, float latitude) const
{
    const glm::vec3 direction = RotationFromAngles({-latitude, longitude, 0}) * glm::vec3(0, 0, 1);
    const glm::vec3 powers = glm::pow(glm::abs(direction), glm::vec3(Squareness));
    return Radii * direction / std::pow(powers.x + powers.y + powers.z, 1 / Squareness);
}

float Ellipsoid::DepthAt(glm::vec2 point) const
{
    const glm::vec2 powers = glm::pow(glm::abs(point / glm::vec2(Radii)), glm::vec2(Squareness));
    // Solves the surface's equation for z: (0.6, 0) on a unit sphere gives 0.8. Outside the
    // silhouette the max makes the depth 0.
    return Radii.z * std::pow(std::max(1 - powers.x - powers.y, 0.f), 1 / Squareness);
}

int SidesFor(float radius, float tolerance)
{
    // A side strays from its circle by radius * (1 - cos(pi / sides)), solved here for the sides.
    // Radius 1 and tolerance 0.1 give 6.97, raised to an even 8. The min keeps acos in range for a
    // tolerance above the radius.
    const float sides = std::numbers::pi_v<float> / std::acos(1 - std::min(tolerance / radius, 1.f));
    return std::clamp(2 * int(std::ceil(sides / 2)), 4, 48);
}

Mesh MakeBall(const Ellipsoid& ellipsoid, Sweep sweep, glm::vec2 latitudes, Paint paint)
{
    const int bands = std::max(2, int(std::ceil(sweep.Sides * (latitudes.y - latitudes.x) / 360)));
    Mesh mesh;
    Ring below;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = glm::mix(latitudes.x, latitudes.y, float(band) / bands);
        Ring ring = MakeRing(sweep, [&](float longitude) { return ellipsoid.PointAt(longitude, latitude); });
        Bridge(mesh, below, ring, paint);
        below = std::move(ring);
    }
    return mesh;
}

Mesh MakeLathe(const Spline& profile, Sweep sweep)
{
    const auto ringOf = [&](const SplinePoint& point) {
        return MakeRing(sweep, [&](float degrees) {
            const float angle = glm::radians(degrees);
            return glm::vec3(point.Position.x * std::sin(angle), point.Position.y, point.Position.x * std::cos(angle));
        });
    };
    Mesh mesh;
    float volume = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        Bridge(mesh, ringOf(profile[i]), ringOf(profile[i + 1]), profile[i].Paint);
        const glm::vec3 from = profile[i].Position;
        const glm::vec3 to = profile[i + 1].Position;
        // Twice the area between profile and axis. Going up from (1, 0) to (1, 2) gives 4 and
        // faces outward; the same line drawn downwards gives -4 and is turned over.
        volume += (from.x + to.x) * (to.y - from.y);
    }
    if (volume < 0)
        mesh.TurnInsideOut();
    return mesh;
}

Mesh MakeTube(const Spline& path, const TubeSection& section)
{
    Mesh mesh;
    std::vector<Ring> rings;
    glm::vec3 thin = std::abs(TangentAt(path, 0).z) < 0.8f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const SplinePoint& point = path[i];
        const glm::vec3 tangent = TangentAt(path, i);
        const glm::vec3 wide =
            glm::normalize(glm::cross(tangent, section.ThinAxis ? section.ThinAxis(point.Position) : thin));
        // Squaring the last `thin` up to the new tangent, instead of starting afresh, is what
        // keeps the tube from twisting.
        thin = glm::cross(wide, tangent);
        rings.push_back(MakeRing({section.Sides}, [&](float degrees) {
            const float angle = glm::radians(degrees);
            return point.Position + (wide * std::sin(angle) + thin * std::cos(angle) * section.Flatness) * point.Radius;
        }));
        if (i > 0)
            Bridge(mesh, rings[i - 1], rings[i], path[i - 1].Paint);
    }
    if (path.front().Position == path.back().Position)
        return mesh;
    for (int i = 1; i + 1 < section.Sides; ++i) {
        AddTriangle(mesh, rings.front()[0], rings.front()[i + 1], rings.front()[i], path.front().Paint);
        AddTriangle(mesh, rings.back()[0], rings.back()[i], rings.back()[i + 1], path.back().Paint);
    }
    return mesh;
}

Mesh MakePlate(const Spline& outline, float depth, glm::vec2 bevel)
{
    const Paint paint = outline.front().Paint;
    const Ring ring = FacingForward(outline);
    const Ring face = Inset(ring, bevel.x, depth / 2);
    const Ring rim = Inset(ring, 0, depth / 2 - bevel.y);
    Mesh mesh = Fill(face, paint);
    Bridge(mesh, rim, face, paint);
    // Mirroring must come before the side wall, which spans both halves by itself. Depth 1 and
    // bevel (0.1, 0.2) put the face at 0.5 and the wall between -0.3 and 0.3.
    AddBackHalf(mesh);
    Bridge(mesh, Inset(ring, 0, bevel.y - depth / 2), rim, paint);
    return mesh;
}

Mesh MakePeak(const Spline& outline, float depth)
{
    const Ring ring = FacingForward(outline);
    glm::vec3 centre(0);
    for (std::size_t i = 1; i < ring.size(); ++i)
        centre += ring[i] / float(ring.size() - 1);
    Mesh mesh;
    Bridge(mesh, ring, Ring(ring.size(), centre + glm::vec3(0, 0, depth / 2)), outline.front().Paint);
    AddBackHalf(mesh);
    return mesh;
}

Mesh MakePatch(const Spline& outline, float longestEdge)
{
    return Subdivide(Fill(FacingForward(outline), outline.front().Paint), longestEdge);
}

Mesh MakeStroke(const Spline& path, float longestEdge)
{
    Ring left;
    Ring right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Points left of the path, so bridging from right to left makes the stroke face +Z, twice
        // its radius wide.
        const glm::vec3 side = glm::cross({0, 0, 1}, TangentAt(path, i)) * path[i].Radius;
        left.push_back(path[i].Position + side);
        right.push_back(path[i].Position - side);
    }
    Mesh mesh;
    Bridge(mesh, right, left, path.front().Paint);
    return Subdivide(mesh, longestEdge);
}

} // namespace Velk::Bake
