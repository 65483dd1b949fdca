/*
 * Turns the settings text into a flat map from "section.name" to value and answers look-ups from
 * it. Load also keeps the file's folder, which GetPath needs later to resolve relative values.
 */
#include "base/Settings.h"

#include "base/Strings.h"

namespace Velk {

Result<Settings> Settings::Load(const Path& file)
{
    const Result<std::string> text = ReadFile(file);
    if (!text)
        return text.Error();

    Settings settings;
    settings._folder = file.parent_path();
    std::string_view section;
    int number = 0;
    for (std::string_view line : Split(*text, '\n')) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == line.npos)
            return Fail("{}:{}: expected \"name = value\"", file.string(), number);
        // Only the first equals sign divides the line: under "[a]", "b = c=d" stores "c=d" as
        // "a.b". A name given twice keeps its last value.
        settings.Set(fmt::format("{}.{}", section, Trim(line.substr(0, equals))),
                     std::string(Trim(line.substr(equals + 1))));
    }
    return settings;
}

std::string Settings::Get(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

Path Settings::GetPath(std::string_view key) const
{
    const std::string value = Get(key);
    // An absolute value replaces the folder when the two are joined. Without the test for empty,
    // an unset key would give the folder itself.
    return value.empty() ? Path() : _folder / value;
}

} // namespace Velk
