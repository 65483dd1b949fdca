#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Velk {

// Clears the fog of war around its node for one side, as far as walls on the layer Level let it see.
class FogUnit final : public Component {
public:
    struct Sight {
        float Radius = 12;
        // Within this it sees all round.
        float InnerRadius = 0.5f;
        // The width of its view in degrees, centred on the node's facing.
        float Angle = 360;
        // How finely the drawn fog follows the walls.
        int Rays = 100;
    };

    // How far a unit sees is its template's affair, so the range is not used.
    void SetData(float /*range*/, int side) { _team = side; }
    int Team() const { return _team; }
    void SetTeam(int team) { _team = team; }
    const Sight& GetSight() const { return _sight; }
    void SetSight(Sight sight) { _sight = sight; }

private:
    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int _team = 0;
    Sight _sight;
};

// A square of ground cut into cells, row after row along +Z.
struct FogGrid {
    // The (x, z) of the corner of the first cell.
    Vec2 Origin;
    float CellSize = 0.5f;
    int Cells = 0;
    std::vector<std::uint8_t> Values;
};

// The fog over the ground around its node, from 0 (in plain sight) to 255 (unseen). It costs nothing until it is asked.
class FogOfWar final : public Component {
public:
    static constexpr std::uint8_t Unseen = 255;

    // Null while no fog is shown.
    static FogOfWar* Current();

    std::uint8_t ValueAt(int team, Vec3 position) const;
    // The fog of the side that is watching, worked out at most once a frame.
    const FogGrid& Grid();
    // What unseen ground is darkened with.
    Color Shade() const { return _shade; }

private:
    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int _watchingTeam = 0;
    float _size = 112;
    Color _shade{0.03f, 0.04f, 0.12f, 0.5f};
    FogGrid _grid;
    std::optional<std::uint64_t> _gridFrame;
};

} // namespace Velk
