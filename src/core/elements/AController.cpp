/*
 * Drives a controller through load, enter, exit and unload, with _isActive turning repeated Enter
 * or Exit calls into no-ops.
 */
#include "core/elements/AController.h"

namespace Velk::Mobile {

void AController::LoadAsync(Action onComplete)
{
    // The lists must be filled first, since loading counts and walks them.
    AddUIList();
    AddPopupList();
    StartRoutine(Load(std::move(onComplete)));
}

Routine AController::Load(Action onComplete)
{
    co_await LoadWithChildren();
    CallIfSet(onComplete);
}

void AController::Enter()
{
    if (std::exchange(_isActive, true))
        return;
    AddMessage();
    OnEnter();
}

void AController::Exit()
{
    if (!std::exchange(_isActive, false))
        return;
    Unsubscribe();
    OnExit();
}

void AController::Unload()
{
    Exit();
    UnloadWithChildren();
}

} // namespace Velk::Mobile
