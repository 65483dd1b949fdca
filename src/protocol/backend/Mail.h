/*
 * Describes the mailbox as two calls, one listing the waiting mails of a type and one consuming a
 * single mail, with the records they carry. A mail holds attachments and each attachment holds a
 * chart row, so decoding a list descends through all of them, and one bad field refuses the whole
 * list.
 */
#pragma once

#include "protocol/backend/Envelope.h"

namespace Velk::Protocol {

// Travels as its number, 0 to 2. A type added at the end also needs IsMailType widened, or
// decoding refuses it.
enum class eMailType { Admin, User, Rank };

inline constexpr auto IsMailType = Between<eMailType::Admin, eMailType::Rank>;

// A row of the reward chart; the codes are decimal numbers.
struct MailItem {
    std::string ChartFileName;
    std::string RewardCode;
    std::string ReferenceCode;

    static constexpr auto Fields()
    {
        // Keys are matched letter for letter, and their case is not uniform: "chartFileName", but
        // "rewardcode".
        return std::tuple{
            Field{"chartFileName", &MailItem::ChartFileName},
            Field{"rewardcode", &MailItem::RewardCode},
            Field{"referencecode", &MailItem::ReferenceCode},
        };
    }
};

struct MailAttachment {
    std::string ChartName;
    // A text like the codes; a JSON number here fails the decoding.
    std::string ItemCount;
    MailItem Item;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"chartName", &MailAttachment::ChartName},
            Field{"itemCount", &MailAttachment::ItemCount},
            Field{"item", &MailAttachment::Item},
        };
    }
};

struct Mail {
    std::string InDate;
    std::string Title;
    std::string Content;
    std::string Author;
    // The recipient's gamer id: the service knows players by no other name.
    std::string Nickname;
    std::string SentDate;
    std::string ReservationDate;
    std::string ExpirationDate;
    // May be empty, but the "items" key must still be present, since every listed field is
    // required.
    std::vector<MailAttachment> Items;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"inDate", &Mail::InDate},
            Field{"title", &Mail::Title},
            Field{"content", &Mail::Content},
            Field{"author", &Mail::Author},
            Field{"nickname", &Mail::Nickname},
            Field{"sentDate", &Mail::SentDate},
            Field{"reservationDate", &Mail::ReservationDate},
            Field{"expirationDate", &Mail::ExpirationDate},
            Field{"items", &Mail::Items},
        };
    }
};

// The waiting mails of one type, newest first.
struct ListMail {
    static constexpr CallInfo Call{"mail.list", eAccess::Read};

    struct Reply {
        std::vector<Mail> PostList;

        static constexpr auto Fields() { return std::tuple{Field{"postList", &Reply::PostList}}; }
    };

    eMailType Type = eMailType::Admin;
    // The default serves the sender only: a message without "limit" is refused, not filled in.
    int Limit = 100;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"type", &ListMail::Type, IsMailType},
                          Field{"limit", &ListMail::Limit, Between<1, 100>}};
    }
};

// Consumes a mail on its own. To store its grant in the same step, use `WriteEntry::ReceiveMail` instead.
struct ReceiveMail {
    static constexpr CallInfo Call{"mail.receive", eAccess::Write};

    struct Reply {
        std::vector<MailAttachment> PostItems;

        static constexpr auto Fields() { return std::tuple{Field{"postItems", &Reply::PostItems}}; }
    };

    // A listed Mail does not carry its type, so the caller must remember which type it listed and
    // send that along with the InDate.
    eMailType Type = eMailType::Admin;
    std::string InDate;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"type", &ReceiveMail::Type, IsMailType},
                          Field{"inDate", &ReceiveMail::InDate, Sized<1, 32>}};
    }
};

} // namespace Velk::Protocol
