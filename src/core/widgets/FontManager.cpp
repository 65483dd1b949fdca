/*
 * Chooses the font by the configured language and applies or clears it across a whole node tree.
 */
#include "core/widgets/FontManager.h"

#include "core/Config.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(FontManager);

eFont FontManager::GetFont()
{
    // The language is read at each call, so a later change reaches a text only when UpdateFont
    // runs on it again.
    return Config::Get().CurrLanguage == eLanguage::Korean ? Instance()->_krFont : Instance()->_enFont;
}

void FontManager::Configure(Fields& fields)
{
    fields.Read("krFont", _krFont);
    fields.Read("enFont", _enFont);
}

void ComponentExtention::UpdateFont(const Component& component)
{
    for (Text* text : component.GetNode().FindAllInTree<Text>(eSearch::IncludeHidden))
        TextExtention::UpdateFont(*text);
}

void ComponentExtention::ClearFont(const Component& component)
{
    for (Text* text : component.GetNode().FindAllInTree<Text>(eSearch::IncludeHidden))
        TextExtention::ClearFont(*text);
}

} // namespace Velk::Mobile
