#pragma once

#include "base/DateTime.h"
#include "core/elements/APopup.h"

struct MailInfo {
    std::string Info;
    DateTime Date;
};

struct SetMailInfoMsg : BaseMessage {
    std::vector<MailInfo> Mails;
};

// The mailbox's first layout, from before the service delivered mail: a blank row for each mail, and buttons that do
// nothing. No scene lists it; PostPopup took its place.
class MailPopup final : public APopup {
    void AddMessage() override { Listen(&MailPopup::OnSetMailInfo); }
    void OnSetMailInfo(const SetMailInfoMsg& msg);

    Bound<Node> _closeBtn{this, "_closeBtn"};
    Bound<Node> _getAllRewardBtn{this, "_getAllRewardBtn"};
    Bound<Node> _deleteRewardedMailBtn{this, "_deleteRewardedMailBtn"};
    Bound<Node> _mailContentTr{this, "_mailContentTr"};
    Bound<Node> _mailRowTemplate{this, "_mailRowTemplate"};
};
