#pragma once

#include "base/DateTime.h"
#include "protocol/backend/Accounts.h"
#include "server/store/Schema.h"

#include <vector>

namespace Velk::Server {

// What opens an account: a guest's secret or a provider's token. Only its hash is ever stored.
struct Credential {
    int Provider;
    std::string Hash;

    static Credential OfGuest(std::string_view secret);
    static Credential Of(const Protocol::FederatedIdentity& identity);
};

// The players of a project. Every account has exactly one credential.
class Accounts {
public:
    explicit Accounts(Database& database);

    AccountId Create(const Credential& credential, DateTime now);
    std::optional<AccountId> Find(const Credential& credential);
    std::optional<AccountId> FindByGamerId(std::string_view gamerId);
    std::vector<AccountId> All();

    // Refuses an account that is no guest's, and an identity that already owns an account.
    void Convert(AccountId account, const Credential& credential);
    // Takes the account's rows, scores and mail with it.
    void Remove(AccountId account);

    std::string GamerId(AccountId account);
    void SetPushToken(AccountId account, std::string_view token);

    // The present as an id for a row or mail, moved on by a millisecond where the account has used it already.
    std::string NextInDate(AccountId account, DateTime now);

private:
    Database& _database;
};

} // namespace Velk::Server
