#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

#include <array>

struct btDbvt;

namespace Velk {

struct CastHit {
    Collider* Target = nullptr;
    // For a sphere cast, where the sphere's centre stops.
    Vec3 Point;
    float Distance = 0;
};

// Steps the rigid bodies, reports triggers and answers questions about space. Questions see solid colliders only, where
// they stood after the last fixed step or have appeared since.
class Physics final : public System {
public:
    static constexpr float Gravity = 9.81f;

    Physics();
    ~Physics() override;

    // The nearest hit. Casts pass out of a collider that they start in; a zero direction hits nothing.
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);
    static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                             LayerMask layers);
    // Nearest first.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

    // Whether the colliders of two layers block each other and set off each other's triggers.
    static void SetLayersMeet(eLayer first, eLayer second, bool meet);

    eSystemOrder Order() const override { return eSystemOrder::Physics; }
    void AfterFixedStep() override;

private:
    friend class Collider;
    friend class Rigidbody;

    struct Touch {
        Collider* Trigger;
        Collider* Solid;
        bool operator==(const Touch&) const = default;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Place(Collider& collider);
    void PlaceIfMoved(Collider& collider);
    void LinkLayers(eLayer first, eLayer second, bool meet);

    template <class Visitor>
    void ForEachNear(Vec3 center, Vec3 reach, LayerMask layers, const Visitor& visit) const;
    template <class Visitor>
    void ForEachNeighbour(const Collider& collider, const Visitor& visit) const;
    template <class Visitor>
    static void ForEachSolid(Vec3 center, Vec3 reach, LayerMask layers, const Visitor& visit);

    void Move(Rigidbody& body, std::vector<Touch>& touches);
    Vec3 PushOut(Rigidbody& body) const;
    void FindTouches(const Rigidbody& body, std::vector<Touch>& touches) const;
    void Report(const std::vector<Touch>& touches);

    std::unique_ptr<btDbvt> _tree;
    std::array<LayerMask, ToInt(eLayer::Max)> _layersMet;
    std::vector<Collider*> _colliders;
    // Added since the last step. A pooled object is often put in place only after it has been switched on.
    std::vector<Collider*> _newcomers;
    std::vector<Rigidbody*> _bodies;
    std::vector<Touch> _touches;
};

} // namespace Velk
