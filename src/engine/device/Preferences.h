#pragma once

#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/System.h"

namespace Velk {

// Small values that stay on the device. Changes are saved at the end of the frame.
class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override;

    static bool Has(std::string_view key);
    // The fallback also stands in for a value of the other kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetText(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);

    // Saves now, for a value that must not be lost to a kill within this frame.
    static void Save();

    void EndFrame() override { SaveChanges(); }

private:
    void Set(std::string_view key, Json value);
    void SaveChanges();

    Path _file;
    Json _values = Json::object();
    bool _isChanged = false;
};

} // namespace Velk
