#pragma once

#include "online/session/MotionTrack.h"
#include "online/session/NetComponent.h"

namespace Velk::Protocol::Relay {
struct Move;
struct Place;
} // namespace Velk::Protocol::Relay

namespace Velk::Online {

// Steered: the other devices replay the path about a tenth of a second late. Straight: they are told only of changes
// of course and run ahead along it, which suits a shot that lives no longer than that delay.
VELK_ENUM(eMotion, Steered, Straight);

// Makes an object's root follow, on the other devices, however its state authority moves it. Without one an object
// stays where it was spawned. Attribute: motion.
class NetTransform : public NetComponent {
public:
    // Moves without passing through the space in between. Does nothing without state authority.
    void Teleport(Vec3 position);

protected:
    void Configure(Fields& fields) override;

    // Called as the object is spawned and whenever it changes hands, before the hooks of its components.
    virtual void OnRoleAssigned() {}

private:
    friend class NetObject;
    friend class Replicator;

    void Restart();
    void OnHandover();

    void Report(bool isSendDue);
    void ReportPath();
    void ReportCourse();
    void SendPlace(Vec3 velocity, bool isTeleport);

    void On(const Relay::Move& move);
    void On(const Relay::Place& place);
    void Follow(float seconds);

    eMotion _motion = eMotion::Steered;
    MotionTrack _track;

    // What the other devices believe: on the authority as it was sent, elsewhere as it has run on since.
    WorldPose _shared;
    Vec3 _sharedVelocity{0};

    bool _isMoving = false;
    Vec3 _lastPosition{0};
    std::uint32_t _lastTick = 0;
};

} // namespace Velk::Online
