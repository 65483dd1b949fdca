/*
 * Moves rigid bodies, pushes them out of solid colliders, answers casts and raises trigger events.
 * Everything works on _placed, a copy of each collider's world volume, and finds candidates
 * through a bounding tree whose leaves may be looser than the volumes, so an exact test follows
 * each lookup. A fixed step refreshes the colliders that have moved, moves the bodies one by one
 * while gathering touches, and reports only at the end, when handlers may switch colliders off
 * without upsetting those loops. Between steps casts see the colliders where they were last
 * placed, newcomers excepted.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Velk {

namespace {

// A collider may move this far before the tree has to be rearranged for it.
constexpr float LeafSlack = 0.2f;
// So many colliders at once are a map, which is worth sorting into a better tree.
constexpr std::size_t NewcomersWorthSorting = 64;
constexpr int MaxSubsteps = 32;

btDbvtVolume BoundsAround(Vec3 center, Vec3 reach)
{
    return btDbvtVolume::FromCE({center.x, center.y, center.z}, {reach.x, reach.y, reach.z});
}

// The bounds of the first node are not tested, so a tree of a single leaf visits it wherever it
// is. Visitors must do their own exact test, and must not change the tree.
template <class Visitor>
void VisitLeaves(const btDbvtNode& node, const btDbvtVolume& bounds, const Visitor& visit)
{
    if (node.isleaf()) {
        visit(*static_cast<Collider*>(node.data));
        return;
    }
    for (const btDbvtNode* child : node.childs) {
        if (Intersect(child->volume, bounds))
            VisitLeaves(*child, bounds, visit);
    }
}

template <class T>
bool Has(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

void RaiseOnBoth(Event<Collider&> Collider::* event, Collider& trigger, Collider& solid)
{
    (trigger.*event).Raise(solid);
    (solid.*event).Raise(trigger);
}

} // namespace

Physics::Physics() : _tree(std::make_unique<btDbvt>())
{
    using enum eLayer;
    // All layers meet at first, and the links below take pairs away. Only neighbours of bodies
    // heed this table; casts bring their own mask.
    _layersMet.fill(LayerMask::All());
    for (const eLayer layer : {Level, Prop, Ground, Shot})
        LinkLayers(Trigger, layer, false);
    LinkLayers(Shot, Shot, false);
}

Physics::~Physics() = default;

template <class Visitor>
void Physics::ForEachNear(Vec3 center, Vec3 reach, LayerMask layers, const Visitor& visit) const
{
    if (_tree->empty())
        return;
    VisitLeaves(*_tree->m_root, BoundsAround(center, reach), [&](Collider& collider) {
        if (layers.Contains(collider.GetNode().Layer()))
            visit(collider);
    });
}

template <class Visitor>
void Physics::ForEachNeighbour(const Collider& collider, const Visitor& visit) const
{
    const LayerMask layers = _layersMet[ToInt(collider.GetNode().Layer())];
    ForEachNear(collider._placed.Center, collider._placed.Reach(), layers, [&](Collider& other) {
        // Also leaves out the collider itself, which shares its own body.
        if (other._body != collider._body)
            visit(other);
    });
}

template <class Visitor>
void Physics::ForEachSolid(Vec3 center, Vec3 reach, LayerMask layers, const Visitor& visit)
{
    Physics& physics = Engine::Get<Physics>();
    // A collider is often enabled before its node is put in place, and no step has caught up with
    // it yet.
    for (Collider* newcomer : physics._newcomers)
        physics.PlaceIfMoved(*newcomer);
    physics.ForEachNear(center, reach, layers, [&](Collider& collider) {
        if (!collider._isTrigger)
            visit(collider);
    });
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers)
{
    // A radius of zero makes SphereCast use the volumes' ray test.
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers)
{
    constexpr float WorldSize = 10000;
    const Vec3 unit = Normalized(direction);
    // Without a direction there is nothing to hit.
    if (unit == Vec3(0))
        return std::nullopt;

    std::optional<CastHit> nearest;
    // The box searched is centered half way along the cast: 10 units along X with a radius of 0.5
    // give a center 5 ahead and a reach of 5.5, 0.5 and 0.5. WorldSize keeps the box finite when
    // maxDistance is not.
    const Vec3 halfWay = unit * (std::min(maxDistance, WorldSize) / 2);
    ForEachSolid(origin + halfWay, glm::abs(halfWay) + radius, layers, [&](Collider& collider) {
        // The limit shrinks to the best hit so far, so whatever distance comes back can replace it
        // without a comparison.
        const float limit = nearest ? nearest->Distance : maxDistance;
        const std::optional<float> distance = radius > 0 ? collider._placed.SphereCast(origin, radius, unit, limit)
                                                         : collider._placed.Raycast(origin, unit, limit);
        if (distance)
            nearest = {&collider, origin + unit * *distance, *distance};
    });
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    const auto squaredDistance = [center](const Collider* collider) {
        return SquaredLength(collider->_placed.ClosestPoint(center) - center);
    };
    std::vector<Collider*> found;
    ForEachSolid(center, Vec3(radius), layers, [&](Collider& collider) {
        // The tree looks through a box, whose corners stick out of the sphere.
        if (squaredDistance(&collider) <= radius * radius)
            found.push_back(&collider);
    });
    // Nearest first.
    std::ranges::stable_sort(found, {}, squaredDistance);
    return found;
}

void Physics::SetLayersMeet(eLayer first, eLayer second, bool meet)
{
    Engine::Get<Physics>().LinkLayers(first, second, meet);
}

void Physics::LinkLayers(eLayer first, eLayer second, bool meet)
{
    // Kept the same both ways, because ForEachNeighbour asks only the layer of the collider it
    // starts from.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& met = _layersMet[ToInt(layer)];
        met = meet ? met | other : met & ~LayerMask(other);
    }
}

void Physics::Add(Collider& collider)
{
    const Volume volume = collider.WorldVolume();
    // The leaf has to exist before Place can update it.
    collider._leaf = _tree->insert(BoundsAround(volume.Center, volume.Reach()), &collider);
    _colliders.push_back(&collider);
    _newcomers.push_back(&collider);
    Place(collider);
}

void Physics::Remove(Collider& collider)
{
    // An empty _leaf tells the collider that it is out of the tree.
    _tree->remove(std::exchange(collider._leaf, nullptr));
    std::erase(_colliders, &collider);
    std::erase(_newcomers, &collider);
    // With its touches forgotten here, Report has nothing left to raise an exit for.
    std::erase_if(_touches, [&](Touch touch) { return touch.Trigger == &collider || touch.Solid == &collider; });
}

// Copies the collider's pose and notes the version of it, by which PlaceIfMoved tells whether the
// node has moved since. The tree itself changes only when the new bounds leave those of the leaf,
// which are then widened by LeafSlack.
void Physics::Place(Collider& collider)
{
    collider._placed = collider.WorldVolume();
    collider._placedVersion = collider.GetNode().PoseVersion();
    btDbvtVolume bounds = BoundsAround(collider._placed.Center, collider._placed.Reach());
    _tree->update(collider._leaf, bounds, LeafSlack);
}

void Physics::PlaceIfMoved(Collider& collider)
{
    if (collider._placedVersion != collider.GetNode().PoseVersion())
        Place(collider);
}

void Physics::AfterFixedStep()
{
    // Comes before any body moves, so that bodies are tested against where things are now.
    for (Collider* collider : _colliders)
        PlaceIfMoved(*collider);
    if (_newcomers.size() >= NewcomersWorthSorting)
        _tree->optimizeTopDown(8);
    _newcomers.clear();

    std::vector<Touch> touches;
    for (Rigidbody* body : _bodies) {
        // These bodies stay where their node is, yet their triggers and solids still have to be
        // noticed.
        if (body->_isKinematic || body->_isSleeping)
            FindTouches(*body, touches);
        else
            Move(*body, touches);
    }
    Report(touches);
}

void Physics::Move(Rigidbody& body, std::vector<Touch>& touches)
{
    // The force is used up by one step and has to be applied again for the next. Velocity changes
    // before the position does, so the new speed already counts in this step.
    body._velocity += std::exchange(body._force, Vec3(0)) / body._mass * Engine::FixedDeltaTime;
    if (body._usesGravity)
        body._velocity.y -= Gravity * Engine::FixedDeltaTime;

    // No substep is longer than half the body is thick, so it cannot pass through anything unnoticed.
    float stride = std::numeric_limits<float>::max();
    for (const Collider* collider : body._colliders) {
        const Vec3 halfSize = collider->_placed.HalfSize;
        stride = std::min({stride, halfSize.x, halfSize.y, halfSize.z});
    }
    // With a step of 0.02 seconds, a speed of 60 and a half size of 0.5, the way is 1.2 or 2.4
    // strides, which makes 3 substeps of 0.4 each. The lower bound avoids dividing by zero for a
    // flat shape, and a body without colliders takes a single substep.
    const float strides = glm::length(body._velocity) * Engine::FixedDeltaTime / std::max(stride, 0.001f);
    const int substeps = 1 + static_cast<int>(std::min<float>(strides, MaxSubsteps));

    Vec3 moved(0);
    for (int substep = 0; substep < substeps; ++substep) {
        // Worked out anew each time, because PushOut may have taken speed away.
        const Vec3 advance = body._velocity * (Engine::FixedDeltaTime / static_cast<float>(substeps));
        for (Collider* collider : body._colliders)
            collider->_placed.Center += advance;
        moved += advance + PushOut(body);
        // Looked for in every substep, so a trigger that is crossed within one step is still
        // reported.
        FindTouches(body, touches);
    }

    // A body at rest sinks into the ground and is lifted out again; its node need not hear of that.
    constexpr float Unnoticed = 1e-5f;
    Node& node = body.GetNode();
    if (glm::length(moved) > Unnoticed)
        node.SetPosition(node.Position() + moved);
    // Measured from the node again, which also undoes a shift too small to pass on.
    for (Collider* collider : body._colliders)
        Place(*collider);
}

// Moves the body's placed colliders out of the solids around them, takes away the speed that led
// into them, and returns the whole shift. The node and the tree learn of it later, from Move.
Vec3 Physics::PushOut(Rigidbody& body) const
{
    Vec3 total(0);
    const auto pushFrom = [&](const Collider& own, const Collider& other) {
        std::optional<Volume::Contact> contact = own._placed.Penetration(other._placed);
        if (!contact)
            return;
        // Characters step aside from each other; none ends up on another's head.
        if (other._body) {
            // Two centers straight above each other have no level direction between them, so
            // Axis::Right settles it.
            const Vec3 aside = Normalized(Flattened(own._placed.Center - other._placed.Center));
            if (std::abs(contact->Normal.y) > 0.1f)
                contact->Normal = aside == Vec3(0) ? Axis::Right : aside;
        }
        const Vec3 push = contact->Normal * contact->Depth;
        total += push;
        // The whole body moves together, or its colliders would lose their places relative to each
        // other.
        for (Collider* collider : body._colliders)
            collider->_placed.Center += push;

        // A rounded foot on a low edge must not turn a run into a jump.
        const float highestRise = std::max(body._velocity.y, 0.0f);
        // Only speed into the surface is lost. On level ground (3, -2, 0) becomes (3, 0, 0), while
        // a body already on its way out keeps all of its speed.
        body._velocity -= contact->Normal * std::min(glm::dot(body._velocity, contact->Normal), 0.0f);
        // Running at (5, 0, 0) into a surface with the normal (-0.6, 0.8, 0) would leave (3.2,
        // 2.4, 0); as the body was not rising before, the 2.4 is cut to 0.
        body._velocity.y = std::min(body._velocity.y, highestRise);
    };

    // Being pushed out of one side of a corner may push the body into the other.
    constexpr int MaxRounds = 4;
    constexpr float Settled = 0.005f;
    for (int round = 0; round < MaxRounds; ++round) {
        const Vec3 before = total;
        for (const Collider* own : body._colliders) {
            if (own->_isTrigger)
                continue;
            ForEachNeighbour(*own, [&](const Collider& other) {
                if (!other._isTrigger)
                    pushFrom(*own, other);
            });
        }
        // A round that hardly moved the body has left nothing worth another.
        if (glm::distance(before, total) < Settled)
            break;
    }
    return total;
}

void Physics::FindTouches(const Rigidbody& body, std::vector<Touch>& touches) const
{
    for (Collider* own : body._colliders) {
        ForEachNeighbour(*own, [&](Collider& other) {
            if (own->_isTrigger == other._isTrigger)
                return;
            // The trigger always comes first, so that a pair found from either side compares equal
            // and is listed once, even when both have bodies or several substeps see it.
            const Touch touch = own->_isTrigger ? Touch{own, &other} : Touch{&other, own};
            if (!Has(touches, touch) && own->_placed.Penetration(other._placed))
                touches.push_back(touch);
        });
    }
}

void Physics::Report(const std::vector<Touch>& touches)
{
    // Handlers switch colliders off, which takes their touches out of `_touches`; destroyed ones outlast the frame.
    const std::vector<Touch> before = std::exchange(_touches, touches);
    for (const Touch touch : before) {
        // Exits come before entries. A pair found in both steps raises neither.
        if (!Has(touches, touch) && touch.Trigger->IsWorking() && touch.Solid->IsWorking())
            RaiseOnBoth(&Collider::TriggerExited, *touch.Trigger, *touch.Solid);
    }
    for (const Touch touch : touches) {
        // Goes through the list passed in, since Remove may shorten _touches during a handler, and
        // asks _touches whether the pair is still there.
        if (!Has(before, touch) && Has(_touches, touch))
            RaiseOnBoth(&Collider::TriggerEntered, *touch.Trigger, *touch.Solid);
    }
}

} // namespace Velk
