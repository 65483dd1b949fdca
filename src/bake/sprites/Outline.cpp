/*
 * Reads the shapes of a sprite script into points. ReadOutline looks up the statement's word and
 * hands the statement to one reader, which evaluates its numbers and returns a single path; text
 * goes to OutlineText instead. In each point x and y are a position, with y pointing down, and z
 * is a radius around it. Everything stays in the statement's own units, since Painter.cpp places
 * and scales the result.
 */
#include "bake/sprites/Outline.h"

#include "bake/mesh/Spline.h"

#include <numbers>
#include <ranges>

namespace Velk::Bake {

namespace {

using Points = std::vector<glm::vec3>;

constexpr float CurveTolerance = 0.04f;
constexpr int OvalSides = 64;
constexpr int HalfOvalSides = OvalSides / 2;

std::vector<float> Numbers(const Statement& shape, std::size_t fewest, std::size_t most)
{
    return shape.Evaluate(shape.Value(0), fewest, most);
}

// One number serves for both directions, as front and back are then the same element.
glm::vec2 Size(const Statement& shape)
{
    const std::vector<float> numbers = Numbers(shape, 1, 2);
    return {numbers.front(), numbers.back()};
}

// Clockwise from the top.
glm::vec2 Direction(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::sin(angle), -std::cos(angle)};
}

// A point's third number is its radius, whereas `width` is a full width and gets halved: a line
// with neither has radius 1, a closed shape 0.
Points Curve(const Statement& shape, bool isClosed)
{
    Spline spline;
    for (std::string_view value : shape.Values | std::views::filter(IsNumeric)) {
        const bool isMarked = value.ends_with('!');
        const std::vector<float> numbers = shape.Evaluate(value.substr(0, value.size() - isMarked), 2, 3);
        const float radius = numbers.size() > 2 ? numbers[2] : shape.Number("width", isClosed ? 0 : 2) / 2;
        spline.push_back({{numbers[0], numbers[1], 0}, radius, {}, isMarked || shape.HasFlag("sharp")});
    }
    if (spline.size() < 2)
        shape.Fail("a curve needs two points");
    if (shape.HasFlag("symmetric")) {
        // The mirrored half runs backwards, so the edge goes on from where it ended. Points on the
        // axis are not doubled: (0,-10), (5,0), (0,10) gains only (-5,0). The loop walks a
        // reversed copy because it appends to the spline itself.
        for (SplinePoint point : Spline(spline.rbegin(), spline.rend())) {
            point.Position.x *= -1;
            if (point.Position.x != 0)
                spline.push_back(point);
        }
    }
    Points points;
    for (const SplinePoint& point : Flatten(spline, CurveTolerance, isClosed))
        points.emplace_back(glm::vec2(point.Position), point.Radius);
    return points;
}

Points Oval(const Statement& shape)
{
    const glm::vec2 radii = Size(shape);
    Points points;
    for (int side = 0; side < OvalSides; ++side)
        points.emplace_back(radii * Direction(float(side) / OvalSides), 0);
    return points;
}

Points Arc(const Statement& shape)
{
    const std::vector<float> numbers = Numbers(shape, 3, 3);
    Points points;
    // Counts both ends of the arc, so there is one more point than there are steps.
    for (int step = 0; step <= HalfOvalSides; ++step) {
        const float degrees = glm::mix(numbers[1], numbers[2], float(step) / HalfOvalSides);
        points.emplace_back(numbers[0] * Direction(degrees / 360), shape.Number("width", 2) / 2);
    }
    return points;
}

Points Box(const Statement& shape)
{
    const float round = shape.Number("round", 0);
    // The corners move inward by the radius that their z gives back: 40 by 20 with a `round` of 4
    // has its corners at 16 and 6, and still reaches 20 and 10.
    const glm::vec2 half = glm::max(Size(shape) / 2.f - round, 0.f);
    return {{-half.x, -half.y, round}, {half.x, -half.y, round}, {half.x, half.y, round}, {-half.x, half.y, round}};
}

// With no inner radius, a regular polygon.
Points Star(const Statement& shape)
{
    const std::vector<float> numbers = Numbers(shape, 2, 3);
    const std::span radii = std::span(numbers).subspan(1);
    // Two radii take turns: 5 points with radii 40 and 20 make ten corners, the first at the top
    // with 40, the next a tenth of a turn on with 20.
    const std::size_t corners = std::size_t(numbers[0]) * radii.size();
    Points points;
    for (std::size_t corner = 0; corner < corners; ++corner)
        points.emplace_back(radii[corner % radii.size()] * Direction(float(corner) / float(corners)), 0);
    return points;
}

} // namespace

// Judges by the first character alone, and an empty value is not numeric. Painter.cpp relies on
// this to tell numbers from colours.
bool IsNumeric(std::string_view value) { return value.find_first_of("0123456789-.(") == 0; }

std::optional<Outline> ReadOutline(const Statement& shape)
{
    static const std::map<std::string_view, Outline (*)(const Statement&)> readers{
        {"shape", [](const Statement& source) { return Outline{{Curve(source, true)}}; }},
        {"line", [](const Statement& source) { return Outline{{Curve(source, false)}, true}; }},
        {"arc", [](const Statement& source) { return Outline{{Arc(source)}, true}; }},
        {"oval", [](const Statement& source) { return Outline{{Oval(source)}}; }},
        {"box", [](const Statement& source) { return Outline{{Box(source)}}; }},
        {"star", [](const Statement& source) { return Outline{{Star(source)}}; }},
        {"text", [](const Statement& source) { return OutlineText(source.Text("say").value_or(""), source); }},
    };
    const auto reader = readers.find(shape.Word);
    if (reader == readers.end())
        return std::nullopt;
    return reader->second(shape);
}

} // namespace Velk::Bake
