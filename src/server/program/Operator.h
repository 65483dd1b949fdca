#pragma once

#include "protocol/backend/AppKeys.h"
#include "server/Project.h"
#include "server/program/Serve.h"

namespace Velk::Server {

// Works on the stores of a data folder, whether a server is running on them or not, and prints what it did.
class Operator {
public:
    // An empty project name means both projects.
    Operator(const ServeOptions& options, std::string_view projectName);

    // An empty gamer id means every player.
    void SendMail(const Letter& letter, const std::string& gamerId);
    // These two change nothing when given an empty text.
    void Status(std::string_view status);
    void Version(std::string_view version);
    void BackUp(const Path& folder);

private:
    Catalog _catalog;
    std::map<Protocol::eProject, Project> _projects;
};

} // namespace Velk::Server
