#pragma once

#include "bake/mesh/Figure.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// Gives a figure its skeleton and turns poses and key frames into clips. Hands and feet are posed by where they
// should be; the rig bends the limbs to get them there.
class Rig {
public:
    explicit Rig(Figure& figure) : _figure(figure) {}

    void AddBone(const Statement& statement, int parent = -1);
    void AddPose(const Statement& statement);
    void AddClip(const Statement& statement);

private:
    enum eChannel { Turn, Move, Size };
    // What the animator has set, by bone and channel. Size is kept as its departure from 1.
    using Controls = std::map<std::pair<int, eChannel>, glm::vec3>;

    struct Key {
        float Time;
        Controls Controls;
        std::string Ease;
    };

    struct Limb {
        int End;
        int Anchor;     // The bone whose displacement carries the limb's target along.
        glm::vec3 Pole; // Where the middle joint points.
    };

    Controls ReadControls(const Statement& statement) const;
    Controls Mirrored(const Controls& controls) const;
    std::vector<Key> ReadKeys(const Statement& clip) const;
    static Controls Interpolate(const std::vector<Key>& keys, float time, bool isLooping);
    void AddSway(const Statement& sway, float time, Controls& controls) const;
    Pose Solve(const Controls& controls) const;
    void Reach(const Limb& limb, const std::vector<glm::mat4>& places, Pose& pose) const;

    Figure& _figure;
    std::vector<Limb> _limbs;
    std::map<std::string, Controls> _poses;
};

} // namespace Velk::Bake
