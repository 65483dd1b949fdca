#pragma once

#include "base/Files.h"
#include "online/identity/IdentityProvider.h"

namespace Velk::Online {

// Stands in for a sign-in provider: the player picks one of the identities kept on this device, or makes another. An
// identity is nothing but a random secret, which serves as its token.
class LocalIdentities final : public IdentityProvider {
public:
    explicit LocalIdentities(Path file);

    void Initialize(Setup setup, Action completion) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SignIn(Callback<std::optional<std::string>> completion) override;
    void SignOut() override;
    std::optional<std::string> Token() const override;

private:
    Status Load();
    Status Save(const std::vector<std::string>& tokens, std::optional<std::size_t> current);
    void OnChosen(std::optional<std::size_t> index);
    void AnswerAll();

    Path _file;
    Setup _setup;
    bool _isInitialized = false;
    std::vector<std::string> _tokens;
    std::optional<std::size_t> _current;
    std::vector<Callback<std::optional<std::string>>> _waiting;
};

} // namespace Velk::Online
