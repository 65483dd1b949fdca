/*
 * Switches which subscription group Listen fills, and clears the entered group when the element
 * leaves.
 */
#include "core/elements/AElement.h"

namespace Velk::Mobile {

void AElement::Unsubscribe()
{
    RemoveMessage();
    _whileEntered.Clear();
}

void AElement::ListenInto(Subscriptions& subscriptions, const Action& subscribe)
{
    _listening = &subscriptions;
    subscribe();
    _listening = &_whileEntered;
}

} // namespace Velk::Mobile
