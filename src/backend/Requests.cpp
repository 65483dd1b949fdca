#include "backend/Requests.h"

#include "data/Util.h"

namespace Velk::Mobile {

void ShowFailureAlert(const FailureAlert& alert) { ShowAlert(alert.AlertID, Util::GetLocalizingText(alert.Text)); }

} // namespace Velk::Mobile
