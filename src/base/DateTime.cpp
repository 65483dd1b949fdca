/*
 * Keeps a moment as milliseconds since 1970 and derives the calendar fields from that count on
 * demand. Days are found by rounding down, and the time of day is what remains, so both also hold
 * before 1970. Parsing and month arithmetic go through the calendar and come back to the same
 * count.
 */
#include "base/DateTime.h"

#include "base/Strings.h"

#include <date/date.h>
#include <fmt/format.h>

#include <ctime>

namespace Velk {
namespace {

// Rounding down puts -1 ms on 1969-12-31; cutting toward zero would give 1970-01-01.
date::sys_days DayOf(TimeSpan sinceEpoch) { return date::sys_days(date::floor<date::days>(sinceEpoch)); }
date::year_month_day CalendarOf(TimeSpan sinceEpoch) { return DayOf(sinceEpoch); }

// Checks nothing, so the caller must pass a real date or test ok() as Parse does.
date::year_month_day Calendar(int year, int month, int day)
{
    return date::year(year) / date::month(static_cast<unsigned>(month)) / date::day(static_cast<unsigned>(day));
}

// In the shape, '0' stands for any digit and '_' for either separator of date and time.
bool HasShape(std::string_view text, std::string_view shape)
{
    return std::ranges::equal(text, shape, [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : wanted == '_' ? c == ' ' || c == 'T' : c == wanted;
    });
}

} // namespace

DateTime::DateTime() : DateTime(1, 1, 1) {}

// Hour, minute and second are simply added, so hour 24 gives the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _sinceEpoch(TimeSpan(date::sys_days(Calendar(year, month, day)).time_since_epoch()) + std::chrono::hours(hour) +
                  std::chrono::minutes(minute) + std::chrono::seconds(second))
{}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) { return DateTime(TimeSpan(milliseconds)); }

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    constexpr std::string_view Longest = "0000-00-00_00:00:00.000000000";
    constexpr std::size_t DateSize = 10, SecondsSize = 19;

    text = Trim(text);
    if (text.ends_with('Z'))
        text.remove_suffix(1);
    if ((text.size() != DateSize && text.size() < SecondsSize) || !HasShape(text, Longest.substr(0, text.size())))
        return std::nullopt;

    // The tail of the shape fills in what the text lacks, so a bare date gets a time of zeros and
    // every position below exists.
    const std::string full = std::string(text).append(Longest.substr(text.size()));
    const auto number = [&full](std::size_t at, std::size_t size) { return *ParseInt(full.substr(at, size)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!Calendar(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Three digits after the point are milliseconds: ".25" was filled up to "250", and ".1239" is
    // cut to 123.
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(number(20, 3));
}

std::string DateTime::ToText() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToIsoText() const
{
    std::string fraction = fmt::format(".{:03}", TimeOfDay().count() % 1000);
    // Turns ".250" into ".25". For ".000" nothing else is found, npos + 1 wraps to 0, and the
    // whole fraction goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ReplaceAll(ToText(), " ", "T") + fraction + 'Z';
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(_sinceEpoch).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(_sinceEpoch).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(_sinceEpoch).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay() / std::chrono::hours(1)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay() / std::chrono::minutes(1) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay() / std::chrono::seconds(1) % 60); }

eDayOfWeek DateTime::DayOfWeek() const
{
    // The cast relies on eDayOfWeek counting from Sunday as 0, as c_encoding does.
    return static_cast<eDayOfWeek>(date::weekday(DayOf(_sinceEpoch)).c_encoding());
}

DateTime DateTime::Date() const { return DateTime(DayOf(_sinceEpoch).time_since_epoch()); }
// The difference of weekdays wraps into 0 to 6 days, so a Sunday goes back six days to its Monday.
DateTime DateTime::StartOfWeek() const { return Date() - (date::weekday(DayOf(_sinceEpoch)) - date::Monday); }

int DateTime::DaysInMonth() const
{
    const date::year_month_day today = CalendarOf(_sinceEpoch);
    return static_cast<int>(static_cast<unsigned>((today.year() / today.month() / date::last).day()));
}

DateTime DateTime::AddMonths(int months) const
{
    // Months are added to the first day, which each month has. 2024-01-31 plus one month reaches
    // 2024-02-01, then min(31, 29) picks the 29th.
    const date::sys_days firstDay = Calendar(Year(), Month(), 1) + date::months(months);
    const DateTime first(firstDay.time_since_epoch());
    return first.AddDays(std::min(Day(), first.DaysInMonth()) - 1) + TimeOfDay();
}

DateTime DateTime::ToLocal() const
{
    const std::time_t seconds = date::floor<std::chrono::seconds>(_sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at this very instant, so summer time is included; adding it
    // to the full value keeps the milliseconds.
    return *this + std::chrono::seconds(local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const
{
    const auto sinceEpoch = date::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixMilliseconds(sinceEpoch.count());
}

} // namespace Velk
