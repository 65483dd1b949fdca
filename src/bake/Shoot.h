#pragma once

#include "bake/Recipe.h"
#include "base/Math.h"

namespace Velk::Bake {

// How templates and models are photographed. The defaults resemble the battle camera.
struct ShootPlan {
    // Resource paths; a folder stands for everything in it.
    std::vector<std::string> Subjects;
    // Seconds after a subject appears. Each gives a picture.
    std::vector<float> Moments{0};
    std::string Backdrop = "Prefabs/Looks/Backdrop";
    int Pixels = 256;
    // The height of a picture in metres, and the point in its middle.
    float Span = 6;
    std::array<float, 3> Focus{0, 0.8f, 0};
    float Pitch = 48;
    float Yaw = 0;
    // Carries the subject to the right at this speed, with the camera beside it.
    float Speed = 0;
};

// Draws with the game's own renderer. The game's components are not part of the baker and are left out.
std::vector<Image> Shoot(const Folders& folders, const ShootPlan& plan);

} // namespace Velk::Bake
