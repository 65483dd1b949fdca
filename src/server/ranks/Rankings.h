#pragma once

#include "protocol/backend/Ranks.h"
#include "server/mail/Mailboxes.h"
#include "server/rows/PlayerRows.h"

namespace Velk::Server {

// Counts the weeks that end on Monday at 04:00 in UTC+9.
std::int64_t RankingWeekOf(DateTime instant);

// The weekly rank tables. Every player has a rank of their own: of equal scores, the one reached first leads.
class Rankings {
public:
    Rankings(Database& database, PlayerRows& rows, Mailboxes& mailboxes, const Catalog& catalog);

    void Update(AccountId account, const Protocol::UpdateScore& update);
    std::optional<Protocol::Columns> RankOf(AccountId account, std::string_view uuid);
    std::vector<Protocol::Columns> Page(std::string_view uuid, int offset, int limit);

    // Mails the prizes and starts every table afresh.
    void TurnOver(DateTime now);

private:
    const RankTable& Find(std::string_view uuid) const;
    void MailPrizes(const RankTable& table, DateTime now);

    Database& _database;
    PlayerRows& _rows;
    Mailboxes& _mailboxes;
    const Catalog& _catalog;
};

} // namespace Velk::Server
