/*
 * Keeps each account's sign-in as a row with the hashes and expiry times of its two tokens, plus
 * the last write and its answer. Begin replaces the row, and Refresh renews only the short-lived
 * token within it. End detaches the account but leaves the row, so Find still recognises the token
 * and reports a sign-in without an account.
 */
#include "server/accounts/SignIns.h"

#include "server/accounts/Secrets.h"

namespace Velk::Server {

SignIns::SignIns(Database& database) : _database(database) {}

Protocol::Grant SignIns::Begin(AccountId account, DateTime now)
{
    // The plain tokens leave only in this grant. The store gets their hashes, so a lost token
    // cannot be read back from it.
    Protocol::Grant grant{.Token = Secrets::Generate(), .RefreshToken = Secrets::Generate()};
    _database.Execute("DELETE FROM sign_ins WHERE account = ?", account);
    _database.Execute("INSERT INTO sign_ins (account, token_hash, token_expires, refresh_hash, refresh_expires) VALUES "
                      "(?, ?, ?, ?, ?)",
                      account, Secrets::Hash(grant.Token), (now + TokenLifetime).UnixMilliseconds(),
                      Secrets::Hash(grant.RefreshToken), (now + RefreshLifetime).UnixMilliseconds());
    return grant;
}

std::optional<Protocol::Grant> SignIns::Refresh(std::string_view refreshToken, DateTime now)
{
    // The account check keeps a sign-in that has ended from being renewed. A token whose expiry
    // equals the present is already too old.
    const auto id = _database.QueryInteger(
        "SELECT id FROM sign_ins WHERE refresh_hash = ? AND refresh_expires > ? AND account IS NOT NULL",
        Secrets::Hash(refreshToken), now.UnixMilliseconds());
    if (!id)
        return std::nullopt;
    // The refresh token goes back unchanged and its expiry is not moved, so refreshing never
    // stretches the 90 days counted from Begin.
    Protocol::Grant grant{.Token = Secrets::Generate(), .RefreshToken = std::string(refreshToken)};
    // Replacing the hash ends the previous token at once. The row's remembered write survives, as
    // only the token columns change.
    _database.Execute("UPDATE sign_ins SET token_hash = ?, token_expires = ? WHERE id = ?", Secrets::Hash(grant.Token),
                      (now + TokenLifetime).UnixMilliseconds(), *id);
    return grant;
}

void SignIns::End(AccountId account)
{
    _database.Execute("UPDATE sign_ins SET account = NULL WHERE account = ?", account);
}

std::optional<SignIn> SignIns::Find(std::string_view token, DateTime now)
{
    Cursor row = _database.Query("SELECT id, account, write_id, write_status, write_answer FROM sign_ins "
                                 "WHERE token_hash = ? AND token_expires > ?",
                                 Secrets::Hash(token), now.UnixMilliseconds());
    if (!row.Next())
        return std::nullopt;
    return SignIn{
        .Id = row.Integer(0),
        .Account = row.IsNull(1) ? std::nullopt : std::optional(row.Integer(1)),
        .LastWriteId = row.Integer(2),
        .LastWriteAnswer = {static_cast<int>(row.Integer(3)), std::string(row.Text(4))},
    };
}

void SignIns::RememberWrite(const SignIn& signIn, std::int64_t writeId, const Protocol::Response& answer)
{
    _database.Execute("UPDATE sign_ins SET write_id = ?, write_status = ?, write_answer = ? WHERE id = ?", writeId,
                      answer.Status, answer.Body, signIn.Id);
}

void SignIns::RemoveExpired(DateTime now)
{
    // The later expiry decides, because either token may outlive the other: one renewed after 89
    // and a half days lasts until day 90 and a half, past the refresh token.
    _database.Execute("DELETE FROM sign_ins WHERE max(token_expires, refresh_expires) <= ?", now.UnixMilliseconds());
}

} // namespace Velk::Server
