#pragma once

namespace Velk {
struct Material;
}

namespace Velk::Mobile {

struct BodyMaterials {
    Material& Head;
    Material& Body;
    Material& Hand;
    Material& Foot;
};

// Colours that the skin leaves empty stay as they are, and so do all for an unknown skin.
void ApplySkin(int skinCode, const BodyMaterials& materials);

} // namespace Velk::Mobile
