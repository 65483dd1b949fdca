/*
 * Builds the mesh of one shape statement. The statement's word picks a maker from a table; the
 * maker reads its settings, forms an outline, profile or path and hands it to a mesh builder.
 * Normals are computed afterwards, and a hollow shape then gets an inner skin. The inherited
 * tolerance steers the number of sides, how finely curves are cut, the smallest bevel and the gap
 * between flat layers.
 */
#include "bake/models/ShapeReader.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Velk::Bake {

namespace {

// Default creases by kind of shape, for statements that set neither `crease` nor `facets`.
constexpr float RoundCrease = 100;
constexpr float TurnedCrease = 62;
constexpr float PlateCrease = 32;
constexpr float InsideBrightness = 0.7f;
// The game draws outlines by swelling a mesh, which needs the two sides of a wall to be apart.
constexpr float WallThickness = 0.004f;

class ShapeReader {
public:
    ShapeReader(const Statement& statement, const ShapeStyle& style, const Palette& palette)
        : _statement(statement), _style(style), _palette(palette)
    {}

    Mesh Read() const
    {
        struct Kind {
            std::string_view Word;
            Mesh (ShapeReader::*Make)() const;
            float Crease;
        };
        static constexpr Kind Kinds[] = {
            {"ball", &ShapeReader::Ball, RoundCrease},
            {"box", &ShapeReader::Box, PlateCrease},
            {"lathe", &ShapeReader::Lathe, TurnedCrease},
            {"tube", &ShapeReader::Tube, RoundCrease},
            {"ring", &ShapeReader::Ring, RoundCrease},
            {"plate", &ShapeReader::Plate, PlateCrease},
            {"peak", &ShapeReader::Peak, 0},
            {"patch", &ShapeReader::Patch, 0},
            {"stroke", &ShapeReader::Stroke, 0},
        };
        const Kind* kind = std::ranges::find(Kinds, _statement.Word, &Kind::Word);
        if (kind == std::end(Kinds))
            _statement.Fail(fmt::format("\"{}\" is neither a shape nor a part", _statement.Word));

        Mesh mesh = (this->*kind->Make)();
        // Has to come before AddInside, which moves vertices along their normals. `facets` wins
        // over `crease`.
        mesh.ComputeNormals(_statement.HasFlag("facets") ? 0 : _statement.Number("crease", kind->Crease));
        if (_statement.HasFlag("hollow"))
            AddInside(mesh);
        return mesh;
    }

private:
    Mesh Ball() const
    {
        // `size` holds radii here but whole widths in Box, so size=1,1,1 gives a ball 2 across and
        // a box 1 across.
        const Ellipsoid ellipsoid{_statement.Vector("size", glm::vec3(1)), _statement.Number("square", 2)};
        const glm::vec3 radii = ellipsoid.Radii;
        return MakeBall(ellipsoid, SweepFor(std::max({radii.x, radii.y, radii.z})), Pair("cut", {-90, 90}),
                        _style.Paint);
    }

    Mesh Box() const
    {
        const glm::vec3 half = _statement.Vector("size", glm::vec3(1)) / 2.f;
        const float bevel = Bevel();
        Spline outline;
        for (const glm::vec2& sign : {glm::vec2(1, 1), {-1, 1}, {-1, -1}, {1, -1}}) {
            // Two points cut each bevelled corner, ordered so that the outline keeps going one way
            // round. With a half size of 0.5 and a bevel of 0.1, the first corner gives (0.5,
            // 0.4), then (0.4, 0.5), and the next goes on from (-0.4, 0.5).
            const glm::vec2 cut = sign.x == sign.y ? glm::vec2(0, bevel) : glm::vec2(bevel, 0);
            outline.push_back({{sign * (glm::vec2(half) - cut), 0}, 0, _style.Paint});
            if (bevel > 0)
                outline.push_back({{sign * (glm::vec2(half) - bevel + cut), 0}, 0, _style.Paint});
        }
        outline.push_back(outline.front());
        return MakePlate(outline, half.z * 2, glm::vec2(bevel));
    }

    Mesh Lathe() const
    {
        const Spline points = Points(2, false);
        const auto radiusOf = [](const SplinePoint& point) { return point.Position.x; };
        const float widest = radiusOf(std::ranges::max(points, {}, radiusOf));
        return MakeLathe(Flatten(points, _style.Tolerance, _statement.HasFlag("closed")), SweepFor(widest));
    }

    Mesh Tube() const
    {
        Spline points = Points(3, true);
        TubeSection section = SectionFor(std::ranges::max(points, {}, &SplinePoint::Radius).Radius);
        if (const auto& globe = _style.Globe) {
            for (SplinePoint& point : points) {
                // Height is added along the line from the origin. This comes before flattening, so
                // the curve runs through points already in space, not through longitudes and
                // latitudes.
                const glm::vec3 surface = globe->PointAt(point.Position.x, point.Position.y);
                point.Position = surface + glm::normalize(surface) * point.Position.z;
            }
            section.ThinAxis = [](glm::vec3 position) { return position; };
        }
        // Comes after the globe so that an explicit axis replaces the outward one.
        if (_statement.Text("thin"))
            section.ThinAxis = [axis = _statement.Vector("thin", {})](glm::vec3) { return axis; };
        return MakeTube(Flatten(points, _style.Tolerance, _statement.HasFlag("closed")), section);
    }

    // A band round Y: `size` gives its radius, its half thickness and its half height.
    Mesh Ring() const
    {
        const glm::vec3 size = _statement.Vector("size", {1, 0.1f, 0.1f});
        // `sides` rules only the sweep round Y; the section of the band follows the tolerance.
        const int sides = SidesFor(std::max(size.y, size.z), _style.Tolerance);
        Spline profile;
        for (int i = 0; i <= sides; ++i) {
            const float angle = glm::radians(360.f * i / sides);
            profile.push_back({{size.x + size.y * std::cos(angle), size.z * std::sin(angle), 0}, 0, _style.Paint});
        }
        return MakeLathe(profile, SweepFor(size.x + size.y));
    }

    Mesh Plate() const
    {
        const float depth = _statement.Number("depth", 0.04f);
        // An `edge` is kept however small and always takes half the depth. An ordinary bevel may
        // be dropped, and its depth stops at the middle: 0.05 on a plate 0.04 deep becomes 0.05 by
        // 0.02.
        if (_statement.Text("edge"))
            return MakePlate(Outline(), depth, {_statement.Number("edge", 0), depth / 2});
        return MakePlate(Outline(), depth, {Bevel(), std::min(Bevel(), depth / 2)});
    }

    Mesh Peak() const { return MakePeak(Outline(), _statement.Number("depth", 0.04f)); }
    Mesh Patch() const { return Layered(MakePatch(Outline(), LongestFlatEdge())); }
    Mesh Stroke() const { return Layered(MakeStroke(Flatten(Points(2, true), DrawingTolerance()), LongestFlatEdge())); }

    // Drawn shapes are small, and their outline is all there is to them.
    float DrawingTolerance() const { return _style.Tolerance * (_style.Backdrop ? 0.4f : 0.7f); }
    // Coarser triangles cut deeper into a curved backdrop, so layers spread with the tolerance:
    // 0.002 at 0.01, but 0.0012 at 0.005, where the floor holds.
    float LayerSpacing() const { return std::max(0.0012f, _style.Tolerance / 5); }

    // The longest chord of the backdrop that does not sink through to the layer below.
    float LongestFlatEdge() const
    {
        // A chord c on a circle of radius R dips about c * c / (8 * R) below it. Using 6 instead
        // of 8 keeps the dip to three quarters of the spacing: with R = 0.5 and a spacing of
        // 0.002, the chord is 0.077 and the dip 0.0015.
        return _style.Backdrop ? std::sqrt(6 * _style.Backdrop->Radii.z * LayerSpacing()) : INFINITY;
    }

    Mesh Layered(Mesh mesh) const
    {
        // The lift is along z, the direction in which `onto` later adds the backdrop's depth.
        // Layer numbers compare only between pieces of equal tolerance, as the spacing depends on
        // it.
        const float lift = _statement.Number("layer", 1) * LayerSpacing();
        for (Vertex& vertex : mesh.Vertices)
            vertex.Position.z += lift;
        return mesh;
    }

    // A bevel too small to see is not worth its triangles.
    float Bevel() const
    {
        const float bevel = _statement.Number("bevel", 0);
        return bevel > _style.Tolerance * 1.5f ? bevel : 0;
    }

    glm::vec2 Pair(std::string_view key, glm::vec2 fallback) const
    {
        const auto text = _statement.Text(key);
        if (!text)
            return fallback;
        const std::vector<float> numbers = _statement.Evaluate(*text, 2, 2);
        return {numbers[0], numbers[1]};
    }

    int Sides(float radius) const
    {
        const int sides = int(_statement.Number("sides", SidesFor(radius, _style.Tolerance)));
        if (sides < 3)
            _statement.Fail("a shape needs at least three sides");
        return sides;
    }

    Sweep SweepFor(float radius) const { return {Sides(radius), Pair("arc", {0, 360})}; }
    TubeSection SectionFor(float radius) const { return {Sides(radius), _statement.Number("flat", 1), {}}; }

    // Points are "x,y,z,radius", then ":colour" to change the paint from there on, then "!" for a corner.
    Spline Points(std::size_t dimensions, bool hasRadius) const
    {
        Spline points;
        // Lives outside the loop so that radius and paint carry over to later points that give
        // none. Corners do not carry over.
        SplinePoint point{.Paint = _style.Paint};
        for (std::string_view text : _statement.Values) {
            if (!IsPoint(text))
                continue;
            point.IsCorner = text.ends_with('!') || _statement.HasFlag("sharp");
            const std::vector<std::string_view> pieces = Split(text.substr(0, text.find('!')), ':');
            // With two dimensions and a radius, "1,2,0.3!" becomes position (1, 2), radius 0.3 and
            // a corner.
            const std::vector<float> numbers = _statement.Evaluate(pieces[0], dimensions, dimensions + hasRadius);
            std::copy_n(numbers.begin(), dimensions, &point.Position.x);
            if (numbers.size() > dimensions)
                point.Radius = numbers.back();
            if (pieces.size() > 1)
                point.Paint = _palette.Read(pieces[1], _statement);
            points.push_back(point);
        }
        if (points.size() < 2)
            _statement.Fail(fmt::format("a {} needs at least two points", _statement.Word));
        return points;
    }

    Spline Oval() const
    {
        const glm::vec2 radii = Pair("oval", {});
        // Sides works with the full tolerance, so the radius is enlarged instead to reach the
        // finer drawing tolerance: on a backdrop, dividing by 0.4 makes it 2.5 times as large.
        const int sides = Sides(std::max(radii.x, radii.y) * _style.Tolerance / DrawingTolerance());
        Spline outline;
        for (int i = 0; i <= sides; ++i) {
            // The remainder makes the last point equal the first exactly, where the sine of 360
            // degrees would be slightly off zero.
            const float angle = glm::radians(360.f * (i % sides) / sides);
            outline.push_back({{radii * glm::vec2(std::sin(angle), std::cos(angle)), 0}, 0, _style.Paint});
        }
        return outline;
    }

    Spline Outline() const
    {
        if (_statement.Text("oval"))
            return Oval();
        Spline points = Points(2, false);
        if (_statement.HasFlag("symmetric")) {
            // Walks a reversed copy, since the loop grows the spline it reads. Points on the axis
            // are not doubled: (0, 1), (1, 0), (0, -1) gains only (-1, 0).
            for (SplinePoint point : Spline(points.rbegin(), points.rend())) {
                point.Position.x = -point.Position.x;
                if (point.Position.x != 0)
                    points.push_back(point);
            }
        }
        const std::size_t count = points.size();
        const int rays = int(_statement.Number("rays", 1));
        // Each ray is the one before it turned once more, so the turns add up: with 5 rays the
        // third stands at -144 degrees.
        for (std::size_t i = count; i < count * rays; ++i) {
            SplinePoint point = points[i - count];
            point.Position = RotationFromAngles({0, 0, -360.f / rays}) * point.Position;
            points.push_back(point);
        }
        return Flatten(points, DrawingTolerance(), true);
    }

    static void AddInside(Mesh& mesh)
    {
        Mesh inside = mesh;
        // Comes before the shift, which relies on reversed normals to carry the copy inward.
        inside.TurnInsideOut();
        for (Vertex& vertex : inside.Vertices) {
            vertex.Position += vertex.Normal * WallThickness;
            vertex.Paint.Color *= glm::vec4(glm::vec3(InsideBrightness), 1);
        }
        mesh.Append(inside);
    }

    const Statement& _statement;
    const ShapeStyle& _style;
    const Palette& _palette;
};

} // namespace

Mesh ReadShape(const Statement& statement, const ShapeStyle& style, const Palette& palette)
{
    return ShapeReader(statement, style, palette).Read();
}

bool IsPoint(std::string_view value)
{
    // Whatever does not start with a letter counts as a point, so "-1,2" and ".5,0" do. The cast
    // is needed because isalpha is undefined for negative characters.
    return !value.empty() && !std::isalpha(static_cast<unsigned char>(value.front()));
}

} // namespace Velk::Bake
