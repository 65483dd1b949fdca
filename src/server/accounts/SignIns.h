#pragma once

#include "base/DateTime.h"
#include "protocol/backend/Accounts.h"
#include "server/store/Schema.h"

namespace Velk::Server {

struct SignIn {
    std::int64_t Id;
    // Empty once the player has signed out or withdrawn.
    std::optional<AccountId> Account;
    // A client has one request under way at a time, so only its latest write can be sent again.
    std::int64_t LastWriteId;
    Protocol::Response LastWriteAnswer;
};

// Who is signed in. An account has one sign-in at a time: a short-lived token, and a longer-lived one that renews it.
class SignIns {
public:
    static constexpr std::chrono::hours TokenLifetime{24};
    static constexpr std::chrono::days RefreshLifetime{90};

    explicit SignIns(Database& database);

    Protocol::Grant Begin(AccountId account, DateTime now);
    std::optional<Protocol::Grant> Refresh(std::string_view refreshToken, DateTime now);
    void End(AccountId account);

    std::optional<SignIn> Find(std::string_view token, DateTime now);
    void RememberWrite(const SignIn& signIn, std::int64_t writeId, const Protocol::Response& answer);
    void RemoveExpired(DateTime now);

private:
    Database& _database;
};

} // namespace Velk::Server
