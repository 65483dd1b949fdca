#pragma once

#include "base/Math.h"

#include <optional>
#include <vector>

namespace Velk {

enum class eVolumeKind { Box, Cylinder, Capsule };

// A convex shape at its place in the world. Cylinders and capsules stand along their own Y axis; a sphere is a capsule
// no taller than it is wide.
struct Volume {
    struct Contact {
        // The way out of the other volume.
        Vec3 Normal;
        float Depth = 0;
    };

    static Volume Sphere(Vec3 center, float radius)
    {
        return {eVolumeKind::Capsule, center, glm::mat3(1), Vec3(radius)};
    }

    // Half the size of the box around it that is aligned with the world.
    Vec3 Reach() const;
    // Its outline seen from above, as (x, z) corners in order, grown by the margin.
    std::vector<Vec2> Footprint(float margin) const;

    // The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    // How far along a unit direction a ray enters. A ray that starts inside does not.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    // The same for a sphere, which must not touch the volume where it starts.
    std::optional<float> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;
    std::optional<Contact> Penetration(const Volume& other) const;

    eVolumeKind Kind = eVolumeKind::Box;
    Vec3 Center;
    glm::mat3 Axes{1};
    // For the round kinds, x and z are the radius and y is half the whole height.
    Vec3 HalfSize;
};

} // namespace Velk
