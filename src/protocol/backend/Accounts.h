#pragma once

#include "protocol/backend/Envelope.h"

namespace Velk::Protocol {

enum class eFederationType { Google, Facebook, Apple };

inline constexpr auto IsFederationType = Between<eFederationType::Google, eFederationType::Apple>;
inline constexpr auto IsProviderToken = Sized<16, 4096>;

// Checks the app id and its key.
struct Start {
    static constexpr CallInfo Call{"app.start", eAccess::App};
    using Reply = Done;

    static constexpr auto Fields() { return std::tuple{}; }
};

struct GetLatestVersion {
    static constexpr CallInfo Call{"app.version", eAccess::App};

    struct Reply {
        std::string Version;

        static constexpr auto Fields() { return std::tuple{Field{"version", &Reply::Version}}; }
    };

    static constexpr auto Fields() { return std::tuple{}; }
};

struct GetServerStatus {
    static constexpr CallInfo Call{"app.status", eAccess::App};

    struct Reply {
        // "0" while the service is open.
        std::string ServerStatus;

        static constexpr auto Fields() { return std::tuple{Field{"serverStatus", &Reply::ServerStatus}}; }
    };

    static constexpr auto Fields() { return std::tuple{}; }
};

// The secrets of one sign-in. The client keeps them to itself.
struct Grant {
    std::string Token;
    std::string RefreshToken;
    // Set only for a guest account that was just made.
    std::string GuestCredential;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"token", &Grant::Token},
            Field{"refreshToken", &Grant::RefreshToken},
            Field{"guestCredential", &Grant::GuestCredential},
        };
    }
};

// 200 for a known credential, 201 with a new account for an empty one, 401 for an unknown one.
struct GuestSignIn {
    static constexpr CallInfo Call{"account.guest", eAccess::App};
    using Reply = Grant;

    std::string Credential;

    static constexpr auto Fields() { return std::tuple{Field{"credential", &GuestSignIn::Credential, Sized<0, 256>}}; }
};

// A player as a sign-in provider knows them.
struct FederatedIdentity {
    std::string Token;
    eFederationType Type = eFederationType::Google;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"token", &FederatedIdentity::Token, IsProviderToken},
            Field{"type", &FederatedIdentity::Type, IsFederationType},
        };
    }
};

// 200 for an identity that owns an account, 201 with a new account otherwise.
struct FederatedSignIn {
    static constexpr CallInfo Call{"account.federated", eAccess::App};
    using Reply = Grant;

    FederatedIdentity Identity;

    static constexpr auto Fields() { return std::tuple{Field{"identity", &FederatedSignIn::Identity}}; }
};

// 200 when the identity owns an account, 204 when it does not.
struct CheckFederation {
    static constexpr CallInfo Call{"account.check", eAccess::App};
    using Reply = Done;

    FederatedIdentity Identity;

    static constexpr auto Fields() { return std::tuple{Field{"identity", &CheckFederation::Identity}}; }
};

// Hands the signed-in guest account to the identity, with 204. Its guest credential stops working.
struct ConvertToFederation {
    static constexpr CallInfo Call{"account.convert", eAccess::Write};
    using Reply = Done;

    FederatedIdentity Identity;

    static constexpr auto Fields() { return std::tuple{Field{"identity", &ConvertToFederation::Identity}}; }
};

struct RefreshAccess {
    static constexpr CallInfo Call{"account.refresh", eAccess::App};
    using Reply = Grant;

    std::string RefreshToken;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"refreshToken", &RefreshAccess::RefreshToken, Sized<0, 256>}};
    }
};

struct SignOut {
    static constexpr CallInfo Call{"account.signOut", eAccess::Write};
    using Reply = Done;

    static constexpr auto Fields() { return std::tuple{}; }
};

// Deletes the account with every row, rank and mail it has.
struct Withdraw {
    static constexpr CallInfo Call{"account.withdraw", eAccess::Write};
    using Reply = Done;

    static constexpr auto Fields() { return std::tuple{}; }
};

struct UserInfo {
    std::string GamerId;

    static constexpr auto Fields() { return std::tuple{Field{"gamerId", &UserInfo::GamerId}}; }
};

struct GetUserInfo {
    static constexpr CallInfo Call{"account.info", eAccess::Read};

    struct Reply {
        UserInfo Row;

        static constexpr auto Fields() { return std::tuple{Field{"row", &Reply::Row}}; }
    };

    static constexpr auto Fields() { return std::tuple{}; }
};

// Registers the device's push token, or removes it when empty.
struct SetPushToken {
    static constexpr CallInfo Call{"account.push", eAccess::Write};
    using Reply = Done;

    std::string Token;

    static constexpr auto Fields() { return std::tuple{Field{"token", &SetPushToken::Token, Sized<0, 4096>}}; }
};

// Asks for admission to a region's relay. The ticket is good for one connection within half a minute.
struct IssueTicket {
    static constexpr CallInfo Call{"relay.ticket", eAccess::Read};

    struct Reply {
        std::string Ticket;
        // "host:port"; without a host, the relay shares the backend's; empty when it runs in this process.
        std::string Address;
        std::string Region;

        static constexpr auto Fields()
        {
            return std::tuple{Field{"ticket", &Reply::Ticket}, Field{"address", &Reply::Address},
                              Field{"region", &Reply::Region}};
        }
    };

    // Empty lets the service choose.
    std::string Region;

    static constexpr auto Fields() { return std::tuple{Field{"region", &IssueTicket::Region, Sized<0, 32>}}; }
};

} // namespace Velk::Protocol
