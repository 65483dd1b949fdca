#pragma once

#include "engine/scene/Template.h"
#include "online/session/SessionTypes.h"

namespace Velk::Online {

// The templates that can be spawned: those under one folder. They travel by id, so a peer can name no other.
class NetTemplates {
public:
    static constexpr std::string_view Folder = "Prefabs/Network";

    NetTemplates();

    // A path that is not in the table is fatal.
    static TemplateId IdOf(std::string_view path);
    // Null for an unknown id.
    static std::shared_ptr<Template> Find(TemplateId id);

private:
    std::map<TemplateId, std::string> _paths;
};

} // namespace Velk::Online
