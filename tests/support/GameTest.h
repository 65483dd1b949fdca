#pragma once

#include "base/Install.h"
#include "driver/Driver.h"

#include <gmock/gmock.h>

namespace Velk {

// The whole game under the driver, for tests that mix script lines with C++.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const std::string& options = {}) : _driver(Parsed(options)) {}

    void Play(std::string_view script) { _driver.RunScript(script, Install::SourceFolder() / "tests/scenarios/test"); }
    static bool IsShown(std::string_view path) { return Drive::Driver::FindShown(path) != nullptr; }

    Drive::Driver _driver;

private:
    static Drive::DriverOptions Parsed(const std::string& text)
    {
        Drive::DriverOptions options;
        options.Parse(text);
        return options;
    }
};

} // namespace Velk
