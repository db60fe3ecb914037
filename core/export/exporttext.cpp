#include "core/export/exporttext.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/export/historytext.h"
#include "core/states/statetexts.h"

namespace {

constexpr char LineEnd[] = "\r\n";

void AppendLine(std::string& out, const std::vector<std::string>& utf8Fields,
                std::string_view lineEnd = LineEnd) {
    for (size_t i = 0; i < utf8Fields.size(); ++i) {
        if (i > 0) out += ',';
        out += CsvField(utf8Fields[i]);
    }
    out += lineEnd;
}

bool InRange(double date, const ExportRange& range) {
    return range.FromDate <= date && date <= range.ToDate;
}

}  // namespace

ExportRange DefaultExportRange(const Division& div, const std::vector<double>& matchDates,
                               double today) {
    // The calendar's planned dates, so that its fixtures fall inside the range too.
    ExportRange planned{0, 0};
    for (const TCalendarMatch& m : div.Calendar.Matches) {
        if (m.Date == 0) continue;
        if (planned.FromDate == 0 || m.Date < planned.FromDate) planned.FromDate = m.Date;
        if (m.Date > planned.ToDate) planned.ToDate = m.Date;
    }
    if (matchDates.empty()) return planned.FromDate != 0 ? planned : ExportRange{today, today};
    ExportRange range{matchDates.front(), matchDates.back()};
    // The range reaches the latest date of any match, so predicted fixtures fall inside it.
    for (int m = 1; m <= div.MatchCount(); ++m)
        if (div.Match(m).MatchDate > range.ToDate) range.ToDate = div.Match(m).MatchDate;
    range.ToDate = std::max(range.ToDate, planned.ToDate);
    return range;
}

std::string CsvField(const std::string& utf8) {
    const std::string text = WithoutControlCharacters(utf8);
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string AdjustmentText(const TAdjustment& a) {
    // A minus sign, not a hyphen, as print sets it.
    const std::string points =
        a.Points < 0 ? "\u2212" + std::to_string(-a.Points) : "+" + std::to_string(a.Points);
    const std::string reason = Cp1252ToUtf8(a.Reason.str());
    if (a.Date == 0)
        return reason.empty()
                   ? Texts::Fill(Texts::translate("Export", "%1 pts"), {points})
                   : Texts::Fill(Texts::translate("Export", "%1 pts: %2"), {points, reason});
    const std::string date = DayToText(a.Date);
    return reason.empty()
               ? Texts::Fill(Texts::translate("Export", "%1 pts, %2"), {points, date})
               : Texts::Fill(Texts::translate("Export", "%1 pts, %2: %3"), {points, date, reason});
}

std::string PointsAdjustedNoteText() {
    return Texts::translate("Export", PointsAdjustedNote);
}

std::string AdjustmentLines(const Division& div, const std::vector<TAdjustment>& adjustments,
                            std::string_view lineEnd) {
    std::string out = "Date,Team,Points,Reason";
    out += lineEnd;
    for (const TAdjustment& a : adjustments)
        AppendLine(out,
                   {a.Date != 0 ? DayToText(a.Date) : std::string(), div.TeamNameUtf8(a.Team),
                    std::to_string(a.Points), Cp1252ToUtf8(a.Reason.str())},
                   lineEnd);
    return out;
}

std::string ExportText(const Division& div, const std::vector<std::vector<std::string>>& gridRows,
                       ExportWhat what, const ExportRange& range,
                       const std::vector<TAdjustment>& adjustments) {
    const TextLanguage english("en");
    std::string out;
    AppendLine(out, {div.TableNameUtf8()});

    if (what == ExportWhat::Standings || what == ExportWhat::All) {
        for (const std::vector<std::string>& row : gridRows) {
            AppendLine(out, row);
        }
    }

    if (what == ExportWhat::Results || what == ExportWhat::All) {
        out += "Match Results";
        out += LineEnd;
        out += "Date,Home-Team,Away-Team,For,Against";
        out += LineEnd;
        for (int m = 1; m <= div.MatchCount(); ++m) {
            const TMatchRec& rec = div.Match(m);
            if (rec.Played != 1 || !InRange(rec.MatchDate, range)) continue;
            AppendLine(out, {DayToText(rec.MatchDate), div.TeamNameUtf8(rec.HomeTeam),
                             div.TeamNameUtf8(rec.AwayTeam), std::to_string(rec.HomeGoals),
                             std::to_string(rec.AwayGoals)});
        }
    }

    if (what == ExportWhat::Fixtures || what == ExportWhat::All) {
        out += "Match Fixtures";
        out += LineEnd;
        out += "Date,Home-Team,Away-Team,";
        out += LineEnd;
        for (int m = 1; m <= div.MatchCount(); ++m) {
            const TMatchRec& rec = div.Match(m);
            if (rec.Played != 0 || !InRange(rec.MatchDate, range)) continue;
            AppendLine(out, {DayToText(rec.MatchDate), div.TeamNameUtf8(rec.HomeTeam),
                             div.TeamNameUtf8(rec.AwayTeam)});
        }
    }

    if (what == ExportWhat::History) {
        out += "Change History";
        out += LineEnd;
        out += HistoryLines(div.History, LineEnd);
    }

    if ((what == ExportWhat::Standings || what == ExportWhat::All) && !adjustments.empty()) {
        out += "Points Adjustments";
        out += LineEnd;
        out += AdjustmentLines(div, adjustments, LineEnd);
    }

    // The states in blocks of their own, so that the blocks above keep their columns.
    if ((what == ExportWhat::Results || what == ExportWhat::Fixtures || what == ExportWhat::All) &&
        !div.States.Matches.empty()) {
        out += "Match States";
        out += LineEnd;
        out += "Date,Home-Team,Away-Team,State";
        out += LineEnd;
        const MatchCounter counter(div);
        for (const TMatchState& s : div.States.Matches) {
            const TMatchRec& rec = div.Match(s.Match);
            AppendLine(out, {rec.MatchDate != 0 ? DayToText(rec.MatchDate) : std::string(),
                             div.TeamNameUtf8(rec.HomeTeam), div.TeamNameUtf8(rec.AwayTeam),
                             MatchStateText(div, s.Match, counter.At(s.Match))});
        }
    }
    if ((what == ExportWhat::Standings || what == ExportWhat::All) && !div.States.Teams.empty()) {
        out += "Withdrawals";
        out += LineEnd;
        out += "Date,Team,Record,Reason";
        out += LineEnd;
        for (const TTeamState& w : div.States.Teams)
            AppendLine(out,
                       {w.Date != 0 ? DayToText(w.Date) : std::string(), div.TeamNameUtf8(w.Team),
                        w.Kind == WithdrawalKind::RecordStands ? "stands"
                        : w.Kind == WithdrawalKind::Expunged   ? "expunged"
                                                               : "expunged, left out",
                        Cp1252ToUtf8(w.Reason.str())});
    }
    return out;
}
