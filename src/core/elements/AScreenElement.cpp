/*
 * Loads a screen in a routine that waits until its parts are ready, and takes it down again on
 * Unload.
 */
#include "core/elements/AScreenElement.h"

#include "core/widgets/FontManager.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

void AScreenElement::Configure(Fields& fields)
{
    fields.Read("isGlobal", _isGlobal);
    fields.Read("isFontUpdate", _isFontUpdate);
}

void AScreenElement::LoadAsync(Action onComplete) { StartRoutine(Load(std::move(onComplete))); }

Routine AScreenElement::Load(Action onComplete)
{
    OnLoadStart();
    // Kept in _whileLoaded until Unload clears it, so that a hidden screen can be filled before it
    // is entered.
    ListenInto(_whileLoaded, [this] { AddInitializeMessage(); });
    co_await WaitUntil([this] { return IsLoadComplete(); });

    OnLoadComplete();
    if (_isFontUpdate)
        ComponentExtention::UpdateFont(*this);
    CallIfSet(onComplete);
    GetNode().SetActive(false);
}

void AScreenElement::Unload()
{
    // Comes first, while the node that Exit works on still exists.
    Exit();
    RemoveInitializeMessage();
    _whileLoaded.Clear();
    OnUnload();
    if (_isFontUpdate)
        ComponentExtention::ClearFont(*this);
    GetNode().Destroy();
}

} // namespace Velk::Mobile
