#pragma once

#include "core/Subscriptions.h"
#include "data/Messages.h"
#include "engine/scene/Node.h"

// A pulsing badge. Each one follows the announcements for its type by itself, so a screen only has to carry it.
class RedDot final : public Component {
public:
    eRedDotType Type() const { return _type; }
    bool GetActive() const { return GetNode().IsActive(); }
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSetActiveRedDot(const SetActiveRedDotMsg& msg);

    eRedDotType _type = eRedDotType::None;
    Subscriptions _subscriptions;
};
