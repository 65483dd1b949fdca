/*
 * Keeps numbers and texts by key in one JSON object, read once at construction. Setting and
 * removing work in memory and raise a flag; Save and the destructor write the whole object, and
 * only if the flag is up.
 */
#include "engine/device/Preferences.h"

#include "engine/scene/Engine.h"

namespace Velk {

Preferences::Preferences() : _file(Engine::DataFolder() / "preferences.json")
{
    std::error_code error;
    // No file yet is no error, and nothing is set aside.
    if (!exists(_file, error))
        return;
    const Result<std::string> text = ReadFile(_file);
    if (std::optional<Json> stored = text ? ParseJson(*text) : std::nullopt; stored && stored->is_object()) {
        _values = std::move(*stored);
        return;
    }
    // Reached when the file cannot be read, is not JSON or is JSON but no object, such as a list.
    // It is moved so that the next save does not write over it.
    const Path aside = _file.string() + ".damaged";
    rename(_file, aside, error);
    Log::Error("The preferences were unreadable and have been set aside as {}", aside.string());
}

Preferences::~Preferences() { SaveChanges(); }

bool Preferences::Has(std::string_view key) { return Engine::Get<Preferences>()._values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback)
{
    const Json& values = Engine::Get<Preferences>()._values;
    const auto found = values.find(key);
    // A stored 1.5 or "5" is no integer and gives the fallback.
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback)
{
    const Json& values = Engine::Get<Preferences>()._values;
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Engine::Get<Preferences>().Set(key, value); }
void Preferences::SetText(std::string_view key, std::string_view value) { Engine::Get<Preferences>().Set(key, value); }

void Preferences::Remove(std::string_view key)
{
    Preferences& preferences = Engine::Get<Preferences>();
    preferences._isChanged |= preferences._values.erase(std::string(key)) > 0;
}

void Preferences::Save() { Engine::Get<Preferences>().SaveChanges(); }

void Preferences::Set(std::string_view key, Json value)
{
    // A new key starts as null, which differs from any number or text and so counts as a change.
    // Setting 5 over 5 does not.
    Json& stored = _values[std::string(key)];
    _isChanged |= stored != value;
    stored = std::move(value);
}

void Preferences::SaveChanges()
{
    // Reads and lowers the flag in one step, so the destructor does not repeat an earlier Save.
    if (!std::exchange(_isChanged, false))
        return;
    if (const Status saved = SaveFile(_file, ToJsonText(_values)); !saved)
        Log::Error("{}", saved.Reason());
}

} // namespace Velk
