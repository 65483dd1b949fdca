#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Ref.h"
#include "online/session/RelayRoute.h"
#include "online/session/SessionTypes.h"

namespace Velk::Online {

// Gives the session runners their turns in a frame, and holds the settings they start with.
class SessionSystem final : public System {
public:
    // Empty lets the service pick. Takes effect at the next connect.
    std::string FixedRegion;
    // Takes the place of the online services when set.
    RelayFinder Finder;

    eSystemOrder Order() const override { return eSystemOrder::Network; }
    void BeginFrame() override;
    void BeforeFixedStep() override;
    void AfterFrame() override;

private:
    friend class SessionRunner;

    void Add(SessionRunner& runner);
    void FindRelay(Callback<Result<RelayRoute>> answer) const;
    void RunAll(void (SessionRunner::*phase)());

    std::vector<Ref<SessionRunner>> _runners;
};

} // namespace Velk::Online
