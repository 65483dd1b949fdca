#pragma once

#include "engine/scene/Node.h"

namespace Velk::Mobile {

// Sits at a character's eye height. The local player's decides which enemies are drawn: those ahead of it with no wall
// in between, at any distance.
class CharacterVisibleChecker final : public Component {
public:
    // Only the local player's character has enemies to check.
    void Init(Node& character, Node& effectRoot, std::vector<Ref<CharacterVisibleChecker>> enemies);
    // Drawn again, and checking nobody.
    void Reset();
    void Check();

    bool IsVisible() const { return _isVisible; }
    // Where the character stands, at the height of the eyes.
    Vec3 ParentPos() const;

private:
    bool CanSee(const CharacterVisibleChecker& other) const;
    void SetVisible(bool isVisible);

    float _viewAngle = 60;
    std::vector<Ref<Component>> _drawList;
    // Effects come and go, so they are hidden by their parent and not one by one.
    Ref<Node> _effectRoot;
    std::vector<Ref<CharacterVisibleChecker>> _visibleCheckerList;
    bool _isVisible = true;
};

} // namespace Velk::Mobile
