/*
 * Serves the protocol's calls with one Serve overload for each request type, working on the
 * project and account in the CallContext. DecodeAndServe wraps an overload: it reads the JSON
 * arguments into the request and turns the result into a Response. The Handlers array ties these
 * wrappers to call names, and FindHandler searches it. Overloads refuse by throwing Refusal, which
 * the backend turns into a response, and they leave sign-in checks and the transaction to the
 * backend. A new call needs an overload and an entry in Handlers, plus one in ReadsOnly if it
 * writes nothing.
 */
#include "server/Handlers.h"

#include "protocol/backend/Requests.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

#include <algorithm>

namespace Velk::Server {
namespace {

using namespace Protocol;
using Call = CallContext;

// Used by the guest and federated sign-ins, so a closed project starts no sign-in through them.
// The other overloads do not call it.
void RequireOpen(Call& call)
{
    if (!call.Project.IsOpen())
        throw Refusal{Http::Unavailable, "the service is closed"};
}

void Serve(Call&, const Start&) {}
GetLatestVersion::Reply Serve(Call& call, const GetLatestVersion&) { return {call.Project.LatestVersion()}; }
GetServerStatus::Reply Serve(Call& call, const GetServerStatus&) { return {call.Project.IsOpen() ? "0" : "1"}; }

Response Serve(Call& call, const GuestSignIn& request)
{
    RequireOpen(call);
    // An empty credential asks for a new account. This branch alone puts the secret in the grant,
    // and the client has to keep it: later sign-ins find the account by it.
    if (request.Credential.empty()) {
        const std::string secret = Secrets::Generate();
        const AccountId account = call.Project.Accounts.Create(Credential::OfGuest(secret), call.Now);
        Grant grant = call.Project.SignIns.Begin(account, call.Now);
        grant.GuestCredential = secret;
        return Response::Of(grant, Http::Created);
    }
    const auto account = call.Project.Accounts.Find(Credential::OfGuest(request.Credential));
    if (!account)
        throw Refusal{Http::Unauthorized, "unknown guest credential"};
    return Response::Of(call.Project.SignIns.Begin(*account, call.Now));
}

Response Serve(Call& call, const FederatedSignIn& request)
{
    RequireOpen(call);
    const Credential credential = Credential::Of(request.Identity);
    const auto known = call.Project.Accounts.Find(credential);
    const AccountId account = known ? *known : call.Project.Accounts.Create(credential, call.Now);
    // The status tells the client whether the account was found or has just been made.
    return Response::Of(call.Project.SignIns.Begin(account, call.Now), known ? Http::Ok : Http::Created);
}

Response Serve(Call& call, const CheckFederation& request)
{
    // The answer is in the status alone: Ok for a known identity, NoContent for an unknown one.
    // Unlike signing in, asking creates no account.
    return Response::Of(Done{},
                        call.Project.Accounts.Find(Credential::Of(request.Identity)) ? Http::Ok : Http::NoContent);
}

Response Serve(Call& call, const ConvertToFederation& request)
{
    call.Project.Accounts.Convert(call.Account, Credential::Of(request.Identity));
    return Response::Of(Done{}, Http::NoContent);
}

Grant Serve(Call& call, const RefreshAccess& request)
{
    const auto grant = call.Project.SignIns.Refresh(request.RefreshToken, call.Now);
    if (!grant)
        throw Refusal{Http::Unauthorized, "the sign-in has ended"};
    return *grant;
}

// Ends sign-ins by account, not by the token that came with the request.
void Serve(Call& call, const SignOut&) { call.Project.SignIns.End(call.Account); }
void Serve(Call& call, const Withdraw&) { call.Project.Accounts.Remove(call.Account); }
GetUserInfo::Reply Serve(Call& call, const GetUserInfo&) { return {{call.Project.Accounts.GamerId(call.Account)}}; }
void Serve(Call& call, const SetPushToken& request) { call.Project.Accounts.SetPushToken(call.Account, request.Token); }

IssueTicket::Reply Serve(Call& call, const IssueTicket& request)
{
    return call.Tickets.Issue(call.Project.Accounts.GamerId(call.Account), request.Region, call.Now);
}

RowList Serve(Call& call, const ReadRows& request)
{
    return {call.Project.Rows.Read(call.Account, request.Table, request.Where, request.Limit)};
}

InsertRow::Reply Serve(Call& call, const InsertRow& request)
{
    return {call.Project.Rows.Insert(call.Account, request.Table, request.Values, call.Now)};
}

void Serve(Call& call, const UpdateRows& request)
{
    call.Project.Rows.Update(call.Account, request.Table, request.Where, request.Values);
}

void Serve(Call& call, const DeleteRows& request)
{
    call.Project.Rows.Delete(call.Account, request.Table, request.Where);
}

TransactionRead::Reply Serve(Call& call, const TransactionRead& request)
{
    TransactionRead::Reply reply;
    // The reply holds one row for each entry in the same order, so clients can match them by
    // position. One entry without a match refuses the whole call, as leaving it out would shift
    // the rows after it.
    for (const ReadEntry& entry : request.Entries) {
        // With a limit of 1, an entry that matches several rows still gives one.
        std::vector<Columns> rows = call.Project.Rows.Read(call.Account, entry.Table, entry.Where, 1);
        if (rows.empty())
            throw Refusal{Http::NotFound, fmt::format("no row of {} matches", entry.Table)};
        reply.Responses.push_back(std::move(rows.front()));
    }
    return reply;
}

void Serve(Call& call, const TransactionWrite& request)
{
    // Entries run in order inside the one transaction the backend opens for the call. If an insert
    // succeeds and a later entry is refused, the transaction is never committed, so the insert
    // does not stay either.
    for (const WriteEntry& entry : request.Entries) {
        switch (entry.Kind) {
        case eWriteKind::Insert: call.Project.Rows.Insert(call.Account, entry.Table, entry.Values, call.Now); break;
        case eWriteKind::Update: call.Project.Rows.Update(call.Account, entry.Table, entry.Where, entry.Values); break;
        case eWriteKind::Delete: call.Project.Rows.Delete(call.Account, entry.Table, entry.Where); break;
        case eWriteKind::ReceiveMail:
            // The mail's items are not reported here; the ReceiveMail call returns them.
            call.Project.Mail.Receive(call.Account, entry.MailType, entry.MailInDate, call.Now);
            break;
        }
    }
}

GetCharts::Reply Serve(Call& call, const GetCharts&) { return {call.Project.Catalog.Charts}; }

ListDrawTables::Reply Serve(Call& call, const ListDrawTables&)
{
    ListDrawTables::Reply reply;
    for (const DrawTable& table : call.Project.Catalog.DrawTables)
        reply.Rows.push_back({.ProbabilityName = table.Name, .SelectedProbabilityFileId = table.Name});
    return reply;
}

Draw::Reply Serve(Call& call, const Draw& request)
{
    const std::vector<DrawTable>& tables = call.Project.Catalog.DrawTables;
    const auto table = std::ranges::find(tables, request.FileId, &DrawTable::Name);
    if (table == tables.end())
        throw Refusal{Http::NotFound, "no such draw table"};
    // The roll is scaled to the table's total weight, and RowFor turns it into a row. The dice
    // come from the context, so draws on different reading threads use different generators.
    return {table->RowFor(call.Dice.Range(0, table->TotalWeight()))};
}

ListRankTables::Reply Serve(Call& call, const ListRankTables&)
{
    ListRankTables::Reply reply;
    for (const RankTable& table : call.Project.Catalog.RankTables)
        reply.Rows.push_back({table.Title, table.Uuid});
    return reply;
}

void Serve(Call& call, const UpdateScore& request) { call.Project.Ranks.Update(call.Account, request); }

RowList Serve(Call& call, const GetMyRank& request)
{
    RowList reply;
    // A player without a rank gets an empty list, not a refusal.
    if (const auto row = call.Project.Ranks.RankOf(call.Account, request.Uuid))
        reply.Rows.push_back(*row);
    return reply;
}

RowList Serve(Call& call, const GetRankPage& request)
{
    return {call.Project.Ranks.Page(request.Uuid, request.Offset, request.Limit)};
}

ListMail::Reply Serve(Call& call, const ListMail& request)
{
    return {call.Project.Mail.List(call.Account, request.Type, request.Limit, call.Now)};
}

ReceiveMail::Reply Serve(Call& call, const ReceiveMail& request)
{
    return {call.Project.Mail.Receive(call.Account, request.Type, request.InDate, call.Now).Items};
}

template <class T, class... Ts>
constexpr bool IsOneOf = (std::is_same_v<T, Ts> || ...);

// A request is served with nothing, with its reply, or, where the status matters, with a whole response.
template <Request R>
Response DecodeAndServe(Call& call, const Json& arguments)
{
    R request;
    // Arguments that do not fit the request are refused before any overload runs, so Serve can
    // count on a fully read request.
    if (Decoder decoder; !decoder.Read(arguments, request))
        throw Refusal{Http::BadRequest, decoder.Complaint()};

    using Served = decltype(Serve(call, request));
    // The overload's return type picks the branch at compile time. SignOut returns nothing and is
    // answered with a default reply, GetCharts has its reply wrapped, and GuestSignIn builds its
    // own response because it may answer Created.
    if constexpr (std::is_void_v<Served>) {
        Serve(call, request);
        return Response::Of(typename R::Reply{});
    } else if constexpr (std::is_same_v<Served, Response>) {
        return Serve(call, request);
    } else {
        return Response::Of<typename R::Reply>(Serve(call, request));
    }
}

// Lets the backend answer a request on a reading thread, over a connection opened for reading, so
// a request that changes the store must not be listed. Draw and IssueTicket qualify because they
// store nothing. Leaving a reading request out merely sends it to the writing thread.
template <Request R>
constexpr bool ReadsOnly =
    IsOneOf<R, Start, GetLatestVersion, GetServerStatus, CheckFederation, GetUserInfo, IssueTicket, ReadRows,
            TransactionRead, GetCharts, ListDrawTables, Draw, ListRankTables, GetMyRank, GetRankPage, ListMail>;

// The values follow the order of Handler's fields: the call's description, whether it only reads,
// and the function that serves it.
template <Request... Requests>
constexpr std::array HandlersOf{Handler{Requests::Call, ReadsOnly<Requests>, DecodeAndServe<Requests>}...};

// A request type missing here is answered as an unknown call, even if it has a Serve overload.
constexpr auto Handlers =
    HandlersOf<Start, GetLatestVersion, GetServerStatus, GuestSignIn, FederatedSignIn, CheckFederation,
               ConvertToFederation, RefreshAccess, SignOut, Withdraw, GetUserInfo, SetPushToken, IssueTicket, ReadRows,
               InsertRow, UpdateRows, DeleteRows, TransactionRead, TransactionWrite, GetCharts, ListDrawTables, Draw,
               ListRankTables, UpdateScore, GetMyRank, GetRankPage, ListMail, ReceiveMail>;

} // namespace

const Handler* FindHandler(std::string_view name)
{
    // The array is a constant that lives as long as the program, so callers may keep the pointer.
    // An unknown name gives null, which they must test for.
    const auto found = std::ranges::find(Handlers, name, [](const Handler& handler) { return handler.Call.Name; });
    return found == Handlers.end() ? nullptr : &*found;
}

} // namespace Velk::Server
