#include "core/import/reader.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/import/readers.h"
#include "core/import/sourcetext.h"
#include "core/results/resultentry.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

DateOrder OrderOfPattern(const std::string& pattern) {
    for (char c : pattern) {
        if (c == 'y' || c == 'Y') return DateOrder::YearMonthDay;
        if (c == 'm' || c == 'M') return DateOrder::MonthDayYear;
        if (c == 'd' || c == 'D') return DateOrder::DayMonthYear;
    }
    return DateOrder::MonthDayYear;
}

}  // namespace

SourceFormat DetectFormat(std::string_view utf8) {
    const std::string_view start = Trim(utf8.substr(0, 4096));
    size_t first = 0;
    while (first < start.size() && (start[first] == '\n' || start[first] == '\r' ||
                                    start[first] == ' ' || start[first] == '\t'))
        ++first;
    if (first < start.size() && start[first] == '{') return SourceFormat::FootballJson;

    std::vector<std::string_view> lines;
    for (std::string_view line : SplitLines(utf8.substr(0, 65536))) {
        line = Trim(line);
        if (!line.empty()) lines.push_back(line);
        if (lines.size() == 2) break;
    }
    if (lines.empty()) return SourceFormat::Auto;

    std::vector<SourceProblem> ignored;
    const std::vector<CsvRecord> header = ReadCsv(lines[0], ignored);
    if (!header.empty()) {
        const auto has = [&](std::string_view a, std::string_view b) {
            for (const std::string& field : header[0].Fields)
                if (TrimmedName(field) == a || TrimmedName(field) == b) return true;
            return false;
        };
        if (has("HomeTeam", "Home") && has("FTHG", "HG")) return SourceFormat::FootballData;
    }
    if (lines.size() == 2 && (lines[1] == "Match Results" || lines[1] == "Match Fixtures" ||
                              lines[1].substr(0, 11) == "Pos,Team,P,"))
        return SourceFormat::Tablewick;

    for (std::string_view line : SplitLines(utf8.substr(0, 65536))) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '=' || line[0] == '[' || line.substr(0, 2) == "\u00BB" ||
            StartsWithWord(line, "matchday") || StartsWithWord(line, "round"))
            return SourceFormat::FootballTxt;
        break;
    }
    return SourceFormat::Auto;
}

SeasonRecord ReadSeason(std::string_view bytes, const ReadOptions& options) {
    SeasonRecord season;
    if (bytes.size() > MaxSourceSize) {
        season.Error(
            0, Texts::translate("Import", "the file is larger than the 16 MiB the importer reads"));
        return season;
    }
    const SourceText text = DecodeSource(bytes);
    season.Encoding = text.Encoding;
    season.Format = options.Format == SourceFormat::Auto ? DetectFormat(text.Utf8) : options.Format;
    switch (season.Format) {
        case SourceFormat::FootballData:
            ReadFootballData(text.Utf8, season);
            break;
        case SourceFormat::FootballTxt:
            ReadFootballTxt(text.Utf8, season);
            break;
        case SourceFormat::FootballJson:
            ReadFootballJson(text.Utf8, season);
            break;
        case SourceFormat::Tablewick:
            ReadTablewickExport(text.Utf8,
                                options.Order.value_or(OrderOfPattern(CurrentDateFormat().Pattern)),
                                season);
            break;
        case SourceFormat::Auto:
            season.Error(0,
                         Texts::translate(
                             "Import",
                             "the file is in none of the formats the importer reads (football-data "
                             "CSV, Football.TXT, football.json, a Tablewick export)"));
            return season;
    }
    if (season.Matches.empty() && season.Teams.empty() && season.Errors.empty())
        season.Error(0, Texts::translate("Import", "the file holds no matches"));
    return season;
}

std::optional<int> ReadNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

int ReadDigits(std::string_view text, size_t maxDigits) {
    if (text.size() > maxDigits) return -1;
    const std::optional<int> n = ReadNumber(text);
    return n ? *n : -1;
}

std::optional<int> ReadGoals(std::string_view text) {
    const std::optional<int> n = ReadNumber(text);
    if (!n || *n > MaxScore) return std::nullopt;
    return n;
}

int Weekday(double day) {
    // Day 1, 1 January of year 1, was a Monday.
    return static_cast<int>((static_cast<long long>(day) - 1) % 7);
}

void AddMatch(SeasonMatch match, SeasonRecord& season) {
    match.Home = TrimmedName(match.Home);
    match.Away = TrimmedName(match.Away);
    if (match.Home.empty() || match.Away.empty()) {
        season.Error(match.Line,
                     Texts::translate("Import", "the match names no home team or no away team"));
        return;
    }
    if (NameKey(match.Home) == NameKey(match.Away)) {
        season.Error(match.Line, Texts::Fill(Texts::translate("Import", "'%1' cannot play itself"),
                                             {match.Home}));
        return;
    }
    if (match.Played && match.Date == 0) {
        season.Error(match.Line, Texts::translate("Import", "the result has no date"));
        return;
    }
    season.AddTeam(match.Home, match.Line);
    season.AddTeam(match.Away, match.Line);
    season.Matches.push_back(std::move(match));
}
