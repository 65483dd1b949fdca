#pragma once

#include <string_view>

namespace Velk {

// A class's name with its namespaces, as in "Velk::Mobile::ShowAlertMsg". A forward declaration is enough.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t begin = signature.find("T = ") + 4;
    return signature.substr(begin, signature.rfind(']') - begin);
}

constexpr std::string_view WithoutNamespace(std::string_view typeName)
{
    const std::size_t colon = typeName.rfind(':');
    return colon == std::string_view::npos ? typeName : typeName.substr(colon + 1);
}

template <class T>
constexpr std::string_view ShortTypeName()
{
    return WithoutNamespace(TypeName<T>());
}

} // namespace Velk
