#pragma once

#include "bake/mesh/Spline.h"

// The shapes come without normals: call Mesh::ComputeNormals with the crease angle that suits.
namespace Velk::Bake {

// An ellipsoid, which grows boxier as its squareness rises above 2.
struct Ellipsoid {
    glm::vec3 Radii{1};
    float Squareness = 2;

    // Degrees: longitude from the front towards the right, latitude upwards.
    glm::vec3 PointAt(float longitude, float latitude) const;
    // How far in front of the centre the surface lies, seen from the front at this point.
    float DepthAt(glm::vec2 point) const;
};

// How a shape goes round its axis: the steps of a whole turn, and the degrees that are built.
struct Sweep {
    int Sides = 8;
    glm::vec2 Arc{0, 360};
};

struct TubeSection {
    int Sides = 6;
    float Flatness = 1; // Thickness over width.
    // The direction in which the tube is thin at a point. Without it the tube starts thin in Z and does not twist.
    std::function<glm::vec3(glm::vec3)> ThinAxis;
};

// The sides that keep a circle within a tolerance.
int SidesFor(float radius, float tolerance);

Mesh MakeBall(const Ellipsoid& ellipsoid, Sweep sweep, glm::vec2 latitudes, Paint paint);
// Turns a profile of (radius, height) points about Y.
Mesh MakeLathe(const Spline& profile, Sweep sweep);
Mesh MakeTube(const Spline& path, const TubeSection& section);
// Extrudes a closed outline along Z. The faces are inset by `bevel.x` and the rim is cut back by `bevel.y`.
Mesh MakePlate(const Spline& outline, float depth, glm::vec2 bevel);
// Draws a closed outline to a point on either side, like a cut gem.
Mesh MakePeak(const Spline& outline, float depth);
// A closed outline and a brush stroke as flat pieces facing +Z, with no edge longer than `longestEdge`.
Mesh MakePatch(const Spline& outline, float longestEdge);
Mesh MakeStroke(const Spline& path, float longestEdge);

} // namespace Velk::Bake
