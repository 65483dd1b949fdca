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
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    static JointTransform FromMatrix(const Mat4& matrix);
    Mat4 ToMatrix() const;
};

// The contents of a model file, in the world's own axes, shared by everything that shows it.
struct ModelData {
    // A node of the file's hierarchy. Parents come before their children.
    struct Joint {
        std::string name;
        std::optional<std::size_t> parent;
        JointTransform rest;
    };

    // The bones that move one vertex, heaviest first.
    struct Influence {
        std::array<std::uint16_t, 4> bones{};
        Vec4 weights{0};
    };

    struct Bone {
        std::size_t jointIndex;
        Mat4 inverseBind;
    };

    // Triangles of one material. A skinned surface has an influence for each vertex.
    struct Surface {
        std::shared_ptr<const Mesh> triangles;
        std::shared_ptr<Material> look;
        std::vector<Influence> influences;
    };

    // The mesh of a joint, named after it. It follows its bones if it has any, and else the joint.
    struct Part {
        std::size_t jointIndex;
        std::vector<Surface> surfaces;
        std::vector<Bone> bones;
    };

    // Keys for one property of one joint. A rotation is stored as (x, y, z, w).
    struct Channel {
        enum class eProperty { Position, Rotation, Scale };

        std::size_t jointIndex;
        eProperty property;
        bool isStepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Channel> channels;
    };

    static constexpr std::array Extensions{".glb"};
    static Result<std::shared_ptr<ModelData>> Load(const ResourceFile& file);
    // Reads binary glTF 2.0. Needs no graphics device.
    static Result<ModelData> Decode(std::string_view bytes);

    const Clip* FindClip(std::string_view name) const;
    std::optional<std::size_t> FindJoint(std::string_view name) const;

    std::vector<Joint> joints;
    std::vector<Part> parts;
    std::vector<Clip> clips;
};

}
