/*
 * Decodes binary glTF into ModelData. Decode checks the chunk lengths, lets the parser build its
 * own structure and gives that to a Reader, which reads joints, materials, parts and clips in that
 * order. Indices and sizes are checked before use, and a failed check throws Damage, which Decode
 * turns into a failed Result. On the way everything is mirrored along X: positions, normals,
 * rotations, matrices and the winding of triangles must all change together, or skins and
 * animations no longer fit their meshes.
 */
#include "base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <utility>

namespace Velk {
namespace {

// Unwinds the reader to Decode, which reports it as a value.
struct Damage {
    // Always a string literal here, so nobody has to own it.
    const char* Reason;
};

// Throws, so it may be called only beneath the try block in Decode.
void Require(bool holds, const char* reason)
{
    if (!holds)
        throw Damage{reason};
}

// Returns the element, or throws Damage. Takes signed and unsigned indices alike.
template <class T>
const T& Item(const std::vector<T>& items, std::integral auto index)
{
    // The cmp functions compare by value. The parser's -1 for an absent index therefore fails
    // here, where a plain comparison would first turn it into a huge unsigned number.
    Require(std::cmp_greater_equal(index, 0) && std::cmp_less(index, items.size()), "an index is out of range");
    return items[index];
}

// Model files are right-handed and the world is left-handed. Mirroring X keeps up and front where they are.
Vec3 Mirrored(const Vec3& vector) { return {-vector.x, vector.y, vector.z}; }

// Mirroring X reverses turns about Y and Z and leaves those about X alone. A quarter turn about Y,
// (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
Vec4 MirroredRotation(const Vec4& xyzw)
{
    // A zero quaternion has no direction, and normalizing it would divide by zero.
    Require(glm::length(xyzw) > 0, "a rotation is zero");
    return glm::normalize(Vec4(xyzw.x, -xyzw.y, -xyzw.z, xyzw.w));
}

Mat4 Mirrored(const Mat4& matrix)
{
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    // The mirror is its own inverse, so this expresses the same transform in mirrored axes. The
    // product of two mirrored matrices equals the mirrored product, which keeps joint chains and
    // inverse binds consistent. A shift by (3, 0, 0) becomes one by (-3, 0, 0).
    return mirror * matrix * mirror;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized)
{
    T value;
    // Copied because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Maps the integer range to 0..1 or -1..1. An unsigned byte of 255 gives 1. A signed one of
    // -128 would give -1.008 and is held at -1.
    return isNormalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    // A float is already the value. Dividing it by the largest float would leave next to nothing.
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    // Doubles arrive here too: they have a size, so the layout check in ReadAccessor lets them
    // through.
    default: throw Damage{"an accessor has an unknown number type"};
    }
}

// Indices pass through ReadAccessor as floats. The range is tested before the cast, since casting
// a float that does not fit is undefined. A count of 3 admits 0 to 2, and fractions are cut off.
std::uint32_t ToIndex(float number, std::size_t count)
{
    Require(number >= 0 && number < static_cast<float>(count), "a vertex or bone index is out of range");
    return static_cast<std::uint32_t>(number);
}

// The parser leaves these arrays empty where the file has no value, and such a property keeps its
// default.
JointTransform RestTransform(const tinygltf::Node& node)
{
    JointTransform rest;
    // A full matrix takes precedence over separate values. It is mirrored first and then split, so
    // any shear in it is lost.
    if (node.matrix.size() == 16) {
        return JointTransform::FromMatrix(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
    }
    if (node.translation.size() == 3)
        rest.Position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4) {
        const Vec4 rotation = MirroredRotation(glm::make_vec4(node.rotation.data()));
        // The file puts w last, and the quaternion's constructor takes it first.
        rest.Rotation = {rotation.w, rotation.x, rotation.y, rotation.z};
    }
    // Scale is the same in mirrored axes.
    if (node.scale.size() == 3)
        rest.Scale = glm::make_vec3(node.scale.data());
    return rest;
}

// Needs the final winding and checked indices in threes, as ReadIndices returns them. Corners that
// share a vertex are smoothed together, while vertices that are repeated keep a hard edge.
void ComputeNormals(std::span<Vertex> vertices, std::span<const std::uint32_t> indices)
{
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return vertices[indices[first + offset]].Position; };
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum.
        for (const std::uint32_t index : indices.subspan(first, 3))
            sums[index] += glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    for (std::size_t index = 0; index < vertices.size(); ++index)
        vertices[index].Normal = Normalized(sums[index]);
}

// Needs the final normals. The corner of a cube has three vertices with normals along X, Y and Z,
// and each gets the hull (0.58, 0.58, 0.58). Only vertices of the same surface are joined.
void ComputeHull(std::span<Vertex> vertices)
{
    const auto place = [](const Vertex& vertex) {
        return std::array{vertex.Position.x, vertex.Position.y, vertex.Position.z};
    };
    // Positions must match exactly. The 0 and -0 that mirroring can produce compare equal, so they
    // still meet. A NaN would upset the order of the map, but ReadAccessor lets none in.
    std::map<std::array<float, 3>, Vec3> sums;
    for (const Vertex& vertex : vertices)
        sums[place(vertex)] += vertex.Normal;
    for (Vertex& vertex : vertices)
        vertex.Hull = Normalized(sums[place(vertex)]);
}

// A skin colour stands for the average of its slot, so that painted light and shade survive it.
void ComputeTintShades(std::span<Vertex> vertices)
{
    const auto brightness = [](const Vertex& vertex) {
        // The added 1 keeps the sum of an all-black slot above zero, as it is divided by below.
        // Green counts double.
        return 1.0f + vertex.Color.R + 2.0f * vertex.Color.G + vertex.Color.B;
    };
    struct Average {
        float Sum = 0;
        float Count = 0;
    };
    // One more than there are skin colours, because slot 0 collects the vertices without one. A
    // tint of 9 is refused by ToIndex.
    std::array<Average, Material::SkinColorCount + 1> slots;
    for (const Vertex& vertex : vertices) {
        Average& slot = slots[ToIndex(vertex.TintSlot, slots.size())];
        slot.Sum += brightness(vertex);
        ++slot.Count;
    }
    for (Vertex& vertex : vertices) {
        // The first loop has checked this slot and counted this vertex in it, so the cast is in
        // range and Count is at least 1.
        const Average& slot = slots[static_cast<std::size_t>(vertex.TintSlot)];
        // Brightness divided by the slot's average. Two vertices of brightness 101 and 301 average
        // 201 and get about 0.5 and 1.5.
        vertex.TintShade = brightness(vertex) * slot.Count / slot.Sum;
    }
}

ModelData::Influence MakeInfluence(const Vec4& bones, const Vec4& weights, std::size_t boneCount)
{
    const float total = glm::dot(weights, Vec4(1));
    // Also catches a skinned mesh without weights, for which ReadAttribute fills in zeros.
    Require(total > 0, "a vertex has no bone");
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int slot) { return weights[slot]; });

    ModelData::Influence influence;
    // Stops at the first slot without weight, so the bone index there is neither used nor checked.
    // The remaining entries stay at bone 0 with weight 0.
    for (int rank = 0; rank < 4 && weights[order[rank]] > 0; ++rank) {
        influence.Bones[rank] = static_cast<std::uint16_t>(ToIndex(bones[order[rank]], boneCount));
        influence.Weights[rank] = weights[order[rank]] / total;
    }
    return influence;
}

// Expects lower case. Later tests win over earlier ones: "transparent additive" ends up Unlit and
// Additive. Where no word matches, the material keeps what it had.
void ChooseShading(std::string_view style, Material& material)
{
    if (Contains(style, "matte"))
        material.Shading = eShading::Matte;
    if (Contains(style, "unlit") || Contains(style, "additive"))
        material.Shading = eShading::Unlit;
    if (Contains(style, "transparent"))
        material.Blend = eBlend::Alpha;
    if (Contains(style, "additive"))
        material.Blend = eBlend::Additive;
}

// Turns a parsed file into a model, trusting none of its indices and sizes.
class Reader {
public:
    // Keeps only a reference to the file, which must outlive the reader.
    explicit Reader(const tinygltf::Model& file) : _file(file), _jointOfNode(file.nodes.size(), NoJoint) {}

    // May be called once, since it moves the model out.
    ModelData Read()
    {
        // Must come first: parts, bones and clips translate node numbers through _jointOfNode.
        ReadJoints();
        // Must come before the parts, whose surfaces pick their look from _materials by the file's
        // own index.
        for (const tinygltf::Material& material : _file.materials)
            _materials.push_back(ReadMaterial(material));
        for (std::size_t node = 0; node < _file.nodes.size(); ++node)
            if (_file.nodes[node].mesh >= 0)
                _model.Parts.push_back(ReadPart(_file.nodes[node], _jointOfNode[node]));
        for (const tinygltf::Animation& animation : _file.animations)
            _model.Clips.push_back(ReadClip(animation));
        // A member is not moved on return by itself, so without std::move the whole model would be
        // copied.
        return std::move(_model);
    }

private:
    // The largest size_t, which marks nodes that ReadJoints has not reached yet.
    static constexpr std::size_t NoJoint = -1;

    // The span points into the parsed file, so nothing is copied.
    std::span<const unsigned char> ViewBytes(int index) const
    {
        const tinygltf::BufferView& view = Item(_file.bufferViews, index);
        const std::span<const unsigned char> buffer = Item(_file.buffers, view.buffer).data;
        // Subtracting, after the offset has been checked, cannot wrap around, whereas the sum of
        // offset and length could.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a buffer view leaves its buffer");
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    // Reads each element into a T made of floats. Numbers that the file does not give stay as in `blank`.
    template <class T>
    std::vector<T> ReadAccessor(int index, const T& blank = T()) const
    {
        const tinygltf::Accessor& accessor = Item(_file.accessors, index);
        // An accessor without a buffer view has the index -1 and is refused in here. The unchecked
        // use of the same index below relies on that.
        const std::span bytes = ViewBytes(accessor.bufferView);
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(_file.bufferViews[accessor.bufferView]);
        // The test against sizeof(T) keeps the writes below inside an element: four numbers are
        // refused for a Vec3, while three fit a Vec4 and leave its last one blank.
        Require(numberSize > 0 && width > 0 && stride > 0 && width * sizeof(float) <= sizeof(T) &&
                    !accessor.sparse.isSparse,
                "an accessor has the wrong layout");
        // Three elements of 12 bytes, one every 16 bytes, need 2 * 16 + 12 = 44 bytes, since the
        // last one needs no padding after it. Limiting the count and the offset first keeps this
        // sum from overflowing. As the count is not zero, callers always get at least one element.
        Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + width * numberSize <= bytes.size(),
                "an accessor leaves its buffer view");

        std::vector<T> elements(accessor.count, blank);
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* source = &bytes[accessor.byteOffset + element * stride];
            auto* numbers = reinterpret_cast<float*>(&elements[element]);
            for (int place = 0; place < width; ++place) {
                // Numbers lie packed inside an element, whatever the stride between elements.
                numbers[place] = ReadNumber(source + place * numberSize, accessor);
                // Sorting, bounds and the position map all depend on real numbers.
                Require(std::isfinite(numbers[place]), "a number is not finite");
            }
        }
        return elements;
    }

    // An absent attribute yields `count` blanks. One that is present must have exactly `count`
    // elements, so callers can index all attributes of a mesh alike.
    template <class T>
    std::vector<T> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                 T blank) const
    {
        const auto attribute = primitive.attributes.find(name);
        if (attribute == primitive.attributes.end())
            return std::vector<T>(count, blank);
        std::vector<T> values = ReadAccessor(attribute->second, blank);
        Require(values.size() == count, "a mesh's attributes differ in length");
        return values;
    }

    // Walks the hierarchy in breadth from the nodes that are nobody's child, which puts parents
    // before children. If node 2 has the children 0 and 1, then node 2 becomes joint 0, and nodes
    // 0 and 1 become joints 1 and 2.
    void ReadJoints()
    {
        std::set<int> children;
        for (const tinygltf::Node& node : _file.nodes)
            children.insert(node.children.begin(), node.children.end());

        std::queue<std::pair<int, std::optional<std::size_t>>> waiting;
        for (int node = 0; node < std::ssize(_file.nodes); ++node)
            if (!children.contains(node))
                waiting.emplace(node, std::nullopt);
        for (; !waiting.empty(); waiting.pop()) {
            const auto [index, parent] = waiting.front();
            const tinygltf::Node& node = Item(_file.nodes, index);
            // Reaching a node a second time means that two lists, or one list twice, name it as a
            // child. Stopping here also keeps the walk from going on forever.
            Require(_jointOfNode[index] == NoJoint, "a node has two parents");
            // Set before the children are queued, because they take it as their parent.
            _jointOfNode[index] = _model.Joints.size();
            _model.Joints.push_back({node.name, parent, RestTransform(node)});
            for (const int child : node.children)
                waiting.emplace(child, _jointOfNode[index]);
        }
        // In a closed circle each node is somebody's child, so the walk never enters it and the
        // counts differ.
        Require(_model.Joints.size() == _file.nodes.size(), "nodes form a circle");
    }

    // The file's own settings come first, and the words in the style may then override them. The
    // base colour factor is not stored here, as ReadVertices multiplies it into the vertex
    // colours.
    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const
    {
        auto material = std::make_shared<Material>();
        material->IsTwoSided = source.doubleSided;
        // Masked materials are blended too.
        material->Blend = source.alphaMode == "OPAQUE" ? eBlend::Opaque : eBlend::Alpha;
        material->Shading = source.extensions.contains("KHR_materials_unlit") ? eShading::Unlit : eShading::Toon;
        const bool hasStyle = source.extras.Has("shading");
        // The "shading" extra replaces the name as the source of style words; the two are not
        // combined.
        ChooseShading(ToLower(hasStyle ? source.extras.Get("shading").Get<std::string>() : source.name), *material);

        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            // Leads from texture to image to buffer view, each step checked. An image kept outside
            // the file has no buffer view and is refused.
            const std::span bytes = ViewBytes(Item(_file.images, Item(_file.textures, texture).source).bufferView);
            Result<Bitmap> picture = Bitmap::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            Require(static_cast<bool>(picture), "a texture cannot be read");
            material->Picture =
                std::make_shared<Texture>(*std::move(picture), TextureOptions{.Mipmaps = true, .Repeat = true});
        }
        return material;
    }

    // White, which changes nothing in a product, stands in for a missing material or factor.
    Vec4 BaseColor(const tinygltf::Primitive& primitive) const
    {
        if (primitive.material < 0)
            return Vec4(1);
        const auto& factor = Item(_file.materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
        return factor.size() == 4 ? Vec4(glm::make_vec4(factor.data())) : Vec4(1);
    }

    // The number of positions sets the length for all other attributes.
    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const
    {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::vector positions = ReadAccessor<Vec3>(primitive.attributes.at("POSITION"));
        // Placeholder normals: ReadSurface computes real ones when the file has none.
        const std::vector normals = ReadAttribute(primitive, "NORMAL", positions.size(), Axis::Up);
        const std::vector uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vec2(0));
        // Colours given without alpha get 1 from the blank.
        const std::vector colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1));
        // Vertices without a tint land in slot 0, which no skin colour replaces.
        const std::vector tints = ReadAttribute(primitive, "_TINT", positions.size(), 0.0f);
        const Vec4 baseColor = BaseColor(primitive);

        std::vector<Vertex> vertices;
        vertices.reserve(positions.size());
        for (std::size_t index = 0; index < positions.size(); ++index)
            vertices.push_back({
                .Position = Mirrored(positions[index]),
                .Normal = Mirrored(normals[index]),
                .Uv = uvs[index],
                .Color = Pixel::From(glm::convertLinearToSRGB(colors[index] * baseColor)),
                .TintSlot = tints[index],
            });
        return vertices;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const
    {
        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            for (const float number : ReadAccessor<float>(primitive.indices))
                indices.push_back(ToIndex(number, vertexCount));
        } else {
            // Without indices, the vertices form triangles in the order they come in.
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        }
        // Strips and fans are refused. The multiple of three is also what the loop below and
        // ComputeNormals need to stay within the list.
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0,
                "a mesh is not made of triangles");

        // The mirror has turned every triangle inside out.
        for (std::size_t first = 0; first < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        return indices;
    }

    // The order matters: the indices get their final winding before normals are computed from
    // them, and the normals are final before the hull averages them.
    ModelData::Surface ReadSurface(const tinygltf::Primitive& primitive, std::size_t boneCount) const
    {
        std::vector vertices = ReadVertices(primitive);
        std::vector indices = ReadIndices(primitive, vertices.size());
        if (!primitive.attributes.contains("NORMAL"))
            ComputeNormals(vertices, indices);
        ComputeHull(vertices);
        ComputeTintShades(vertices);

        ModelData::Surface surface;
        // A rigid part has no bones, and its surfaces keep an empty list of influences.
        if (boneCount > 0) {
            const std::vector bones = ReadAttribute(primitive, "JOINTS_0", vertices.size(), Vec4(0));
            const std::vector weights = ReadAttribute(primitive, "WEIGHTS_0", vertices.size(), Vec4(0));
            for (std::size_t index = 0; index < vertices.size(); ++index)
                surface.Influences.push_back(MakeInfluence(bones[index], weights[index], boneCount));
        }
        surface.Triangles = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
        // Surfaces that name the same material share one object. Each surface without a material
        // gets a default of its own.
        surface.Look = primitive.material < 0 ? std::make_shared<Material>() : Item(_materials, primitive.material);
        return surface;
    }

    std::vector<ModelData::Bone> ReadBones(const tinygltf::Skin& skin) const
    {
        // Without matrices, the identity stands for each bone.
        const std::vector inverseBinds = skin.inverseBindMatrices >= 0 ? ReadAccessor<Mat4>(skin.inverseBindMatrices)
                                                                       : std::vector(skin.joints.size(), Mat4(1));
        std::vector<ModelData::Bone> bones;
        bones.reserve(skin.joints.size());
        for (const int node : skin.joints)
            bones.push_back({Item(_jointOfNode, node), Mirrored(Item(inverseBinds, bones.size()))});
        return bones;
    }

    // Bones are read first because the surfaces check their bone numbers against the count.
    ModelData::Part ReadPart(const tinygltf::Node& node, std::size_t joint) const
    {
        ModelData::Part part{.JointIndex = joint};
        if (node.skin >= 0)
            part.Bones = ReadBones(Item(_file.skins, node.skin));
        for (const tinygltf::Primitive& primitive : Item(_file.meshes, node.mesh).primitives)
            part.Surfaces.push_back(ReadSurface(primitive, part.Bones.size()));
        // Model and ModelPart take the front surface of a part without asking.
        Require(!part.Surfaces.empty(), "a mesh is empty");
        return part;
    }

    // The caller must have set the channel's property, which decides how values are mirrored.
    void ReadKeys(const tinygltf::AnimationSampler& sampler, ModelData::Channel& channel) const
    {
        channel.IsStepped = sampler.interpolation == "STEP";
        channel.Times = ReadAccessor<float>(sampler.input);
        // Equal times are allowed.
        Require(std::ranges::is_sorted(channel.Times), "a clip's keys are out of order");

        // A spline key stands between its two tangents. It is played as a straight one.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Read as four numbers for every property. Positions and scales leave the last at 0.
        const std::vector values = ReadAccessor<Vec4>(sampler.output);
        for (std::size_t key = 0; key < channel.Times.size(); ++key) {
            // For a spline, key 2 is at 2 * 3 + 1 = 7. Otherwise stride / 2 is 0 and key 2 is at
            // 2. Too few values are refused.
            Vec4 value = Item(values, key * stride + stride / 2);
            if (channel.Property == ModelData::Channel::eProperty::Position)
                value.x = -value.x;
            else if (channel.Property == ModelData::Channel::eProperty::Rotation)
                value = MirroredRotation(value);
            channel.Values.push_back(value);
        }
    }

    ModelData::Clip ReadClip(const tinygltf::Animation& animation) const
    {
        using enum ModelData::Channel::eProperty;
        static const StringMap<ModelData::Channel::eProperty> Properties{
            {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};

        ModelData::Clip clip{.Name = animation.name};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto property = Properties.find(source.target_path);
            // Other targets, such as morph weights, are left out without failing the file.
            if (property == Properties.end())
                continue;
            ModelData::Channel channel{.JointIndex = Item(_jointOfNode, source.target_node),
                                       .Property = property->second};
            ReadKeys(Item(animation.samplers, source.sampler), channel);
            // The clip lasts as long as its longest channel: ends at 1 and 2.5 seconds give 2.5.
            // Times is never empty, since ReadAccessor refuses a count of zero.
            clip.Length = std::max(clip.Length, channel.Times.back());
            clip.Channels.push_back(std::move(channel));
        }
        return clip;
    }

    const tinygltf::Model& _file;
    ModelData _model;
    // From the file's node numbers to the joints' numbers, which differ because joints are sorted
    // parents first.
    std::vector<std::size_t> _jointOfNode;
    std::vector<std::shared_ptr<Material>> _materials;
};

// The parser takes the chunks' lengths on trust.
bool HasSoundChunks(std::string_view bytes)
{
    constexpr std::size_t FileHeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    // Steps from one chunk header to the next. Chunks of 100 and 40 bytes need a file of exactly
    // 12 + 108 + 48 = 168 bytes.
    std::size_t offset = FileHeaderSize;
    while (offset + ChunkHeaderSize <= bytes.size()) {
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[offset], sizeof length);
        offset += ChunkHeaderSize + length;
    }
    // A chunk that is too long overshoots the end, and a leftover shorter than a header falls
    // short of it. A file of under 12 bytes fails as well.
    return offset == bytes.size();
}

} // namespace

Result<ModelData> ModelData::Decode(std::string_view bytes)
{
    // Has to happen before the parser sees the bytes.
    if (!HasSoundChunks(bytes))
        return Fail("The model is damaged: its chunks do not fill the file");

    // A model is one file, so the parser gets no way to open others. Pictures are decoded where they are used.
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});
    // Reports success without decoding, so the parser accepts each image and ReadMaterial finds
    // its bytes in the buffer view.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model file;
    std::string error;
    std::string warning;
    try {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // Warnings are collected but do not fail the model.
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, static_cast<unsigned>(bytes.size())))
            return Fail("The model is damaged: {}", Trim(error));
        // The model is returned by value and holds nothing that points into `file`, which ends
        // with this function.
        return Reader(file).Read();
    } catch (const Damage& damage) {
        return Fail("The model is damaged: {}", damage.Reason);
    } catch (const std::exception& exception) {
        // Catches what the standard library throws, such as a failed allocation, so that it too
        // becomes a failed Result.
        return Fail("The model is damaged: {}", exception.what());
    }
}

} // namespace Velk
