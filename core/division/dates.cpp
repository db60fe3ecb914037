#include "core/division/dates.h"

#include <QLocale>
#include <QString>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/division/translate.h"

namespace {

constexpr int DaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

long long DayNumberOf(int year, int month, int day) {
    const long long y = year - 1;
    return 365 * y + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[IsLeap(year) ? 1 : 0][month] + day;
}

constexpr long long LastDayNumber = 3652059;  // 31 December 9999

std::optional<double> g_todayOverride;
std::optional<ShortDateFormat> g_dateFormat;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

int CurrentYear() {
    return DecodeDay(Today()).Year;
}

Outcome NotAValidDate(std::string_view text) {
    return Outcome::Failure(
        Texts::Fill(Texts::translate("Dates", "'%1' is not a valid date"), {text}));
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
    static constexpr int Lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : Lengths[month];
}

std::optional<double> TryEncodeDay(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return static_cast<double>(DayNumberOf(year, month, day));
}

Outcome EncodeDay(int year, int month, int day, double& dayNumber) {
    std::optional<double> d = TryEncodeDay(year, month, day);
    if (!d) return Outcome::Failure(Texts::translate("Dates", InvalidEncodeMessage));
    dayNumber = *d;
    return Outcome::Success();
}

bool IsDayOrNone(double dayNumber) {
    return dayNumber == 0 || (dayNumber >= 1 && dayNumber <= static_cast<double>(LastDayNumber) &&
                              dayNumber == std::floor(dayNumber));
}

YearMonthDay DecodeDay(double dayNumber) {
    if (!(dayNumber >= 1) || dayNumber >= static_cast<double>(LastDayNumber + 1)) return {};
    long long t = static_cast<long long>(std::floor(dayNumber)) - 1;  // days since 1 Jan 1
    const long long y400 = t / 146097;
    t %= 146097;
    long long y100 = t / 36524;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    t -= y100 * 36524;
    const long long y4 = t / 1461;
    t %= 1461;
    long long y1 = t / 365;
    if (y1 == 4) y1 = 3;  // 31 December of a leap year
    t -= y1 * 365;
    YearMonthDay ymd;
    ymd.Year = static_cast<int>(400 * y400 + 100 * y100 + 4 * y4 + y1 + 1);
    const int dayOfYear = static_cast<int>(t) + 1;
    const int* before = DaysBeforeMonth[IsLeap(ymd.Year) ? 1 : 0];
    int month = 12;
    while (before[month] >= dayOfYear) --month;
    ymd.Month = month;
    ymd.Day = dayOfYear - before[month];
    return ymd;
}

ShortDateFormat DateFormatFromLocalePattern(std::string_view pattern, bool configured) {
    if (!configured || pattern.empty()) return ShortDateFormat{};
    std::string fields[3];
    int fieldCount = 0;
    bool seen[3] = {false, false, false};  // d, m, y
    char separator = 0;
    bool betweenFields = false;  // after a field, before the next one
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {  // quoted literal text: dropped
            size_t close = pattern.find('\'', i + 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        if (!IsLetter(c)) {
            if (betweenFields && separator == 0) separator = c;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run;
        std::string field;
        int kind = -1;
        if (c == 'd' && run <= 2) {
            field = run == 1 ? "d" : "dd";
            kind = 0;
        } else if (c == 'M' || c == 'm') {  // names of months (MMM, MMMM) become numbers
            field = run == 1 ? "m" : "mm";
            kind = 1;
        } else if (c == 'y') {
            field = run >= 4 ? "yyyy" : "yy";
            kind = 2;
        }
        if (kind < 0) continue;  // day names, eras and the like
        if (seen[kind] || fieldCount == 3) return ShortDateFormat{};
        seen[kind] = true;
        fields[fieldCount++] = field;
        betweenFields = true;
    }
    if (fieldCount != 3 || separator == 0) return ShortDateFormat{};
    ShortDateFormat format;
    format.Pattern = fields[0] + separator + fields[1] + separator + fields[2];
    format.Separator = separator;
    return format;
}

const ShortDateFormat& CurrentDateFormat() {
    if (!g_dateFormat) {
        const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
        const bool configured = pattern != QLocale::c().dateFormat(QLocale::ShortFormat);
        g_dateFormat = DateFormatFromLocalePattern(pattern.toStdString(), configured);
    }
    return *g_dateFormat;
}

void SetDateFormat(const ShortDateFormat& format) {
    g_dateFormat = format;
}

double Today() {
    if (g_todayOverride) return *g_todayOverride;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return TryEncodeDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(0);
}

void SetTodayOverride(std::optional<double> day) {
    g_todayOverride = day;
}

std::string DayToText(double dayNumber, const ShortDateFormat& format) {
    const YearMonthDay ymd = DecodeDay(dayNumber);
    const std::string& p = format.Pattern;
    std::string out;
    size_t i = 0;
    while (i < p.size()) {
        const char c = Lower(p[i]);
        size_t run = 1;
        while (i + run < p.size() && Lower(p[i + run]) == c) ++run;
        if (c == 'd') {
            AppendNumber(out, ymd.Day, run >= 2 ? 2 : 1);
        } else if (c == 'm') {
            AppendNumber(out, ymd.Month, run >= 2 ? 2 : 1);
        } else if (c == 'y') {
            if (run <= 2)
                AppendNumber(out, ymd.Year % 100, 2);
            else
                AppendNumber(out, ymd.Year, 4);
        } else if (c == '/') {
            out.append(run, format.Separator);
        } else {
            out.append(p, i, run);
        }
        i += run;
    }
    return out;
}

std::string DayToText(double dayNumber) {
    return DayToText(dayNumber, CurrentDateFormat());
}

Outcome TextToDay(std::string_view text, const ShortDateFormat& format, double& dayNumber) {
    long long values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    size_t pos = 0;
    auto skipSpaces = [&] {
        size_t start = pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        return pos - start;
    };
    const char sep = format.Separator;
    while (true) {
        skipSpaces();
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return NotAValidDate(text);
        long long v = 0;
        int n = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (n >= 9) return NotAValidDate(text);
            v = v * 10 + (text[pos] - '0');
            ++n;
            ++pos;
        }
        values[count] = v;
        digits[count] = n;
        ++count;
        const size_t spaces = skipSpaces();
        if (pos >= text.size()) break;
        if (count == 3) return NotAValidDate(text);
        if (sep != ' ' && text[pos] == sep)
            ++pos;
        else if (!(sep == ' ' && spaces > 0))
            return NotAValidDate(text);
    }
    if (count < 2) return NotAValidDate(text);

    // The order of the numbers follows the first of the letters y, m, d in the pattern.
    char first = 'm';
    for (char c : format.Pattern) {
        const char l = Lower(c);
        if (l == 'y' || l == 'm' || l == 'd') {
            first = l;
            break;
        }
    }
    long long year = 0, month = 0, day = 0;
    int yearDigits = 0;
    if (first == 'y' && count == 3) {
        year = values[0];
        yearDigits = digits[0];
        month = values[1];
        day = values[2];
    } else {
        day = first == 'd' ? values[0] : values[1];
        month = first == 'd' ? values[1] : values[0];
        year = count == 2 ? CurrentYear() : values[2];
        yearDigits = count == 2 ? 4 : digits[2];
    }
    if (yearDigits <= 2) {
        const int start = TwoDigitYearWindowStart();
        long long full = start - start % 100 + year;
        if (full < start) full += 100;
        year = full;
    }
    if (year > 9999 || month > 12 || day > 31) return NotAValidDate(text);
    std::optional<double> d =
        TryEncodeDay(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (!d) return NotAValidDate(text);
    dayNumber = *d;
    return Outcome::Success();
}

Outcome TextToDay(std::string_view text, double& dayNumber) {
    return TextToDay(text, CurrentDateFormat(), dayNumber);
}

int TwoDigitYearWindowStart() {
    return CurrentYear() - 50;
}

std::string IsoDate(double dayNumber) {
    const YearMonthDay d = DecodeDay(dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

std::optional<double> ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (const char c : text.substr(starts[i], lengths[i])) {
            if (c < '0' || c > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (c - '0');
        }
    return TryEncodeDay(parts[0], parts[1], parts[2]);
}
