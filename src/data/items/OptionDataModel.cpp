/*
 * Reads an option from text of the form number_value. Items and sets share the last step but
 * differ before it: an item's number still carries a rank, and a bad item entry is skipped,
 * whereas a set bonus without a value is fatal.
 */
#include "data/items/OptionDataModel.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "data/Util.h"

namespace Velk::Mobile {
namespace {

// Digit 101 gives category 1 and kind 1.
OptionData MakeOption(int digit, std::string_view value)
{
    return {
        .OptionCategory = static_cast<eOptionCategory>(digit / 100),
        .OptionKind = digit % 100,
        .Digit = digit,
        .Value = Util::FloatParse(value),
    };
}

} // namespace

std::optional<OptionData> OptionDataModel::CreateOptionDataByOptionCode(std::string_view entry)
{
    const std::vector<std::string_view> pieces = Split(entry, '_');
    if (pieces.size() != 2)
        return std::nullopt;
    // Drops the rank at the end: 1013 becomes digit 101.
    return MakeOption(Util::IntParse(pieces[0]) / Constants::DIGIT_OPTION_KIND, pieces[1]);
}

OptionData OptionDataModel::CreateOptionDataByOptionDigit(std::string_view entry)
{
    const std::vector<std::string_view> pieces = Split(entry, '_');
    if (pieces.size() < 2)
        Fatal("The option \"{}\" has no value", entry);
    return MakeOption(Util::IntParse(pieces[0]), pieces[1]);
}

} // namespace Velk::Mobile
