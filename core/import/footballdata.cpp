// football-data CSV: a header row naming the columns, one match a row.

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/import/readers.h"
#include "core/import/sourcetext.h"

namespace {

constexpr int None = -1;

struct Columns {
    int Date = None;
    int Time = None;
    int Home = None;
    int Away = None;
    int HomeGoals = None;
    int AwayGoals = None;
    int Result = None;
};

// The column of the first of the names the header holds.
int Find(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (size_t i = 0; i < header.size(); ++i)
            if (TrimmedName(header[i]) == name) return static_cast<int>(i);
    return None;
}

// dd/mm/yy (00 to 69 in the 2000s, 70 to 99 in the 1900s) or dd/mm/yyyy.
std::optional<double> ReadDate(std::string_view text) {
    const size_t first = text.find('/');
    const size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view d = text.substr(0, first);
    const std::string_view m = text.substr(first + 1, second - first - 1);
    const std::string_view y = text.substr(second + 1);
    const int day = ReadDigits(d, 2), month = ReadDigits(m, 2);
    const int year = y.size() == 2 || y.size() == 4 ? ReadDigits(y, 4) : -1;
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    const int century = y.size() == 4 ? 0 : year < 70 ? 2000 : 1900;
    return TryEncodeDay(century + year, month, day);
}

}  // namespace

void ReadFootballData(std::string_view text, SeasonRecord& season) {
    std::vector<CsvRecord> records = ReadCsv(text, season.Errors);
    size_t first = 0;
    while (first < records.size() && records[first].Blank()) ++first;
    if (first == records.size()) return;
    const CsvRecord& header = records[first];
    Columns c;
    c.Date = Find(header.Fields, {"Date"});
    c.Time = Find(header.Fields, {"Time"});
    c.Home = Find(header.Fields, {"HomeTeam", "Home"});
    c.Away = Find(header.Fields, {"AwayTeam", "Away"});
    c.HomeGoals = Find(header.Fields, {"FTHG", "HG"});
    c.AwayGoals = Find(header.Fields, {"FTAG", "AG"});
    c.Result = Find(header.Fields, {"FTR", "Res"});
    const std::pair<int, const char*> needed[] = {{c.Date, "Date"},
                                                  {c.Home, "HomeTeam"},
                                                  {c.Away, "AwayTeam"},
                                                  {c.HomeGoals, "FTHG"},
                                                  {c.AwayGoals, "FTAG"}};
    bool complete = true;
    for (const auto& [column, name] : needed) {
        if (column != None) continue;
        season.Error(
            header.Line,
            Texts::Fill(Texts::translate("Import", "the header names no %1 column"), {name}));
        complete = false;
    }
    if (!complete) return;

    for (size_t r = first + 1; r < records.size(); ++r) {
        const CsvRecord& row = records[r];
        if (row.Blank()) continue;
        const auto field = [&](int column) {
            return column != None && static_cast<size_t>(column) < row.Fields.size()
                       ? TrimmedName(row.Fields[static_cast<size_t>(column)])
                       : std::string();
        };
        SeasonMatch match;
        match.Line = row.Line;
        match.Home = field(c.Home);
        match.Away = field(c.Away);
        match.Time = field(c.Time);
        const std::string date = field(c.Date);
        if (!date.empty()) {
            const std::optional<double> day = ReadDate(date);
            if (!day) {
                season.Error(row.Line,
                             Texts::Fill(Texts::translate(
                                             "Import", "'%1' is not a date of the form dd/mm/yy"),
                                         {date}));
                continue;
            }
            match.Date = *day;
        }
        const std::string home = field(c.HomeGoals);
        const std::string away = field(c.AwayGoals);
        const std::string result = field(c.Result);
        if (!home.empty() || !away.empty()) {
            const std::optional<int> hg = ReadGoals(home);
            const std::optional<int> ag = ReadGoals(away);
            if (!hg || !ag) {
                season.Error(row.Line, Texts::Fill(Texts::translate(
                                                       "Import", "'%1-%2' is not a possible score"),
                                                   {home, away}));
                continue;
            }
            match.Played = true;
            match.HomeGoals = *hg;
            match.AwayGoals = *ag;
            if (!result.empty()) {
                const char expected = *hg > *ag ? 'H' : *hg < *ag ? 'A' : 'D';
                if (result.size() != 1 || result[0] != expected) {
                    season.Error(
                        row.Line,
                        Texts::Fill(
                            Texts::translate("Import",
                                             "the result '%1' does not agree with the score %2-%3"),
                            {result, home, away}));
                    continue;
                }
            }
        } else if (!result.empty()) {
            season.Error(
                row.Line,
                Texts::Fill(Texts::translate("Import", "the result '%1' is given without a score"),
                            {result}));
            continue;
        }
        AddMatch(std::move(match), season);
    }
}
