/*
 * Shows and hides a UI, ignoring repeated calls; OnExit runs with the flag and subscriptions
 * already cleared.
 */
#include "core/elements/AUI.h"

namespace Velk::Mobile {

void AUI::Enter()
{
    if (_isActive)
        return;
    GetNode().SetActive(true);
    _isActive = true;
    AddMessage();
    OnEnter();
}

void AUI::Exit()
{
    if (!_isActive)
        return;
    _isActive = false;
    Unsubscribe();
    OnExit();
    GetNode().SetActive(false);
}

} // namespace Velk::Mobile
