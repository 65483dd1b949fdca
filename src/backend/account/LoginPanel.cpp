/*
 * Shows the sign-in rows and turns their clicks into messages, without signing in or out itself.
 * Load attaches the click handlers and Unload removes them, while Init only sets how the rows look
 * for a given sign-in kind. A click on a login button is checked against the stored kind first, so
 * a player who is already signed in gets a notice instead of a request.
 */
#include "backend/account/LoginPanel.h"

#include "backend/Messages.h"
#include "backend/account/LoginProvider.h"
#include "core/Message.h"
#include "core/Messages.h"
#include "data/Util.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One provider's row. Its two labels come from the template.
class LoginRow final : public Component {
public:
    Button& LoginBtn() const { return *_loginBtn; }
    Button& LogoutBtn() const { return *_logoutBtn; }

    // Signed in, the cover and the logout button appear and the login button stops taking clicks;
    // signed out, it is the reverse.
    void Set(bool isShown, bool isSignedIn)
    {
        GetNode().SetActive(isShown);
        _loginTxt->SetText(isSignedIn ? _signedInLabel : _signedOutLabel);
        _loginBtn->SetInteractable(!isSignedIn);
        _cover->SetActive(isSignedIn);
        _logoutBtn->SetActive(isSignedIn);
    }

private:
    void Configure(Fields& fields) override
    {
        fields.Read("signedOutLabel", _signedOutLabel);
        fields.Read("signedInLabel", _signedInLabel);
    }

    Bound<Button> _loginBtn{this, "_loginBtn"};
    Bound<Button> _logoutBtn{this, "_logoutBtn"};
    Bound<Text> _loginTxt{this, "_loginTxt"};
    Bound<Node> _cover{this, "_cover"};
    std::string _signedOutLabel;
    std::string _signedInLabel;
};
VELK_COMPONENT(LoginRow);

VELK_COMPONENT(LoginPanel);

LoginPanel::LoginPanel()
    : _googleRoot(this, "_googleRoot"), _facebookRoot(this, "_facebookRoot"), _appleRoot(this, "_appleRoot")
{}

void LoginPanel::Load()
{
    Wire(*_googleRoot, eLoginType::Google);
    Wire(*_facebookRoot, eLoginType::Facebook);
}

void LoginPanel::Unload()
{
    // The Apple row is left out because Load attaches nothing to it.
    for (LoginRow* row : {_googleRoot.Get(), _facebookRoot.Get()}) {
        row->LoginBtn().Clicked.Clear();
        row->LogoutBtn().Clicked.Clear();
    }
}

void LoginPanel::Init(eLoginType loginType)
{
    _appleRoot->Set(/*isShown=*/false, loginType == eLoginType::Apple);
    _googleRoot->Set(/*isShown=*/true, loginType == eLoginType::Google);
    _facebookRoot->Set(/*isShown=*/true, loginType == eLoginType::Facebook);
}

void LoginPanel::Wire(LoginRow& row, eLoginType provider)
{
    row.LoginBtn().Clicked.Add(this, [provider] { OnClickLogin(provider); });
    row.LogoutBtn().Clicked.Add(
        this, [provider] { Message::Send(ClickBtnLoginMsg{.LoginType = provider, .IsLogin = false}); });
}

void LoginPanel::OnClickLogin(eLoginType provider)
{
    // This asks about the stored kind, not about the clicked row. With Google signed in, the
    // Facebook row still takes clicks, and this check answers them with the notice to log out
    // first. A guest has no provider, so the request goes out.
    const bool isLogin = LoginProvider::Find(UserDataModel::GetLoginType()) != nullptr;
    if (isLogin)
        Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alertid_failed"),
                                        .Info = Util::GetLocalizingText("alertlog_afterlogoutlogin"),
                                        .ButtonType = eCheckPopupBtnType::Ok});
    else
        Message::Send(ClickBtnLoginMsg{.LoginType = provider, .IsLogin = true});
}
