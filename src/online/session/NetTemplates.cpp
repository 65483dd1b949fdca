#include "online/session/NetTemplates.h"

#include "engine/scene/Engine.h"

namespace Velk::Online {

namespace {

// FNV-1a, cut to what fits into four bytes on the wire. Unlike a place in the list, it survives an added template.
TemplateId Hash(std::string_view path)
{
    std::uint32_t hash = 2166136261;
    for (const unsigned char letter : path)
        hash = (hash ^ letter) * 16777619;
    return hash >> 4;
}

} // namespace

NetTemplates::NetTemplates()
{
    for (const std::string& path : Resources::List(Folder)) {
        if (!Resources::Exists<Template>(path))
            continue;
        if (const auto [entry, isNew] = _paths.emplace(Hash(path), path); entry->second != path)
            Fatal("The templates {} and {} have the same id; rename one", entry->second, path);
    }
}

TemplateId NetTemplates::IdOf(std::string_view path)
{
    if (!Engine::Get<NetTemplates>()._paths.contains(Hash(path)))
        Fatal("\"{}\" cannot be spawned: it is no template under {}", path, Folder);
    return Hash(path);
}

std::shared_ptr<Template> NetTemplates::Find(TemplateId id)
{
    const auto& paths = Engine::Get<NetTemplates>()._paths;
    const auto found = paths.find(id);
    return found != paths.end() ? Resources::Require<Template>(found->second) : nullptr;
}

} // namespace Velk::Online
