// Tablewick's own export: the table name, then the standings, the results, the dated fixtures
// and the points adjustments, each block present when it was exported.

#include <set>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/import/readers.h"
#include "core/import/sourcetext.h"

namespace {

// Skipped: the states of matches and teams, which a season file does not carry.
enum class Block { None, Standings, Results, Fixtures, Adjustments, Skipped };

// Three numbers in the given order, separated twice by the same character; two-digit years fall
// in the window the program reads its own dates in.
std::optional<double> ReadDate(std::string_view text, DateOrder order) {
    std::vector<std::string_view> parts;
    char separator = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') continue;
        if (i < text.size()) {
            if (separator != 0 && text[i] != separator) return std::nullopt;
            separator = text[i];
        }
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    std::string_view y = parts[2], m = parts[0], d = parts[1];
    if (order == DateOrder::DayMonthYear) {
        d = parts[0];
        m = parts[1];
    } else if (order == DateOrder::YearMonthDay) {
        y = parts[0];
        m = parts[1];
        d = parts[2];
    }
    const int day = ReadDigits(d, 2), month = ReadDigits(m, 2);
    const int year = y.size() == 2 || y.size() == 4 ? ReadDigits(y, 4) : -1;
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    const int windowStart = TwoDigitYearWindowStart();
    const int fullYear =
        y.size() == 4 ? year : windowStart + (year - windowStart % 100 + 100) % 100;
    return TryEncodeDay(fullYear, month, day);
}

const char* OrderText(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            return QT_TRANSLATE_NOOP("Import", "day, month, year");
        case DateOrder::MonthDayYear:
            return QT_TRANSLATE_NOOP("Import", "month, day, year");
        case DateOrder::YearMonthDay:
            return QT_TRANSLATE_NOOP("Import", "year, month, day");
    }
    return "";
}

bool Is(const CsvRecord& record, const std::vector<std::string_view>& fields) {
    if (record.Fields.size() != fields.size()) return false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (record.Fields[i] != fields[i]) return false;
    return true;
}

class ExportReader {
  public:
    ExportReader(DateOrder order, SeasonRecord& season) : order_(order), season_(season) {}

    void Read(std::vector<CsvRecord>& records) {
        size_t r = 0;
        while (r < records.size() && records[r].Blank()) ++r;
        if (r == records.size()) return;
        std::string name;
        for (const std::string& field : records[r].Fields)
            name += (name.empty() ? "" : ",") + field;
        season_.Name = TrimmedName(name);
        season_.NameLine = records[r].Line;
        for (++r; r < records.size(); ++r) {
            const CsvRecord& record = records[r];
            if (record.Blank()) continue;
            if (Heading(records, r)) continue;
            Row(record);
        }
        if (candidates_.size() == 1) season_.PointsForWin = *candidates_.begin();
    }

  private:
    // A block's title and its column heading; r moves past them.
    bool Heading(const std::vector<CsvRecord>& records, size_t& r) {
        const CsvRecord& record = records[r];
        if (record.Fields.size() >= 10 && record.Fields[0] == "Pos" && record.Fields[1] == "Team") {
            block_ = Block::Standings;
            columns_ = record.Fields;
            return true;
        }
        struct Title {
            const char* Text;
            Block Kind;
            std::vector<std::string_view> Columns;
        };
        static const Title Titles[] = {
            {"Match Results", Block::Results, {"Date", "Home-Team", "Away-Team", "For", "Against"}},
            {"Match Fixtures", Block::Fixtures, {"Date", "Home-Team", "Away-Team", ""}},
            {"Points Adjustments", Block::Adjustments, {"Date", "Team", "Points", "Reason"}},
            {"Match States", Block::Skipped, {"Date", "Home-Team", "Away-Team", "State"}},
            {"Withdrawals", Block::Skipped, {"Date", "Team", "Record", "Reason"}},
        };
        for (const Title& title : Titles) {
            if (!Is(record, {title.Text})) continue;
            if (r + 1 >= records.size() || !Is(records[r + 1], title.Columns)) {
                season_.Error(record.Line + 1,
                              Texts::Fill(Texts::translate(
                                              "Import", "the column heading of \"%1\" is missing"),
                                          {title.Text}));
                block_ = Block::None;
            } else {
                block_ = title.Kind;
                ++r;
            }
            return true;
        }
        return false;
    }

    bool Date(const std::string& text, int line, double& day) {
        const std::optional<double> read = ReadDate(TrimmedName(text), order_);
        if (!read) {
            season_.Error(
                line, Texts::Fill(Texts::translate("Import", "'%1' is not a date in the order %2"),
                                  {text, Texts::translate("Import", OrderText(order_))}));
            return false;
        }
        day = *read;
        return true;
    }

    bool Fields(const CsvRecord& record, size_t count, const char* what) {
        if (record.Fields.size() == count) return true;
        season_.Error(record.Line,
                      Texts::Fill(Texts::translate("Import", "the line has %1 fields; %2 has %3"),
                                  {std::to_string(record.Fields.size()),
                                   Texts::translate("Import", what), std::to_string(count)}));
        return false;
    }

    void Row(const CsvRecord& record) {
        switch (block_) {
            case Block::None:
                season_.Error(
                    record.Line,
                    Texts::translate("Import", "this line belongs to no block of the export"));
                return;
            case Block::Skipped:
                return;
            case Block::Standings:
                Standing(record);
                return;
            case Block::Results:
            case Block::Fixtures: {
                const bool result = block_ == Block::Results;
                if (!Fields(record, result ? 5 : 3,
                            result ? QT_TRANSLATE_NOOP("Import", "a result")
                                   : QT_TRANSLATE_NOOP("Import", "a fixture")))
                    return;
                SeasonMatch match;
                match.Line = record.Line;
                if (!Date(record.Fields[0], record.Line, match.Date)) return;
                match.Home = record.Fields[1];
                match.Away = record.Fields[2];
                if (result) {
                    const std::optional<int> hg = ReadGoals(TrimmedName(record.Fields[3]));
                    const std::optional<int> ag = ReadGoals(TrimmedName(record.Fields[4]));
                    if (!hg || !ag) {
                        season_.Error(record.Line,
                                      Texts::Fill(Texts::translate(
                                                      "Import", "'%1-%2' is not a possible score"),
                                                  {record.Fields[3], record.Fields[4]}));
                        return;
                    }
                    match.Played = true;
                    match.HomeGoals = *hg;
                    match.AwayGoals = *ag;
                }
                AddMatch(std::move(match), season_);
                return;
            }
            case Block::Adjustments: {
                if (!Fields(record, 4, QT_TRANSLATE_NOOP("Import", "an adjustment"))) return;
                SeasonAdjustment a;
                a.Line = record.Line;
                if (!TrimmedName(record.Fields[0]).empty() &&
                    !Date(record.Fields[0], record.Line, a.Date))
                    return;
                a.Team = TrimmedName(record.Fields[1]);
                std::string points = TrimmedName(record.Fields[2]);
                const bool negative = !points.empty() && points[0] == '-';
                if (!points.empty() && (points[0] == '-' || points[0] == '+')) points.erase(0, 1);
                const std::optional<int> n = points.size() <= 2 ? ReadNumber(points) : std::nullopt;
                if (!n || *n == 0) {
                    season_.Error(
                        record.Line,
                        Texts::Fill(Texts::translate(
                                        "Import", "'%1' is not an adjustment of -99 to 99 points"),
                                    {record.Fields[2]}));
                    return;
                }
                a.Points = negative ? -*n : *n;
                a.Reason = record.Fields[3];
                season_.Adjustments.push_back(std::move(a));
                return;
            }
        }
    }

    // A row of the table: its team, and what its points say of the points for a win.
    void Standing(const CsvRecord& record) {
        if (!Fields(record, columns_.size(), QT_TRANSLATE_NOOP("Import", "a row of the table")))
            return;
        const std::string team = TrimmedName(record.Fields[1]);
        if (team.empty()) {
            season_.Error(record.Line,
                          Texts::translate("Import", "a row of the table without its team"));
            return;
        }
        season_.AddTeam(team, record.Line);
        int won = 0, drawn = 0;
        std::optional<int> points;
        for (size_t c = 2; c < columns_.size(); ++c) {
            const std::optional<int> n = ReadNumber(TrimmedName(record.Fields[c]));
            if (columns_[c] == "W" && n) won += *n;
            if (columns_[c] == "D" && n) drawn += *n;
            if (columns_[c] == "Pts") points = n;  // "57*": adjusted, says nothing
        }
        if (!points || won == 0) return;
        std::set<int> fits;
        for (int p : {2, 3})
            if (*points == won * p + drawn) fits.insert(p);
        if (first_) {
            candidates_ = fits;
            first_ = false;
        } else {
            std::set<int> both;
            for (int p : fits)
                if (candidates_.count(p)) both.insert(p);
            candidates_ = both;
        }
    }

    DateOrder order_;
    SeasonRecord& season_;
    Block block_ = Block::None;
    std::vector<std::string> columns_;
    std::set<int> candidates_;
    bool first_ = true;
};

}  // namespace

void ReadTablewickExport(std::string_view text, DateOrder order, SeasonRecord& season) {
    std::vector<CsvRecord> records = ReadCsv(text, season.Errors);
    ExportReader(order, season).Read(records);
}
