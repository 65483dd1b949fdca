#pragma once

#include "base/DateTime.h"
#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Text.h"

// Counts a season down in its node's text, once a minute, for as long as it is shown.
class SeasonCountdown final : public Component {
public:
    void Start(TimeSpan remaining);

private:
    Routine Count(TimeSpan remaining);

    Bound<Text> _text{this};
};
