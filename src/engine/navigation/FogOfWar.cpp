/*
 * Works out how much of the ground a team can see, in two ways that share Lookout. ValueAt answers
 * for one point, with a ray to it from the team's units that have it in range, while Grid fills a
 * map for the watching team from a fan of rays per unit. Units and fogs stay in the engine's
 * FogRoster while enabled, and where several units look at one place the least fog wins.
 */
#include "engine/navigation/FogOfWar.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(FogUnit);
VELK_COMPONENT(FogOfWar);

namespace {

constexpr float EyeHeight = 0.5f;
constexpr float SoftEdge = 1.5f;
constexpr float SoftEdgeDegrees = 12;
// The drawn sight reaches a little into a wall, so that its near face is lit.
constexpr float WallDepthSeen = 0.6f;

// Holds bare pointers, which OnDisable has to take out again before a component goes away.
struct FogRoster {
    std::vector<FogOfWar*> Fogs;
    std::vector<const FogUnit*> Units;
};

// One unit's view at this moment.
class Lookout {
public:
    explicit Lookout(const FogUnit& unit)
        : _sight(unit.GetSight()),
          _eye(unit.GetNode().Position() + Axis::Up * EyeHeight),
          _facing(YawOf(unit.GetNode().Forward()))
    {}

    std::uint8_t FogAt(Vec3 position) const
    {
        const Vec3 offset = Flattened(position - _eye);
        const float distance = glm::length(offset);
        // The offset is flat, so the ray runs level at eye height. Testing the range first spares
        // the ray for points out of reach.
        if (distance >= _sight.Radius || Physics::Raycast(_eye, offset, distance, eLayer::Level))
            return FogOfWar::Unseen;
        return FogInTheOpen(distance, YawOf(offset));
    }

    void Reveal(FogGrid& grid) const
    {
        const std::vector<float> reaches = CastRays();
        const Vec2 eye = Vec2(_eye.x, _eye.z) - grid.Origin;
        // The cells around the circle of sight, clipped to the grid so that a unit near its edge
        // does not write outside Values.
        const IVec2 first = glm::max(IVec2((eye - _sight.Radius) / grid.CellSize), 0);
        const IVec2 last = glm::min(IVec2((eye + _sight.Radius) / grid.CellSize), grid.Cells - 1);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Vec2 offset = (Vec2(column, row) + 0.5f) * grid.CellSize - eye;
                const float distance = glm::length(offset);
                if (distance >= _sight.Radius)
                    continue;
                const float yaw = YawOf({offset.x, 0, offset.y});
                // Picks the nearest ray of the fan. With 100 rays a yaw of -90 becomes 75, the ray
                // cast at 270 degrees; without the added 360 the index would be negative. The
                // remainder folds a full turn back to ray 0.
                const long ray = std::lround((yaw + 360) / 360 * static_cast<float>(_sight.Rays)) % _sight.Rays;
                std::uint8_t& value = grid.Values[row * grid.Cells + column];
                if (distance <= reaches[ray])
                    value = std::min(value, FogInTheOpen(distance, yaw));
            }
        }
    }

private:
    std::vector<float> CastRays() const
    {
        std::vector<float> reaches;
        for (int ray = 0; ray < _sight.Rays; ++ray) {
            const Vec3 direction = FromYaw(360.0f * ray / _sight.Rays) * Axis::Forward;
            const auto hit = Physics::Raycast(_eye, direction, _sight.Radius, eLayer::Level);
            reaches.push_back(hit ? hit->Distance + WallDepthSeen : _sight.Radius);
        }
        return reaches;
    }

    std::uint8_t FogInTheOpen(float distance, float yaw) const
    {
        // The remainder measures the short way round: yaws of 350 and 10 are 20 degrees apart.
        const float degreesOutside = std::abs(std::remainder(yaw - _facing, 360.0f)) - _sight.Angle / 2;
        // Taking the smaller lets either the view angle or the inner radius clear a point. With an
        // angle of 90, a point 51 degrees off the facing is 6 outside, halfway through the soft
        // edge.
        const float outOfView =
            std::min(Clamp01(degreesOutside / SoftEdgeDegrees), Clamp01((distance - _sight.InnerRadius) / SoftEdge));
        // Fades out towards the radius: with a radius of 12, a distance of 11.25 gives 0.5 and so
        // a fog of 127.
        const float outOfReach = Clamp01(1 - (_sight.Radius - distance) / SoftEdge);
        return static_cast<std::uint8_t>(std::max(outOfView, outOfReach) * FogOfWar::Unseen);
    }

    FogUnit::Sight _sight;
    Vec3 _eye;
    float _facing;
};

} // namespace

void FogUnit::Configure(Fields& fields)
{
    fields.Read("team", _team);
    fields.Read("sight", _sight.Radius);
    fields.Read("innerSight", _sight.InnerRadius);
    fields.Read("sightAngle", _sight.Angle);
    fields.Read("rays", _sight.Rays);
    // Reveal takes a remainder by this count, so zero would be a division by zero.
    if (_sight.Rays < 1)
        fields.Fail("a fog unit needs rays to see with");
}

void FogUnit::OnEnable() { Engine::Get<FogRoster>().Units.push_back(this); }

void FogUnit::OnDisable() { std::erase(Engine::Get<FogRoster>().Units, this); }

FogOfWar* FogOfWar::Current()
{
    // The fog enabled last wins, and once it is disabled the one before it takes over again.
    const std::vector<FogOfWar*>& fogs = Engine::Get<FogRoster>().Fogs;
    return fogs.empty() ? nullptr : fogs.back();
}

std::uint8_t FogOfWar::ValueAt(int team, Vec3 position) const
{
    std::uint8_t value = Unseen;
    for (const FogUnit* unit : Engine::Get<FogRoster>().Units) {
        if (unit->Team() == team)
            value = std::min(value, Lookout(*unit).FogAt(position));
    }
    return value;
}

const FogGrid& FogOfWar::Grid()
{
    // _gridFrame starts empty, so the first call always fills the grid. Units that move after it
    // was filled show up in a later frame's grid.
    if (std::exchange(_gridFrame, Engine::FrameCount()) == Engine::FrameCount())
        return _grid;
    const Vec3 center = GetNode().Position();
    _grid.Origin = Vec2(center.x, center.z) - _size / 2;
    // Rounded up so that the cells cover the whole size: 112 at 0.5 a cell makes 224 a side.
    _grid.Cells = static_cast<int>(std::ceil(_size / _grid.CellSize));
    _grid.Values.assign(static_cast<std::size_t>(_grid.Cells) * _grid.Cells, Unseen);
    for (const FogUnit* unit : Engine::Get<FogRoster>().Units) {
        if (unit->Team() == _watchingTeam)
            Lookout(*unit).Reveal(_grid);
    }
    return _grid;
}

void FogOfWar::Configure(Fields& fields)
{
    fields.Read("team", _watchingTeam);
    fields.Read("size", _size);
    fields.Read("shade", _shade);
}

void FogOfWar::OnEnable() { Engine::Get<FogRoster>().Fogs.push_back(this); }

void FogOfWar::OnDisable() { std::erase(Engine::Get<FogRoster>().Fogs, this); }

} // namespace Velk
