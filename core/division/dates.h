// Day numbers (1 January of year 1 is day 1; 0 = no date) and their text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/division/outcome.h"
#include "core/division/translate.h"

struct YearMonthDay {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    bool operator==(const YearMonthDay&) const = default;
};

inline constexpr char InvalidEncodeMessage[] =
    QT_TRANSLATE_NOOP("Dates", "Invalid argument to date encode");

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);
// The day number, or std::nullopt when the date is not valid (years 1 to 9999).
std::optional<double> TryEncodeDay(int year, int month, int day);
// The day number; fails with "Invalid argument to date encode" when the date is not valid.
Outcome EncodeDay(int year, int month, int day, double& dayNumber);
// True for 0 (no date) and for the whole day numbers of 1 January 1 to 31 December 9999.
bool IsDayOrNone(double dayNumber);
// Year, month, day; a day number of 0 or less (or beyond 31 December 9999) gives 0, 0, 0.
YearMonthDay DecodeDay(double dayNumber);

// The user's short date pattern: the letters d, dd, m, mm, yy, yyyy and the separator.
struct ShortDateFormat {
    std::string Pattern = "m/d/yy";
    char Separator = '/';
    bool operator==(const ShortDateFormat&) const = default;
};
// The pattern in force (from the user's locale on first use, unless one was set).
const ShortDateFormat& CurrentDateFormat();
void SetDateFormat(const ShortDateFormat& format);
// Converts a locale pattern ("M/d/yy", "dd/MM/yyyy", "yyyy-MM-dd") to a ShortDateFormat; the C
// and POSIX locales' pattern, or an empty one, count as none configured ("m/d/yy").
ShortDateFormat DateFormatFromLocalePattern(std::string_view localePattern, bool configured);

// Today's date from the system clock, unless a fixed day was set (tests).
double Today();
void SetTodayOverride(std::optional<double> day);

// The date in the short date pattern; a day of 0 writes zeros ("0/0/00").
std::string DayToText(double dayNumber, const ShortDateFormat& format);
std::string DayToText(double dayNumber);
// The date as YYYY-MM-DD, whatever the user's pattern (0000-00-00 for no date).
std::string IsoDate(double dayNumber);
// The day of a date written YYYY-MM-DD; nothing when the text is not one.
std::optional<double> ReadIsoDate(std::string_view text);

// Reads a date written in the short date pattern. Two-digit years fall into the window from 50
// years before to 49 years after the current year. Fails with "'TEXT' is not a valid date".
Outcome TextToDay(std::string_view text, const ShortDateFormat& format, double& dayNumber);
Outcome TextToDay(std::string_view text, double& dayNumber);
// The first and last year of the two-digit year window for the current year.
int TwoDigitYearWindowStart();
