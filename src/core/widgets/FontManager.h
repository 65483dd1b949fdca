#pragma once

#include "core/ManagerSingleton.h"
#include "engine/ui/Text.h"

namespace Velk::Mobile {

// Knows the font of each language.
class FontManager final : public ManagerSingleton<FontManager> {
public:
    static eFont GetFont();

private:
    void Configure(Fields& fields) override;

    eFont _krFont = eFont::Korean;
    eFont _enFont = eFont::Latin;
};

namespace TextExtention {
inline void UpdateFont(Text& text) { text.SetFont(FontManager::GetFont()); }
inline void ClearFont(Text& text) { text.ClearFont(); }
} // namespace TextExtention

// The same for every text at and under a component's node, hidden ones too.
namespace ComponentExtention {
void UpdateFont(const Component& component);
void ClearFont(const Component& component);
} // namespace ComponentExtention

} // namespace Velk::Mobile
