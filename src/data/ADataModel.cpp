/*
 * Runs a model's OnLoad, then calls back once SetLoadComplete has been called.
 */
#include "data/ADataModel.h"

namespace Velk::Mobile {

Routine ADataModel::LoadAsync(Action onComplete)
{
    OnLoad();
    co_await WaitUntil([this] { return _isLoadComplete; });
    CallIfSet(onComplete);
}

} // namespace Velk::Mobile
