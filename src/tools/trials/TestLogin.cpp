/*
 * Ties buttons to the sign-in services and shows the outcome as a line of text. OnCreate starts
 * the backend and the identity provider before any button is wired. The Google way takes two
 * steps, a token from the provider and then a sign-in at the backend with that token, while the
 * guest way needs the backend alone. Signing out is split likewise, with one button for the
 * backend and one for the provider.
 */
#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/Services.h"

// Tries out the ways of signing in and out, and prints what the services answer. It never prints a token.
class TestLogin final : public Component {
    static Online::BackendClient& Backend() { return Engine::Get<Online::Services>().Backend(); }

    static Online::IdentityProvider& Provider()
    {
        return Engine::Get<Online::Services>().Identity(Protocol::eFederationType::Google);
    }

    static std::string Describe(const Online::Outcome& answer)
    {
        return answer ? answer.StatusCode() : answer.ErrorText();
    }

    void OnCreate() override
    {
        Backend().Start(Protocol::AppKeys::From(Engine::GetSettings(), Protocol::eProject::Development), {});
        Provider().Initialize({});

        _loginBtn->Clicked.Add(this, [] { Log::Info("Click Login"); });
        // Raises the other button's click, so both end in the same log line and neither signs
        // anyone in or out.
        _logoutBtn->Clicked.Add(this, [this] { _loginBtn->Clicked.Raise(); });
        _googleLoginBtn->Clicked.Add(this, &TestLogin::OnGoogleLogin);
        _guestLoginBtn->Clicked.Add(this, &TestLogin::OnGuestLogin);
        _backendLogoutBtn->Clicked.Add(this, &TestLogin::OnLogout);
        _googleSignoutBtn->Clicked.Add(this, &TestLogin::OnSignOut);
    }

    void OnGoogleLogin()
    {
        // A token the provider already holds makes its sign-in step needless, so this goes
        // straight to the backend.
        if (Provider().Token()) {
            Write("이미 구글로그인");
            return SignInByFederation();
        }
        // The result comes through a callback, and an empty optional means that the provider gave
        // no token.
        Provider().SignIn(Guard([this](const std::optional<std::string>& token) {
            if (token)
                SignInByFederation();
            else
                Write("구글 로그인 실패");
        }));
    }

    void SignInByFederation()
    {
        const Online::Outcome answer =
            Backend().SignIn({.Token = GetTokens(), .Type = Protocol::eFederationType::Google});
        Write(fmt::format("{}: {}", answer ? "True" : "False", Describe(answer)));
    }

    std::string GetTokens()
    {
        // Asks the provider again instead of taking the token as a parameter, so the direct path
        // and the callback path can share SignInByFederation.
        const std::optional<std::string> token = Provider().Token();
        Write(token ? "ID token received" : "Not connected to the sign-in provider");
        return token.value_or("");
    }

    void OnGuestLogin() { Write(Describe(Backend().SignInAsGuest())); }
    // Leaves the provider untouched, so a token it still holds can serve the next Google login.
    void OnLogout() { Write(Describe(Backend().Call(Protocol::SignOut{}))); }

    void OnSignOut()
    {
        Provider().SignOut();
        Write("Google SignOut");
    }

    // Each call replaces the text, so after a Google login the backend's answer stays and the
    // notice from GetTokens is gone.
    void Write(std::string_view line) { _debugTxt->SetText(line); }

    Bound<Button> _loginBtn{this, "_loginBtn"};
    Bound<Button> _logoutBtn{this, "_logoutBtn"};
    Bound<Button> _googleLoginBtn{this, "_googleLoginBtn"};
    Bound<Button> _guestLoginBtn{this, "_guestLoginBtn"};
    Bound<Button> _backendLogoutBtn{this, "_backendLogoutBtn"};
    Bound<Button> _googleSignoutBtn{this, "_googleSignoutBtn"};
    Bound<Text> _debugTxt{this, "_debugTxt"};
};

VELK_COMPONENT(TestLogin);
