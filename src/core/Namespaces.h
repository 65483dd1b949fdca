#pragma once

namespace Velk::Mobile::UI {}

// Screens, popups, controllers and tables live in no namespace, because their class names double as resource names.
// This opens the engine's and the framework's names to them.
using namespace Velk;
using namespace Velk::Mobile;
using namespace Velk::Mobile::UI;
