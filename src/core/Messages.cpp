/*
 * Builds each record and sends it synchronously, so the subscribed handlers have run when the call
 * returns.
 */
#include "core/Messages.h"

#include "core/Message.h"

namespace Velk::Mobile {

void ShowAlert(eAlertID alertID, std::string info)
{
    Message::Send(ShowAlertMsg{.AlertID = alertID, .Info = std::move(info)});
}
void SetActiveLoading(bool isActive) { Message::Send(SetActiveLoadingMsg{.IsActive = isActive}); }

} // namespace Velk::Mobile
