/*
 * Encodes a figure as binary glTF. The writer's constructor does all the gathering: numeric data
 * goes to the end of one byte buffer, while a JSON document describes it and links its parts by
 * their index in its lists. The skeleton has to come first, since the rest counts on a bone's node
 * having the bone's own index. Bytes then frames the finished document and buffer as two chunks.
 */
#include "bake/mesh/Figure.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

namespace Velk::Bake {

namespace {

using Json = nlohmann::json;

// These are glTF's own codes, and the JSON library writes an enum as its integer, so the values
// matter.
enum class eComponent { Byte = 5121, Index = 5125, Float = 5126 };

// glTF is right-handed, so X is mirrored on the way out.
glm::vec3 Mirrored(glm::vec3 vector) { return {-vector.x, vector.y, vector.z}; }

// Mirroring X reverses the turns about Y and Z and leaves those about X. The result is in glTF's
// order x, y, z, w, whereas the quaternion's constructor takes w first.
glm::vec4 Mirrored(glm::quat rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

Json ToJson(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }

template <typename Range, typename Function>
auto Collect(const Range& range, const Function& function)
{
    std::vector<decltype(function(*range.begin()))> result;
    std::ranges::transform(range, std::back_inserter(result), function);
    return result;
}

void AppendWord(std::string& bytes, std::size_t word)
{
    // Lowest byte first: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += char(word >> shift);
}

class GlbWriter {
public:
    explicit GlbWriter(const Figure& figure) : _figure(figure)
    {
        _document["asset"] = {{"version", "2.0"}, {"generator", "velk-bake"}};
        _document["scene"] = 0;
        if (!figure.Bones.empty())
            AddSkeleton();
        for (const auto& [key, mesh] : figure.Meshes)
            AddSurface(key, mesh);
        for (const Clip& clip : figure.Clips)
            AddClip(clip);
        // Has to come last, because the steps above lengthen the buffer.
        _document["buffers"][0]["byteLength"] = _buffer.size();
    }

    std::string Bytes() const
    {
        std::string text = _document.dump();
        // Spaces fill the JSON up to a multiple of four, 10 bytes becoming 12. The buffer needs no
        // filling, as its elements are made of floats, 32-bit indices or four-byte joints.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        constexpr std::size_t HeaderBytes = 12 + 8 + 8;
        std::string bytes = "glTF";
        AppendWord(bytes, 2);
        AppendWord(bytes, HeaderBytes + text.size() + _buffer.size());
        AppendWord(bytes, text.size());
        bytes += "JSON" + text;
        AppendWord(bytes, _buffer.size());
        // The explicit 4 takes in the literal's closing zero byte, which completes the four-byte
        // chunk type.
        return bytes.append("BIN", 4) + _buffer;
    }

private:
    std::size_t Add(const char* list, Json element)
    {
        // The list becomes an array at its first element; other parts of the document refer to the
        // element by the index returned.
        _document[list].push_back(std::move(element));
        return _document[list].size() - 1;
    }

    template <typename T>
    std::size_t AddAccessor(const std::vector<T>& data, const char* type, eComponent component = eComponent::Float)
    {
        const std::size_t length = data.size() * sizeof(T);
        const auto view = Add("bufferViews", {{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", length}});
        _buffer.append(reinterpret_cast<const char*>(data.data()), length);
        return Add("accessors",
                   {{"bufferView", view}, {"componentType", component}, {"count", data.size()}, {"type", type}});
    }

    void SetBounds(std::size_t accessor, Json least, Json most)
    {
        _document["accessors"][accessor]["min"] = std::move(least);
        _document["accessors"][accessor]["max"] = std::move(most);
    }

    Json& Roots() { return _document["scenes"][0]["nodes"]; }

    void AddSkeleton()
    {
        Json joints;
        // No other node exists yet, so node i is bone i, and parent numbers serve as node numbers
        // too.
        for (std::size_t i = 0; i < _figure.Bones.size(); ++i) {
            const Bone& bone = _figure.Bones[i];
            joints += Add("nodes", {{"name", bone.Name}, {"translation", ToJson(Mirrored(_figure.RestOffset(i)))}});
            (bone.Parent < 0 ? Roots() : _document["nodes"][bone.Parent]["children"]) += i;
        }
        // Bones are unrotated at rest, so a shift is enough to undo their placing: a bone at (1,
        // 2, 0) is mirrored to (-1, 2, 0) and gives (1, -2, 0).
        const auto inverseBind = [](const Bone& bone) {
            return glm::translate(glm::mat4(1), -Mirrored(bone.Position));
        };
        const std::size_t matrices = AddAccessor(Collect(_figure.Bones, inverseBind), "MAT4");
        Add("skins", {{"joints", joints}, {"inverseBindMatrices", matrices}});
    }

    std::size_t MaterialNamed(const std::string& name)
    {
        if (!_materials.contains(name)) {
            const bool isBlended = name == "additive" || name == "transparent";
            // The metallic factor is written out because glTF takes a missing one as 1, fully
            // metallic.
            _materials[name] = Add("materials", {{"name", name},
                                                 {"alphaMode", isBlended ? "BLEND" : "OPAQUE"},
                                                 {"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
        }
        return _materials[name];
    }

    std::size_t MeshNamed(const std::string& name)
    {
        // The first surface of a name makes the mesh and its node; later ones only add primitives.
        // Skin 0 is the one from AddSkeleton.
        if (!_meshes.contains(name)) {
            _meshes[name] = Add("meshes", {{"name", name}});
            Json node{{"name", name}, {"mesh", _meshes[name]}};
            if (!_figure.Bones.empty())
                node["skin"] = 0;
            const std::size_t index = Add("nodes", std::move(node));
            Roots() += index;
        }
        return _meshes[name];
    }

    std::size_t AddPositions(const std::vector<Vertex>& vertices)
    {
        const auto positions = Collect(vertices, [](const Vertex& vertex) { return Mirrored(vertex.Position); });
        // The bounds are taken after mirroring, as they must fit the stored numbers. Without
        // vertices they would stay infinite, but AddSurface turns away meshes that have no
        // triangles.
        glm::vec3 least(INFINITY);
        glm::vec3 most(-INFINITY);
        for (const glm::vec3& position : positions) {
            least = glm::min(least, position);
            most = glm::max(most, position);
        }
        const std::size_t accessor = AddAccessor(positions, "VEC3");
        SetBounds(accessor, ToJson(least), ToJson(most));
        return accessor;
    }

    Json AddAttributes(const std::vector<Vertex>& vertices)
    {
        const auto normal = [](const Vertex& vertex) { return Mirrored(vertex.Normal); };
        // Paint is in sRGB while glTF's vertex colours are linear; alpha passes unchanged.
        const auto color = [](const Vertex& vertex) { return glm::convertSRGBToLinear(vertex.Paint.Color); };
        const auto tint = [](const Vertex& vertex) { return float(vertex.Paint.Tint); };
        // The numbers are narrowed to bytes, so a bone's has to stay below 256.
        const auto joints = [](const Vertex& vertex) { return glm::u8vec4(vertex.Bones, 0, 0); };
        const auto weights = [](const Vertex& vertex) {
            return glm::vec4(1 - vertex.SecondWeight, vertex.SecondWeight, 0, 0);
        };

        Json attributes;
        attributes["POSITION"] = AddPositions(vertices);
        attributes["NORMAL"] = AddAccessor(Collect(vertices, normal), "VEC3");
        attributes["COLOR_0"] = AddAccessor(Collect(vertices, color), "VEC4");
        if (std::ranges::any_of(vertices, tint))
            attributes["_TINT"] = AddAccessor(Collect(vertices, tint), "SCALAR");
        if (!_figure.Bones.empty()) {
            attributes["JOINTS_0"] = AddAccessor(Collect(vertices, joints), "VEC4", eComponent::Byte);
            attributes["WEIGHTS_0"] = AddAccessor(Collect(vertices, weights), "VEC4");
        }
        return attributes;
    }

    void AddSurface(const SurfaceKey& key, const Mesh& mesh)
    {
        if (mesh.Triangles.empty())
            return;
        std::vector<std::uint32_t> indices;
        // Mirroring flips the side that a triangle faces, so two corners are swapped to bring its
        // front back.
        for (const glm::uvec3& triangle : mesh.Triangles)
            indices.insert(indices.end(), {triangle.x, triangle.z, triangle.y});
        const Json primitive{{"attributes", AddAttributes(mesh.Vertices)},
                             {"indices", AddAccessor(indices, "SCALAR", eComponent::Index)},
                             {"material", MaterialNamed(key.Material)}};
        const std::size_t index = MeshNamed(key.Mesh);
        _document["meshes"][index]["primitives"] += primitive;
    }

    void AddClip(const Clip& clip)
    {
        std::vector<float> times;
        times.reserve(clip.Frames.size());
        // Five frames over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. The fraction is worked out
        // first, so the last is exactly 1 and its time equals the upper bound set below.
        for (std::size_t frame = 0; frame < clip.Frames.size(); ++frame)
            times.push_back(clip.Seconds * (float(frame) / float(clip.Frames.size() - 1)));
        const std::size_t input = AddAccessor(times, "SCALAR");
        SetBounds(input, Json::array({0}), Json::array({clip.Seconds}));

        Json animation{{"name", clip.Name}};
        for (std::size_t bone = 0; bone < _figure.Bones.size(); ++bone) {
            const auto addChannel = [&](const char* path, const char* type, const auto& valueOf) {
                const auto values = Collect(clip.Frames, [&](const Pose& pose) { return valueOf(pose[bone]); });
                // A value that stays at rest throughout gets no channel, since the node already
                // has it: its translation is the rest offset, and glTF's defaults are no rotation
                // and a scale of 1.
                if (std::ranges::count(values, valueOf(BonePose{})) == std::ssize(values))
                    return;
                // The sampler count is read before the sampler is added, so it is the index that
                // the new one will get.
                animation["channels"] +=
                    Json{{"sampler", animation["samplers"].size()}, {"target", {{"node", bone}, {"path", path}}}};
                animation["samplers"] += Json{{"input", input}, {"output", AddAccessor(values, type)}};
            };
            const glm::vec3 rest = _figure.RestOffset(bone);
            addChannel("translation", "VEC3", [rest](const BonePose& pose) { return Mirrored(rest + pose.Offset); });
            addChannel("rotation", "VEC4", [](const BonePose& pose) { return Mirrored(pose.Rotation); });
            addChannel("scale", "VEC3", [](const BonePose& pose) { return pose.Scale; });
        }
        Add("animations", std::move(animation));
    }

    const Figure& _figure;
    Json _document;
    std::string _buffer;
    std::map<std::string, std::size_t> _materials;
    std::map<std::string, std::size_t> _meshes;
};

} // namespace

std::string Figure::EncodeGlb() const { return GlbWriter(*this).Bytes(); }

} // namespace Velk::Bake
