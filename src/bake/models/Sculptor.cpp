/*
 * Turns a tree of statements into coloured meshes, keyed by mesh name and material. A statement
 * hands its style down to its children by value, builds its own shape, gathers the children's
 * surfaces and then alters them all together, so a group's settings work on everything inside it.
 * The palette is shared between calls: colours have to be defined before the statements that read
 * them, and they stay defined afterwards. Bones are found by name and stored on the vertices as
 * indices into the skeleton.
 */
#include "bake/models/Sculptor.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Velk::Bake {

namespace {

// Models at least this exact show their `fine` statements, the others their `coarse` ones.
constexpr float FineTolerance = 0.005f;
// Half the width of the blend round a joint: a vertex this far before it has no weight on the
// second bone.
constexpr float JointSoftness = 0.05f;

// A misspelt setting would otherwise go unnoticed, since the readers fall back to defaults. A
// setting newly read here or in the shape reader has to join the list, or scripts that use it
// fail.
void CheckSpelling(const Statement& statement)
{
    static const std::set<std::string_view> Known{
        "arc",   "at",       "bend",   "bevel",  "bone",   "both", "closed",    "coarse", "color",  "crease",
        "cut",   "depth",    "detail", "edge",   "facets", "fade", "fine",      "flat",   "hollow", "layer",
        "lean",  "material", "mesh",   "mirror", "on",     "onto", "oval",      "rays",   "repeat", "scale",
        "sharp", "sides",    "size",   "spin",   "square", "step", "symmetric", "taper",  "thin",   "turn"};
    const auto check = [&](const std::string& word) {
        if (!IsPoint(word) && !Known.contains(word))
            statement.Fail(fmt::format("unknown setting \"{}\"", word));
    };
    std::ranges::for_each(statement.Values, check);
    for (const auto& [key, value] : statement.Attributes)
        check(key);
}

std::optional<Ellipsoid> ReadEllipsoid(const Statement& statement, std::string_view key)
{
    const auto text = statement.Text(key);
    if (!text)
        return std::nullopt;
    const std::vector<float> numbers = statement.Evaluate(*text, 3, 4);
    return Ellipsoid{{numbers[0], numbers[1], numbers[2]}, numbers.size() > 3 ? numbers[3] : 2};
}

void Deform(const Statement& statement, Mesh& mesh)
{
    if (const float taper = statement.Number("taper", 0); taper != 0) {
        mesh.Deform([taper](glm::vec3 point) {
            const float width = 1 - taper * point.y;
            return point * glm::vec3(width, 1, width);
        });
    }
    // Wraps the sheet round the Y axis, with x as the length along the arc and z as extra radius.
    // With a radius of 2, the point x = 3.14, z = 0 has an angle of 1.57 and lands at about x = 2,
    // z = 0.
    if (const float radius = statement.Number("bend", 0); radius != 0) {
        mesh.Deform([radius](glm::vec3 point) {
            const float angle = point.x / radius;
            return glm::vec3(std::sin(angle) * (radius + point.z), point.y, std::cos(angle) * (radius + point.z));
        });
    }
    if (const auto backdrop = ReadEllipsoid(statement, "onto"))
        mesh.Deform([&](glm::vec3 point) { return point + glm::vec3(0, 0, backdrop->DepthAt(point)); });
    if (statement.Text("lean")) {
        const glm::vec3 lean = statement.Vector("lean", {});
        for (Vertex& vertex : mesh.Vertices)
            vertex.Normal = glm::normalize(vertex.Normal + lean);
    }
}

glm::mat4 Placement(glm::vec3 position, glm::vec3 angles, glm::vec3 scale = glm::vec3(1))
{
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(RotationFromAngles(angles)), scale);
}

void Repeat(const Statement& statement, Mesh& mesh)
{
    const int count = int(statement.Number("repeat", 1));
    if (count <= 1 && !statement.HasFlag("both"))
        return;
    // The shape has already been placed, so copies turn about the origin of the space around it:
    // at=1,0,0 with repeat=4 gives four shapes, 90 degrees apart, on a circle of radius 1. A
    // `step` without a `spin` sets them in a line instead.
    const glm::vec3 fullCircle(0, statement.Text("step") ? 0 : 360.f / count, 0);
    const glm::mat4 step = Placement(statement.Vector("step", {}), statement.Vector("spin", fullCircle));
    Mesh copy = mesh;
    for (int i = 1; i < count; ++i) {
        // The copy keeps its earlier steps, so copy i has moved i times.
        copy.Transform(step);
        mesh.Append(copy);
    }
    if (statement.HasFlag("both")) {
        copy = mesh;
        copy.Transform(Placement({}, {}, {1, -1, 1}));
        mesh.Append(copy);
    }
}

} // namespace

Sculptor::Sculptor(float tolerance, std::span<const Bone> bones) : _tolerance(tolerance), _bones(bones) {}

Surfaces Sculptor::Sculpt(const Statement& statement)
{
    Context context;
    context.Style.Tolerance = _tolerance;
    return Sculpt(statement, context);
}

Surfaces Sculptor::Sculpt(const Script& statements)
{
    Surfaces surfaces;
    for (const Statement& statement : statements)
        Append(surfaces, Sculpt(statement));
    return surfaces;
}

Surfaces Sculptor::Sculpt(const Statement& statement, Context context)
{
    if (statement.Word == "palette") {
        _palette.Define(statement);
        return {};
    }
    CheckSpelling(statement);
    // Goes by the sculptor's own tolerance, not the one refined by `detail` or `scale`, so a whole
    // model takes the same side. Children are dropped along with the statement.
    if (statement.HasFlag(_tolerance <= FineTolerance ? "coarse" : "fine"))
        return {};
    Inherit(statement, context);

    Surfaces surfaces;
    if (statement.Word != "group")
        surfaces[context.Surface] = ReadShape(statement, context.Style, _palette);
    for (const Statement& child : statement.Children)
        Append(surfaces, Sculpt(child, context));

    // The order matters. Fading and deforming read positions before the placement moves them, and
    // mirroring comes last so that the twin starts from finished bone bindings and can swap their
    // sides.
    for (auto& [key, mesh] : surfaces) {
        Fade(statement, mesh);
        Deform(statement, mesh);
        mesh.Transform(Placement(statement.Vector("at", {}), statement.Vector("turn", {}),
                                 statement.Vector("scale", glm::vec3(1))));
        Repeat(statement, mesh);
        Bind(statement, mesh);
        if (statement.HasFlag("mirror"))
            Mirror(mesh);
    }
    return surfaces;
}

void Sculptor::Inherit(const Statement& statement, Context& context) const
{
    ShapeStyle& style = context.Style;
    if (const auto color = statement.Text("color"))
        style.Paint = _palette.Read(*color, statement);
    if (const auto globe = ReadEllipsoid(statement, "on"))
        style.Globe = globe;
    if (const auto backdrop = ReadEllipsoid(statement, "onto"))
        style.Backdrop = backdrop;
    const glm::vec3 scale = glm::abs(statement.Vector("scale", glm::vec3(1)));
    // The mesh is scaled after it is built, and its error with it. At scale 2 a tolerance of 0.01
    // becomes 0.005, which grows back to 0.01.
    style.Tolerance /= statement.Number("detail", 1) * std::max({scale.x, scale.y, scale.z});
    context.Surface.Mesh = statement.Text("mesh").value_or(context.Surface.Mesh);
    context.Surface.Material = statement.Text("material").value_or(context.Surface.Material);
}

void Sculptor::Fade(const Statement& statement, Mesh& mesh) const
{
    const auto text = statement.Text("fade");
    if (!text)
        return;
    const std::size_t comma = text->find(',');
    const Paint target = _palette.Read(text->substr(0, comma), statement);
    const std::vector<float> heights = statement.Evaluate(text->substr(comma + 1), 2, 2);
    for (Vertex& vertex : mesh.Vertices) {
        // With heights 0 and 2, a vertex at 0.5 takes a quarter of the target colour. Giving the
        // larger height first fades downwards. The two must differ, as their distance is the
        // divisor.
        const float share = glm::clamp((vertex.Position.y - heights[0]) / (heights[1] - heights[0]), 0.f, 1.f);
        vertex.Paint.Color = glm::mix(vertex.Paint.Color, target.Color, share);
    }
}

// With two bones, a vertex passes from the first to the second as it passes the joint between them.
void Sculptor::Bind(const Statement& statement, Mesh& mesh) const
{
    const auto text = statement.Text("bone");
    if (!text)
        return;
    const std::vector<std::string_view> names = Split(*text, ',');
    // A single name is both front and back, which gives a pair of equal bones and no blend.
    const glm::ivec2 pair(FindBone(_bones, names.front(), statement), FindBone(_bones, names.back(), statement));
    const glm::vec3 joint = _bones[pair.y].Position;
    const glm::vec3 limb = joint - _bones[pair.x].Position;
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Bones = pair;
        if (pair.x != pair.y) {
            const float beyond = glm::dot(vertex.Position - joint, glm::normalize(limb));
            // Half at the joint, and about 0.84 at 0.025 beyond it.
            vertex.SecondWeight = glm::smoothstep(-JointSoftness, JointSoftness, beyond);
        }
    }
}

void Sculptor::Mirror(Mesh& mesh) const
{
    Mesh twin = mesh;
    twin.Transform(glm::scale(glm::mat4(1), {-1, 1, 1}));
    // Without a skeleton there are no sides to swap, and FindTwin would index an empty span.
    if (!_bones.empty()) {
        for (Vertex& vertex : twin.Vertices)
            vertex.Bones = {FindTwin(_bones, vertex.Bones.x), FindTwin(_bones, vertex.Bones.y)};
    }
    mesh.Append(twin);
}

int FindBone(std::span<const Bone> bones, std::string_view name, const Statement& statement)
{
    const auto bone = std::ranges::find(bones, name, &Bone::Name);
    if (bone == bones.end())
        statement.Fail(fmt::format("unknown bone \"{}\"", name));
    return int(bone - bones.begin());
}

int FindTwin(std::span<const Bone> bones, int bone)
{
    std::string name = bones[bone].Name;
    if (!name.ends_with('L') && !name.ends_with('R'))
        return bone;
    name.back() = name.back() == 'L' ? 'R' : 'L';
    const auto twin = std::ranges::find(bones, name, &Bone::Name);
    return twin == bones.end() ? bone : int(twin - bones.begin());
}

} // namespace Velk::Bake
