/*
 * Gives tests the shipped settings and keys, identities made from a name, and a backend client
 * with a folder and queue of its own. The client is started with the development keys as soon as
 * the device is constructed, so a test can call it at once through the arrow operator.
 */
#pragma once

#include "base/Install.h"
#include "online/backend/BackendClient.h"

namespace Velk {

inline Settings ShippedSettings() { return *Settings::Load(Install::SettingsFile()); }

inline Protocol::AppKeys ShippedKeys(Protocol::eProject project = Protocol::eProject::Development)
{
    return Protocol::AppKeys::From(ShippedSettings(), project);
}

inline Protocol::FederatedIdentity IdentityOf(std::string_view name)
{
    return {fmt::format("the secret token of {}", name)};
}

// A backend client with a folder and a main thread's queue of its own.
struct TestDevice {
    explicit TestDevice(std::unique_ptr<Online::Transport> transport, TimeSpan timeOut = std::chrono::seconds(5))
        : Client(std::move(transport), Folder.Get(), MainThread, timeOut)
    {
        Client.Start(ShippedKeys(), {});
    }

    Online::BackendClient* operator->() { return &Client; }

    // The column's value in each of the table's rows.
    Json Column(const std::string& table, const std::string& column)
    {
        const auto answer = Client.Call(Protocol::ReadRows{table});
        // A failed call returns its error text instead of an array, so a comparison with the
        // expected values fails and shows the reason.
        if (!answer)
            return answer.ErrorText();
        Json values = Json::array();
        // A row without the column adds a null, which keeps one entry per row.
        for (const Json& row : answer->Rows)
            values.push_back(row.value(column, Json()));
        return values;
    }

    // Folder and MainThread stand before Client because its constructor takes both, and members
    // are built in this order.
    TemporaryFolder Folder;
    std::shared_ptr<MainThreadQueue> MainThread = std::make_shared<MainThreadQueue>();
    Online::BackendClient Client;
};

} // namespace Velk
