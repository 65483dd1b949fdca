/*
 * Answers geometric questions about boxes, cylinders and capsules placed anywhere in the world.
 * Rays and closest points are worked out in the volume's own axes, where the shape is centred and
 * upright. Sphere casts walk forward by closest points; overlaps with a capsule try closest points
 * first and fall back on Bullet, which sees a shape through FarthestPoint. Axes must hold unit
 * vectors at right angles, because `vector * Axes` serves as the inverse turn.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <limits>
#include <numbers>

namespace Velk {

namespace {

constexpr float Tiny = 1e-4f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The stretch of a line that lies inside a shape.
struct Span {
    float Enter = -Infinity;
    float Leave = Infinity;

    bool IsEmpty() const { return Enter > Leave; }
    Span operator&(Span other) const { return {std::max(Enter, other.Enter), std::min(Leave, other.Leave)}; }
    // For the parts of one convex shape, between which there is no gap.
    Span operator|(Span other) const { return {std::min(Enter, other.Enter), std::max(Leave, other.Leave)}; }
};

// Leaves the other operand of | unchanged, so a part that the line misses adds nothing to a union.
constexpr Span Nowhere{Infinity, -Infinity};

Span ThroughSlab(float origin, float direction, float halfWidth)
{
    // A line parallel to the slab is inside for its whole length or not at all; dividing would
    // give NaN for an origin on a face.
    if (direction == 0)
        return std::abs(origin) <= halfWidth ? Span{} : Nowhere;
    // From -3 with direction 1 and half width 1, the faces lie at 2 and 4. A negative direction
    // meets the high face first.
    const float toLow = (-halfWidth - origin) / direction;
    const float toHigh = (halfWidth - origin) / direction;
    return {std::min(toLow, toHigh), std::max(toLow, toHigh)};
}

// With flattened vectors the ball is an endless upright cylinder.
Span ThroughBall(Vec3 origin, Vec3 direction, float radius)
{
    // Solves pace * t * t + 2 * along * t + outside = 0 with the twos cancelled. From (0, 0, -5)
    // along +Z at radius 1, pace is 1, outside 24, along -5 and the discriminant 1, so the line is
    // inside from 4 to 6.
    const float pace = SquaredLength(direction);
    const float outside = SquaredLength(origin) - radius * radius;
    // Happens for a ray along a cylinder's axis, whose flattened direction is nearly zero.
    if (pace < Tiny * Tiny)
        return outside <= 0 ? Span{} : Nowhere;
    const float along = glm::dot(origin, direction);
    const float discriminant = along * along - pace * outside;
    if (discriminant < 0)
        return Nowhere;
    const float root = std::sqrt(discriminant);
    return {(-along - root) / pace, (-along + root) / pace};
}

Span ThroughCylinder(Vec3 origin, Vec3 direction, float radius, float halfHeight)
{
    const Span span =
        ThroughBall(Flattened(origin), Flattened(direction), radius) & ThroughSlab(origin.y, direction.y, halfHeight);
    // An empty span must become Nowhere before a capsule joins it to its balls: 3 to 2 joined with
    // 5 to 6 would give 3 to 6.
    return span.IsEmpty() ? Nowhere : span;
}

// Half the length of the segment that a capsule is wrapped around.
float HalfSpine(const Volume& capsule) { return std::max(0.0f, capsule.HalfSize.y - capsule.HalfSize.x); }

Vec3 ClosestOnSpine(const Volume& capsule, Vec3 point)
{
    const float along = glm::dot(point - capsule.Center, capsule.Axes[1]);
    return capsule.Center + capsule.Axes[1] * std::clamp(along, -HalfSpine(capsule), HalfSpine(capsule));
}

Vec3 Limited(Vec3 vector, float length)
{
    const float squared = SquaredLength(vector);
    return squared <= length * length ? vector : vector * (length / std::sqrt(squared));
}

Vec3 FarthestPoint(const Volume& volume, Vec3 direction)
{
    const Vec3 local = direction * volume.Axes;
    const Vec3 corner = glm::mix(volume.HalfSize, -volume.HalfSize, glm::lessThan(local, Vec3(0)));
    Vec3 point = corner;
    if (volume.Kind == eVolumeKind::Cylinder)
        point = Normalized(Flattened(local)) * volume.HalfSize.x + Axis::Up * corner.y;
    else if (volume.Kind == eVolumeKind::Capsule)
        point = local * volume.HalfSize.x + Axis::Up * std::copysign(HalfSpine(volume), corner.y);
    return volume.Center + volume.Axes * point;
}

// Lets Bullet's solver see a volume through its farthest points.
class SupportShape final : public btConvexInternalShape {
public:
    explicit SupportShape(const Volume& volume) : _volume(volume)
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // Bullet adds the margin around the support points, so a larger one would deepen every
        // contact.
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        const Vec3 point = FarthestPoint(_volume, Normalized(Vec3(direction.x(), direction.y(), direction.z())));
        return {point.x, point.y, point.z};
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override
    {
        std::transform(directions, directions + count, points,
                       [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Volume"; }

private:
    const Volume& _volume;
};

std::optional<Volume::Contact> SolvePenetration(const Volume& first, const Volume& second)
{
    const SupportShape firstShape(first);
    const SupportShape secondShape(second);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&firstShape, identity, &secondShape, identity, btVector3(1, 0, 0), result))
        return std::nullopt;
    return Volume::Contact{{result.normal.x(), result.normal.y(), result.normal.z()}, -result.distance};
}

} // namespace

// Sums how far each half axis extends along the world's axes: a box of half size 1 turned 45
// degrees about Y reaches 0.71 + 0.71 = 1.41 in x. A cylinder counts as its box, so a tilted one
// may get more room than it fills.
Vec3 Volume::Reach() const
{
    if (Kind == eVolumeKind::Capsule)
        return glm::abs(Axes[1]) * HalfSpine(*this) + HalfSize.x;
    return glm::abs(Axes[0]) * HalfSize.x + glm::abs(Axes[1]) * HalfSize.y + glm::abs(Axes[2]) * HalfSize.z;
}

std::vector<Vec2> Volume::Footprint(float margin) const
{
    constexpr int Directions = 16;
    Volume grown = *this;
    grown.HalfSize += margin;

    std::vector<Vec2> corners;
    for (int index = 0; index < Directions; ++index) {
        // Half a step round, so that no direction meets a wall of the grid square on.
        const float angle = (static_cast<float>(index) + 0.5f) * 2 * std::numbers::pi_v<float> / Directions;
        const Vec3 point = FarthestPoint(grown, {std::sin(angle), 0, std::cos(angle)});
        const Vec2 corner(point.x, point.z);
        // An upright box aligned with the world yields each corner from four directions, so 16
        // shrink to 4. Comparing with all known corners also catches a last direction that lands
        // on the first corner again.
        if (std::ranges::none_of(corners, [&](Vec2 known) { return glm::distance(known, corner) < 0.001f; }))
            corners.push_back(corner);
    }
    return corners;
}

Vec3 Volume::ClosestPoint(Vec3 point) const
{
    if (Kind == eVolumeKind::Capsule) {
        const Vec3 onSpine = ClosestOnSpine(*this, point);
        return onSpine + Limited(point - onSpine, HalfSize.x);
    }
    const Vec3 local = (point - Center) * Axes;
    Vec3 inside = glm::clamp(local, -HalfSize, HalfSize);
    if (Kind == eVolumeKind::Cylinder)
        inside = Limited(Flattened(local), HalfSize.x) + Axis::Up * inside.y;
    // Adds only the correction, so a point inside comes back exactly as it was.
    return point + Axes * (inside - local);
}

std::optional<float> Volume::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const
{
    const Vec3 from = (origin - Center) * Axes;
    const Vec3 along = direction * Axes;
    Span span;
    switch (Kind) {
    case eVolumeKind::Box:
        for (int axis = 0; axis < 3; ++axis)
            span = span & ThroughSlab(from[axis], along[axis], HalfSize[axis]);
        break;
    case eVolumeKind::Cylinder: span = ThroughCylinder(from, along, HalfSize.x, HalfSize.y); break;
    case eVolumeKind::Capsule: {
        const Vec3 tip = Axis::Up * HalfSpine(*this);
        // For a sphere the spine has no length, and the balls alone decide.
        span = ThroughCylinder(from, along, HalfSize.x, tip.y) | ThroughBall(from - tip, along, HalfSize.x) |
               ThroughBall(from + tip, along, HalfSize.x);
        break;
    }
    }
    // A negative Enter means that the ray starts inside or has the volume behind it.
    if (span.IsEmpty() || span.Enter < 0 || span.Enter > maxDistance)
        return std::nullopt;
    return span.Enter;
}

std::optional<float> Volume::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance) const
{
    // Steps to the plane that touches the volume at its closest point, which a convex volume never reaches across.
    constexpr int MaxSteps = 32;
    float travelled = 0;
    for (int step = 0; step < MaxSteps && travelled <= maxDistance; ++step) {
        const Vec3 center = origin + direction * travelled;
        const Vec3 towards = ClosestPoint(center) - center;
        const float gap = glm::length(towards) - radius;
        // Comes before the normalizing below, as a centre inside the volume gives a zero vector.
        // Contact at the first step is an overlap at the start, which counts as no hit.
        if (gap < Tiny)
            return step == 0 ? std::nullopt : std::optional(travelled);
        // The share of each unit travelled that closes the gap: a gap of 2 at 0.5 allows a step of
        // 4. At zero or below the sphere comes no nearer.
        const float approach = glm::dot(glm::normalize(towards), direction);
        if (approach <= 0)
            break;
        travelled += gap / approach;
    }
    return std::nullopt;
}

std::optional<Volume::Contact> Volume::Penetration(const Volume& other) const
{
    if (Kind != eVolumeKind::Capsule) {
        if (other.Kind != eVolumeKind::Capsule)
            return SolvePenetration(*this, other);
        const auto contact = other.Penetration(*this);
        return contact ? std::optional(Contact{-contact->Normal, contact->Depth}) : std::nullopt;
    }

    // Nearly every contact is a shallow one of a character or a shot. Going back and forth between the capsule's spine
    // and the other volume finds it at a hundredth of the general solver's cost.
    constexpr int MaxRounds = 4;
    Vec3 onSpine = Center;
    for (int round = 0; round < MaxRounds; ++round) {
        const Vec3 onOther = other.ClosestPoint(onSpine);
        const Vec3 closer = ClosestOnSpine(*this, onOther);
        const float distance = glm::distance(closer, onOther);
        // The spine touches or enters the other volume, so the two points give no direction out
        // and the general solver takes over.
        if (distance < Tiny)
            break;
        // Settled once the spine point moves less than 0.01, which a sphere does in the first
        // round. With a radius of 0.5 and a distance of 0.3 the depth is 0.2.
        if (SquaredLength(closer - onSpine) < Tiny) {
            if (distance >= HalfSize.x)
                return std::nullopt;
            return Contact{(closer - onOther) / distance, HalfSize.x - distance};
        }
        onSpine = closer;
    }
    return SolvePenetration(*this, other);
}

} // namespace Velk
