/*
 * Turns a few control points into a polyline in two passes: Sample lays a dense curve through
 * them, then Simplify drops the samples that the tolerance can spare. Position and radius are
 * handled together as four coordinates, so a bulge in thickness counts as a deviation just as a
 * bend does.
 */
#include "bake/mesh/Spline.h"

namespace Velk::Bake {

namespace {

// Sample puts control point n at index n * SamplesPerSpan, and Flatten finds the control points
// again by that rule.
constexpr int SamplesPerSpan = 8;

glm::vec4 Coordinates(const SplinePoint& point) { return {point.Position, point.Radius}; }

// A stand-in for the point beyond `end`, along the true one's direction but as far away as the span is long, which
// keeps unevenly spaced points from making loops.
glm::vec4 Neighbour(const SplinePoint& other, const SplinePoint& end, const SplinePoint* beyond)
{
    const glm::vec4 span = Coordinates(end) - Coordinates(other);
    // At a corner the curve leaves straight on, whatever lies beyond, so the spans on either side
    // do not bend each other.
    if (!beyond || end.IsCorner)
        return Coordinates(end) + span;
    const glm::vec4 next = Coordinates(*beyond) - Coordinates(end);
    return Coordinates(end) + next * (glm::length(span) / std::max(glm::length(next), 1e-6f));
}

Spline Sample(const Spline& points, bool isClosed)
{
    const int count = int(points.size());
    const auto at = [&](int index) {
        return isClosed || (index >= 0 && index < count) ? &points[(index + count) % count] : nullptr;
    };
    Spline samples;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const SplinePoint& from = *at(i);
        const SplinePoint& to = *at(i + 1);
        const glm::vec4 before = Neighbour(to, from, at(i - 1));
        const glm::vec4 after = Neighbour(from, to, at(i + 2));
        samples.push_back(from);
        for (int step = 1; step < SamplesPerSpan; ++step) {
            const float t = float(step) / SamplesPerSpan;
            const glm::vec4 sample = CatmullRom(before, Coordinates(from), Coordinates(to), after, t);
            // The curve can overshoot between two radii, so a thin end could otherwise get a
            // negative one.
            samples.push_back({sample, std::max(sample.w, 0.f), from.Paint});
        }
    }
    samples.push_back(isClosed ? points.front() : points.back());
    return samples;
}

// Appends the samples after `first`, up to `last`, that the tolerance cannot do without.
void Simplify(const Spline& samples, std::size_t first, std::size_t last, float tolerance, Spline& result)
{
    const glm::vec4 chord = Coordinates(samples[last]) - Coordinates(samples[first]);
    std::size_t farthest = first;
    // Starting from the tolerance means that `farthest` stays at `first` when no sample strays too
    // far; the whole stretch then becomes one piece. Otherwise it is split at the worst sample.
    // `first` itself is never appended, so the caller must have done that.
    float largest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const glm::vec4 offset = Coordinates(samples[i]) - Coordinates(samples[first]);
        const float along = glm::dot(offset, chord) / std::max(glm::dot(chord, chord), 1e-12f);
        if (const float distance = glm::length(offset - chord * along); distance > largest) {
            largest = distance;
            farthest = i;
        }
    }
    if (farthest == first) {
        result.push_back(samples[last]);
        return;
    }
    Simplify(samples, first, farthest, tolerance, result);
    Simplify(samples, farthest, last, tolerance, result);
}

} // namespace

Spline Flatten(const Spline& points, float tolerance, bool isClosed)
{
    const Spline samples = Sample(points, isClosed);
    // However coarse the tolerance, a loop must keep an area and a spindle its belly.
    const bool isSpindle = points.front().Radius == 0 && points.back().Radius == 0;
    const std::size_t spans = samples.size() / SamplesPerSpan;
    // Control points at multiples of the stride are kept in any case: a loop of 12 spans keeps
    // those at 4, 8 and 12, and a spindle of 4 spans keeps its middle.
    const std::size_t stride = std::max<std::size_t>(1, isClosed ? spans / 3 : isSpindle ? (spans + 1) / 2 : spans);

    Spline result{samples.front()};
    std::size_t first = 0;
    for (std::size_t span = 1; span <= spans; ++span) {
        const std::size_t i = span * SamplesPerSpan;
        // The sample before a control point still carries the paint of the span that ends there.
        const bool isRepainted = samples[i].Paint.Color != samples[i - 1].Paint.Color;
        if (samples[i].IsCorner || isRepainted || span == spans || span % stride == 0) {
            Simplify(samples, first, i, tolerance, result);
            first = i;
        }
    }
    return result;
}

} // namespace Velk::Bake
