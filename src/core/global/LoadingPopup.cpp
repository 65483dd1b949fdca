#include "core/elements/APopup.h"

// Covers the screen and takes every touch while the backend is being waited for.
class LoadingPopup final : public APopup {};
VELK_COMPONENT(LoadingPopup);
