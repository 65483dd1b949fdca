/*
 * Shows a FailureAlert as a toast, with an empty line when it names no text.
 */
#include "backend/Requests.h"

#include "data/Util.h"

namespace Velk::Mobile {

void ShowFailureAlert(const FailureAlert& alert)
{
    ShowAlert(alert.AlertID, alert.Text ? Util::GetLocalizingText(*alert.Text) : std::string());
}

} // namespace Velk::Mobile
