#pragma once

#include "protocol/backend/Mail.h"
#include "server/accounts/Accounts.h"
#include "server/catalog/Catalog.h"

namespace Velk::Server {

// A mail before it has a recipient.
struct Letter {
    Protocol::eMailType Type = Protocol::eMailType::Admin;
    std::string Title;
    std::string Content;
    std::vector<Reward> Rewards;
    std::chrono::days Lifetime{30};
};

// The mail that waits for each player until it is received or expires.
class Mailboxes {
public:
    Mailboxes(Database& database, Accounts& accounts, const Catalog& catalog);

    // Refuses a reward that the chart does not list.
    void Send(AccountId account, const Letter& letter, DateTime now);
    std::vector<Protocol::Mail> List(AccountId account, Protocol::eMailType type, int limit, DateTime now);
    // Removes the mail and returns it; refuses one that is gone.
    Protocol::Mail Receive(AccountId account, Protocol::eMailType type, std::string_view inDate, DateTime now);
    void RemoveExpired(DateTime now);

private:
    Protocol::MailAttachment Attach(const Reward& reward) const;

    Database& _database;
    Accounts& _accounts;
    const Catalog& _catalog;
};

} // namespace Velk::Server
