/*
 * Keeps mails as database rows: the mail itself as JSON text, with account, type, in-date and
 * expiry in columns that queries can select on. Sending builds the mail from a letter and encodes
 * it; listing and receiving decode the stored text again. The caller supplies the time, and a mail
 * past its expiry is no longer found, even while its row waits for RemoveExpired.
 */
#include "server/mail/Mailboxes.h"

#include "server/Refusal.h"

#include <fmt/format.h>

namespace Velk::Server {
namespace {

using Protocol::Mail;
namespace Http = Protocol::Http;

constexpr const char* Author = "Velk";

Mail ReadStored(std::string_view text)
{
    Mail mail;
    if (!Protocol::Decoder().Read(Json::parse(text), mail))
        throw StoreError("a stored mail is damaged");
    return mail;
}

} // namespace

Mailboxes::Mailboxes(Database& database, Accounts& accounts, const Catalog& catalog)
    : _database(database), _accounts(accounts), _catalog(catalog)
{}

void Mailboxes::Send(AccountId account, const Letter& letter, DateTime now)
{
    const DateTime expires = now + letter.Lifetime;
    Mail mail{
        .InDate = _accounts.NextInDate(account, now),
        .Title = letter.Title,
        .Content = letter.Content,
        .Author = Author,
        .Nickname = _accounts.GamerId(account),
        .SentDate = now.ToIsoText(),
        .ReservationDate = now.ToIsoText(),
        .ExpirationDate = expires.ToIsoText(),
    };
    // Attach throws on an unknown reward code, and as this comes before the insert, such a letter
    // leaves no row.
    for (const Reward& reward : letter.Rewards)
        mail.Items.push_back(Attach(reward));
    _database.Execute("INSERT INTO mails VALUES (?, ?, ?, ?, ?)", account, static_cast<int>(letter.Type), mail.InDate,
                      expires.UnixMilliseconds(), ToJsonText(Protocol::Encode(mail)));
}

std::vector<Mail> Mailboxes::List(AccountId account, Protocol::eMailType type, int limit, DateTime now)
{
    // A mail whose expiry equals now is already left out, which matches the <= in RemoveExpired.
    Cursor cursor = _database.Query(
        "SELECT mail FROM mails WHERE account = ? AND type = ? AND expires > ? ORDER BY in_date DESC LIMIT ?", account,
        static_cast<int>(type), now.UnixMilliseconds(), limit);
    std::vector<Mail> mails;
    while (cursor.Next())
        mails.push_back(ReadStored(cursor.Text(0)));
    return mails;
}

Mail Mailboxes::Receive(AccountId account, Protocol::eMailType type, std::string_view inDate, DateTime now)
{
    // One statement both removes and returns the mail, so it cannot be handed out twice: a second
    // attempt matches no row and is refused.
    const auto stored = _database.QueryText(
        "DELETE FROM mails WHERE account = ? AND type = ? AND in_date = ? AND expires > ? RETURNING mail", account,
        static_cast<int>(type), inDate, now.UnixMilliseconds());
    if (!stored)
        throw Refusal{Http::NotFound, "the mail was received already or has expired"};
    return ReadStored(*stored);
}

void Mailboxes::RemoveExpired(DateTime now)
{
    _database.Execute("DELETE FROM mails WHERE expires <= ?", now.UnixMilliseconds());
}

// Looks up the reference code that belongs to the reward and writes the numbers as text, so a
// count of 5 becomes "5".
Protocol::MailAttachment Mailboxes::Attach(const Reward& reward) const
{
    const auto reference = _catalog.ReferenceCodes.find(reward.Code);
    if (reference == _catalog.ReferenceCodes.end())
        throw Refusal{Http::BadRequest, fmt::format("reward code {} is not in the chart", reward.Code)};
    return {
        .ChartName = RewardChartName,
        .ItemCount = std::to_string(reward.Count),
        .Item = {.ChartFileName = fmt::format("{}.csv", RewardChartName),
                 .RewardCode = std::to_string(reward.Code),
                 .ReferenceCode = reference->second},
    };
}

} // namespace Velk::Server
