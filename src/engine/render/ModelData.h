#pragma once

#include "base/Math.h"
#include "base/Result.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk {

struct Material;

struct JointTransform {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};

    static JointTransform FromMatrix(const Mat4& matrix);
    Mat4 ToMatrix() const;
};

// The contents of a model file, in the world's own axes, shared by everything that shows it.
struct ModelData {
    // A node of the file's hierarchy. Parents come before their children.
    struct Joint {
        std::string Name;
        std::optional<std::size_t> Parent;
        JointTransform Rest;
    };

    // The bones that move one vertex, heaviest first.
    struct Influence {
        std::array<std::uint16_t, 4> Bones{};
        Vec4 Weights{0};
    };

    struct Bone {
        std::size_t JointIndex;
        Mat4 InverseBind;
    };

    // Triangles of one material. A skinned surface has an influence for each vertex.
    struct Surface {
        std::shared_ptr<const Mesh> Triangles;
        std::shared_ptr<Material> Look;
        std::vector<Influence> Influences;
    };

    // The mesh of a joint, named after it. It follows its bones if it has any, and else the joint.
    struct Part {
        std::size_t JointIndex;
        std::vector<Surface> Surfaces;
        std::vector<Bone> Bones;
    };

    // Keys for one property of one joint. A rotation is stored as (x, y, z, w).
    struct Channel {
        enum class eProperty { Position, Rotation, Scale };

        std::size_t JointIndex;
        eProperty Property;
        bool IsStepped = false;
        std::vector<float> Times;
        std::vector<Vec4> Values;
    };

    struct Clip {
        std::string Name;
        float Length = 0;
        std::vector<Channel> Channels;
    };

    static constexpr std::array Extensions{".glb"};
    static Result<std::shared_ptr<ModelData>> Load(const ResourceFile& file);
    // Reads binary glTF 2.0. Needs no graphics device.
    static Result<ModelData> Decode(std::string_view bytes);

    const Clip* FindClip(std::string_view name) const;
    std::optional<std::size_t> FindJoint(std::string_view name) const;

    std::vector<Joint> Joints;
    std::vector<Part> Parts;
    std::vector<Clip> Clips;
};

} // namespace Velk
