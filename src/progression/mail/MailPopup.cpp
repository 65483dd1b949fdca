/*
 * Copies the template row under the content node once per mail.
 */
#include "progression/mail/MailPopup.h"

VELK_COMPONENT(MailPopup);

void MailPopup::OnSetMailInfo(const SetMailInfoMsg& msg)
{
    for (std::size_t i = 0; i < msg.Mails.size(); ++i)
        _mailRowTemplate->Clone(_mailContentTr).SetActive(true);
}
