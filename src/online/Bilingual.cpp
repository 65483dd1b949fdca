#include "engine/device/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Velk::Online {

// Words for the text on its node. Like the SDKs they stand in for, the providers' screens bring their own
// translations and follow the device's language.
class Bilingual final : public Component {
    void Configure(Fields& fields) override
    {
        fields.Read("english", _english);
        fields.Read("korean", _korean);
    }

    void OnCreate() override
    {
        GetNode().Get<Text>().SetText(Device::Language() == eLanguage::Korean ? _korean : _english);
    }

    std::string _english;
    std::string _korean;
};

VELK_COMPONENT(Bilingual);

} // namespace Velk::Online
