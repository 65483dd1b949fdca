#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velk {

using TimeSpan = std::chrono::milliseconds;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

enum class eDayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of calendar and clock, to the millisecond. It carries no zone: its source says whether it is UTC or local.
class DateTime {
public:
    // 0001-01-01, earlier than any real date.
    DateTime();
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // Takes both stored forms and a bare date. A closing "Z" is accepted and shifts nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    // "2024-03-09 14:05:00"
    std::string ToText() const;
    // "2024-03-09T14:05:00.25Z"; the fraction has no trailing zeros and is left out when it is zero.
    std::string ToIsoText() const;
    std::int64_t UnixMilliseconds() const { return _sinceEpoch.count(); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    eDayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime Date() const;
    DateTime StartOfWeek() const; // Monday, 00:00
    DateTime StartOfMonth() const { return {Year(), Month(), 1}; }
    int DaysInMonth() const;

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    // Reads this as UTC and gives the same instant in the device's zone.
    DateTime ToLocal() const;

    DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds((_sinceEpoch + span).count()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceEpoch - other._sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceEpoch) : _sinceEpoch(sinceEpoch) {}

    TimeSpan _sinceEpoch;
};

// Where dates come from, so that tests and the driver can decide what day it is.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    DateTime LocalNow() const { return UtcNow().ToLocal(); }
};

class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime utc) : _start(utc) {}

    DateTime UtcNow() const override { return _start + std::chrono::round<TimeSpan>(_elapsed); }
    void Advance(std::chrono::duration<double> elapsed) { _elapsed += elapsed; }
    void Set(DateTime utc) { *this = ManualClock(utc); }

private:
    DateTime _start;
    std::chrono::duration<double> _elapsed{};
};

} // namespace Velk
