/*
 * Hides and shows characters by switching their drawn parts on and off. Init collects a
 * character's own parts and the enemies it watches; Check then tests each enemy by angle and by a
 * ray against the level, and sets the result on that enemy's checker.
 */
#include "combat/CharacterVisibleChecker.h"

#include "engine/physics/Physics.h"
#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"

namespace Velk::Mobile {

VELK_COMPONENT(CharacterVisibleChecker);

void CharacterVisibleChecker::Init(Node& character, Node& effectRoot, std::vector<Ref<CharacterVisibleChecker>> enemies)
{
    _drawList.clear();
    // Hidden parts are collected too, since they may be shown later in the match.
    for (Component* part : character.FindAllInTree<Component>(eSearch::IncludeHidden))
        if (dynamic_cast<Visual*>(part) || dynamic_cast<Canvas*>(part))
            _drawList.emplace_back(part);
    _effectRoot = effectRoot;
    _visibleCheckerList = std::move(enemies);
}

void CharacterVisibleChecker::Reset()
{
    // Must come before the lists are cleared: SetVisible reaches the parts through _drawList, and
    // they would otherwise stay disabled.
    SetVisible(true);
    _drawList.clear();
    _visibleCheckerList.clear();
}

void CharacterVisibleChecker::Check()
{
    for (const Ref<CharacterVisibleChecker>& enemy : _visibleCheckerList)
        if (enemy && enemy->IsWorking())
            enemy->SetVisible(CanSee(*enemy));
}

Vec3 CharacterVisibleChecker::ParentPos() const
{
    const Vec3 eye = GetNode().Position();
    const Node* character = GetNode().Parent();
    if (!character)
        return eye;
    const Vec3 feet = character->Position();
    return {feet.x, eye.y, feet.z};
}

bool CharacterVisibleChecker::CanSee(const CharacterVisibleChecker& other) const
{
    constexpr float AngleTolerance = 0.001f;
    const Vec3 eye = ParentPos();
    const Vec3 toPoint = other.ParentPos() - eye;
    // The angle is measured on the ground plane, so a difference in height does not count. The ray
    // ends at the enemy, so a wall behind it does not hide it.
    return AngleBetween(GetNode().Forward(), Flattened(toPoint)) <= _viewAngle + AngleTolerance &&
           !Physics::Raycast(eye, Normalized(toPoint), glm::length(toPoint), eLayer::Level);
}

void CharacterVisibleChecker::SetVisible(bool isVisible)
{
    // Parts are touched only when the visibility changes, so a call on each tick costs little.
    if (std::exchange(_isVisible, isVisible) == isVisible)
        return;
    for (const Ref<Component>& part : _drawList)
        if (part)
            part->SetEnabled(isVisible);
    if (_effectRoot)
        _effectRoot->SetActive(isVisible);
}

} // namespace Velk::Mobile
