#include "base/Install.h"
#include "core/Config.h"
#include "data/Util.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

// Components that fill the text on their own node.
namespace Velk::Mobile {

// Looks its key up when it is first shown, where text="@key" does so when the template is built.
class LocalizingText final : public Component {
public:
    std::string LocalizingCode;

private:
    void Configure(Fields& fields) override { fields.Read("code", LocalizingCode); }

    void OnEnable() override
    {
        if (_mainTxt)
            return;
        _mainTxt = &GetNode().Get<Text>();
        if (!LocalizingCode.empty())
            _mainTxt->SetText(Util::GetLocalizingText(LocalizingCode));
    }

    Text* _mainTxt = nullptr;
};
VELK_COMPONENT(LocalizingText);

class VersionText final : public Component {
    void OnEnable() override
    {
        _mainTxt->SetText(Format("{0}_{1}", Config::Get().CurrentBuildType, Install::Version()));
    }

    Bound<Text> _mainTxt{this};
};
VELK_COMPONENT(VersionText);

} // namespace Velk::Mobile
