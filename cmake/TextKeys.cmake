# Run by the build as a script: turns the keys of the string table TABLE into the enumeration in HEADER. The header is
# rewritten only when the keys change, so that rewording a text compiles nothing.
file(READ ${TABLE} table)
string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_]*," keys "${table}")
list(TRANSFORM keys REPLACE "[\n,]" "")
list(PREPEND keys none)
list(REMOVE_DUPLICATES keys)

# A key that C++ reserves gets a trailing underscore.
set(reserved "and|auto|break|case|class|continue|default|delete|do|double|else|false|for|friend|if|long|new|not|or")
string(APPEND reserved "|private|protected|public|register|return|short|switch|this|throw|true|try|using|while")
list(TRANSFORM keys REPLACE "^(${reserved})$" "\\1_" OUTPUT_VARIABLE members)

list(JOIN members ",\n    " members)
list(JOIN keys "\",\n    \"" keys)
file(CONFIGURE OUTPUT ${HEADER} @ONLY CONTENT [[
// Generated from LocalizingSO.csv.
#pragma once

namespace Velk::Mobile {

enum class eLocalzingCode : int {
    @members@
};

inline constexpr const char* LocalzingKeys[] = {
    "@keys@"
};

} // namespace Velk::Mobile
]])
