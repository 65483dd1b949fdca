// Only headers that never change belong here: an edit to any of them rebuilds the whole game.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

// Instantiated once here rather than in every file that uses them.
namespace Precompiled {
inline std::size_t Instantiate(const nlohmann::json& json, std::vector<std::string>& texts, std::vector<int>& numbers)
{
    nlohmann::json copy = nlohmann::json::parse(json.dump());
    copy["text"] = texts.emplace_back(fmt::format("{}", numbers.emplace_back(1)));
    return copy.size();
}
} // namespace Precompiled
