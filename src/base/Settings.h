#pragma once

#include "base/Files.h"

#include <map>

namespace Velk {

// The addresses, keys and unit ids of settings.ini: "name = value" lines under "[section]" headings.
class Settings {
public:
    static Result<Settings> Load(const Path& file);

    // By "section.name". Empty when it is not set.
    std::string Get(std::string_view key) const;
    // The same, as a path: a relative one lies beside the file that the settings were read from.
    Path GetPath(std::string_view key) const;
    void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> _values;
    Path _folder;
};

} // namespace Velk
