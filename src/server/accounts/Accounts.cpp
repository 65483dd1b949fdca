/*
 * Creates, finds, converts and removes the rows of the accounts table through a borrowed database.
 * A credential pairs a provider number with a hash, so a lookup hashes what the player presents
 * and matches it in SQL. No method opens a transaction, so Create and Convert, which run several
 * statements, depend on their caller for one.
 */
#include "server/accounts/Accounts.h"

#include "base/Strings.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

#include <fmt/format.h>

namespace Velk::Server {
namespace {

namespace Http = Protocol::Http;

// Marks a guest in the provider column; Convert accepts an account only while it holds this value.
constexpr int GuestProvider = -1;

// With all three decimals, so that the texts sort as the dates do.
std::string ToSortableText(DateTime date)
{
    // The remainder keeps the part below a second, padded to three digits: a count of 61007 ends
    // in ".007". Unpadded, ".7" would sort after ".123".
    return fmt::format("{}.{:03}Z", ReplaceAll(date.ToText(), " ", "T"), date.TimeOfDay().count() % 1000);
}

// A gamer id is public. Deriving it, instead of drawing it, keeps simulated runs repeatable.
std::string MakeGamerId(AccountId account, DateTime created)
{
    // The space keeps the two numbers apart, so that 1 with 23 and 12 with 3 do not hash the same
    // text.
    const std::string digits = Secrets::Hash(fmt::format("{} {}", account, created.UnixMilliseconds()));
    // Uses the first 32 of the hash's 64 digits, grouped 8-4-4-4-12 like a UUID.
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}

} // namespace

Credential Credential::OfGuest(std::string_view secret) { return {GuestProvider, Secrets::Hash(secret)}; }

Credential Credential::Of(const Protocol::FederatedIdentity& identity)
{
    return {static_cast<int>(identity.Type), Secrets::Hash(identity.Token)};
}

Accounts::Accounts(Database& database) : _database(database) {}

AccountId Accounts::Create(const Credential& credential, DateTime now)
{
    _database.Execute("INSERT INTO accounts (provider, credential_hash) VALUES (?, ?)", credential.Provider,
                      credential.Hash);
    // The gamer id is derived from the row's id, so the row has to exist first; it is found again
    // by the credential just inserted.
    const AccountId account = Find(credential).value();
    _database.Execute("UPDATE accounts SET gamer_id = ? WHERE id = ?", MakeGamerId(account, now), account);
    return account;
}

std::optional<AccountId> Accounts::Find(const Credential& credential)
{
    return _database.QueryInteger("SELECT id FROM accounts WHERE provider = ? AND credential_hash = ?",
                                  credential.Provider, credential.Hash);
}

std::optional<AccountId> Accounts::FindByGamerId(std::string_view gamerId)
{
    return _database.QueryInteger("SELECT id FROM accounts WHERE gamer_id = ?", gamerId);
}

std::vector<AccountId> Accounts::All()
{
    std::vector<AccountId> accounts;
    for (Cursor cursor = _database.Query("SELECT id FROM accounts"); cursor.Next();)
        accounts.push_back(cursor.Integer(0));
    return accounts;
}

void Accounts::Convert(AccountId account, const Credential& credential)
{
    // An unknown account gives an empty optional, which also differs from GuestProvider, so it is
    // refused here too.
    if (_database.QueryInteger("SELECT provider FROM accounts WHERE id = ?", account) != GuestProvider)
        throw Refusal{Http::Conflict, "the account is linked already"};
    if (Find(credential))
        throw Refusal{Http::Conflict, "the identity owns another account"};
    // The guest's hash is overwritten, so the old secret no longer finds the account, while its id
    // and gamer id stay the same.
    _database.Execute("UPDATE accounts SET provider = ?, credential_hash = ? WHERE id = ?", credential.Provider,
                      credential.Hash, account);
}

void Accounts::Remove(AccountId account) { _database.Execute("DELETE FROM accounts WHERE id = ?", account); }

std::string Accounts::GamerId(AccountId account)
{
    return _database.QueryText("SELECT gamer_id FROM accounts WHERE id = ?", account).value();
}

void Accounts::SetPushToken(AccountId account, std::string_view token)
{
    _database.Execute("UPDATE accounts SET push_token = ? WHERE id = ?", token, account);
}

std::string Accounts::NextInDate(AccountId account, DateTime now)
{
    // Takes the later of the present and the last stamp plus one, so stamps keep rising even if
    // the clock steps back. With 1000 stored, a call at 1000 or at 900 gives 1001, and one at 5000
    // gives 5000.
    const auto stamp = _database.QueryInteger(
        "UPDATE accounts SET last_in_date = max(last_in_date + 1, ?) WHERE id = ? RETURNING last_in_date",
        now.UnixMilliseconds(), account);
    return ToSortableText(DateTime::FromUnixMilliseconds(stamp.value()));
}

} // namespace Velk::Server
