#include "core/elements/AUI.h"

// The backdrop behind every panel of the lobby.
class LobbyUI final : public AUI {};

VELK_COMPONENT(LobbyUI);
