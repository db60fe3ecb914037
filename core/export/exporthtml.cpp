#include "core/export/exporthtml.h"

#include <algorithm>
#include <cstdio>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/export/calendarfeeds.h"
#include "core/export/historytext.h"
#include "core/states/statetexts.h"
#include "core/table/tablelayout.h"

namespace {

std::string Time(double day) {
    return "<time datetime=\"" + IsoDate(day) + "\">" + HtmlEscape(DayToText(day)) + "</time>";
}

std::string Cell(const std::string& tag, const std::string& html, const char* cls = nullptr) {
    std::string out = "<" + tag;
    if (cls) out += std::string(" class=\"") + cls + "\"";
    return out + ">" + html + "</" + tag + ">";
}

// The date and team headings of a list of matches.
std::string MatchHeadings() {
    return Cell("th", HtmlEscape(Texts::translate("ExportPage", "Date"))) +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Home-Team"))) +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Away-Team")));
}

std::string Style(const Settings& colours) {
    return "<style>\n"
           "body{font-family:Arial,Helvetica,sans-serif;margin:1em;color:#000;background:#fff}\n"
           "h1{font-size:1.5em;color:#00f;margin:0 0 .5em}\n"
           "h2{font-size:1.2em;margin:1.5em 0 .4em}\n"
           ".scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}\n"
           "table{border-collapse:collapse;font-size:.9em}\n"
           "th,td{border:1px solid #999;padding:.2em .5em;white-space:nowrap}\n"
           "th{background:#e0e0e0}\n"
           "tr.groups td{border:0}\n"
           ".n{text-align:right}\n"
           "tr.promoted td{background:" +
           CssColour(colours.Colour1) +
           "}\n"
           "tr.playoff td{background:" +
           CssColour(colours.Colour2) +
           "}\n"
           "tr.relegated td{background:" +
           CssColour(colours.Colour3) +
           "}\n"
           "td.own{color:" +
           CssColour(colours.Colour4) +
           ";font-weight:bold}\n"
           ".note{font-style:italic}\n"
           ".key{list-style:none;padding:0;margin:.6em 0}\n"
           ".key li{display:inline-block;margin:0 1.5em .3em 0}\n"
           ".swatch{display:inline-block;width:1em;height:1em;border:1px solid #999;"
           "vertical-align:middle;margin-right:.4em}\n"
           ".swatch.promoted{background:" +
           CssColour(colours.Colour1) +
           "}\n"
           ".swatch.playoff{background:" +
           CssColour(colours.Colour2) +
           "}\n"
           ".swatch.relegated{background:" +
           CssColour(colours.Colour3) +
           "}\n"
           ".key .own{color:" +
           CssColour(colours.Colour4) +
           ";font-weight:bold}\n"
           ".made{margin-top:2em;font-size:.8em;color:#555}\n"
           "@media print{body{margin:0}.scroll{overflow:visible}"
           "tr,td,th{-webkit-print-color-adjust:exact;print-color-adjust:exact}}\n"
           "</style>\n";
}

const char* RowClass(const Division& div, int row) {
    switch (PlaceOfRow(row, div.TeamCount(), div.Header.Promoted, div.Header.PlayoffPlaces,
                       div.Header.Relegated)) {
        case PlaceKind::Promotion:
            return "promoted";
        case PlaceKind::Playoff:
            return "playoff";
        case PlaceKind::Relegation:
            return "relegated";
        case PlaceKind::Normal:
            break;
    }
    return nullptr;
}

// The adjustments the table counts for team, one per line, for a title attribute.
std::string AdjustmentsOf(const Division& div, const HtmlExport& page, int team) {
    std::string text;
    for (const TAdjustment& a : CountedAdjustments(div, page.Table)) {
        if (a.Team != team) continue;
        if (!text.empty()) text += '\n';
        text += AdjustmentText(a);
    }
    return text;
}

// The long form's home and away columns (3 to 7 and 8 to 12) under a heading row of their own.
constexpr size_t HomeFirst = 3;
constexpr size_t GroupWidth = 5;
constexpr size_t LongFormColumns = 15;

std::string GroupHeadings(size_t columns) {
    const size_t after = columns - HomeFirst - 2 * GroupWidth;
    return "<tr class=\"groups\"><td colspan=\"" + std::to_string(HomeFirst) +
           "\"></td><th colspan=\"" + std::to_string(GroupWidth) + "\" scope=\"colgroup\">" +
           HtmlEscape(Texts::translate("ExportPage", "Home")) + "</th><th colspan=\"" +
           std::to_string(GroupWidth) + "\" scope=\"colgroup\">" +
           HtmlEscape(Texts::translate("ExportPage", "Away")) + "</th><td colspan=\"" +
           std::to_string(after) + "\"></td></tr>\n";
}

// What the place colours and the own team's colour mean, for the places the division has.
void ColourKey(std::string& out, const Division& div) {
    std::string items;
    const auto item = [&](const char* cls, const std::string& name) {
        items += std::string("<li><span class=\"swatch ") + cls + "\"></span>" + HtmlEscape(name) +
                 "</li>\n";
    };
    if (div.Header.Promoted > 0) item("promoted", Texts::translate("ExportPage", "Promotion"));
    if (div.Header.PlayoffPlaces > 0) item("playoff", Texts::translate("ExportPage", "Play-off"));
    if (div.Header.Relegated > 0) item("relegated", Texts::translate("ExportPage", "Relegation"));
    if (div.Header.OwnTeam != 0) {
        const std::string own =
            "<span class=\"own\">" + HtmlEscape(div.TeamNameUtf8(div.Header.OwnTeam)) + "</span>";
        items += "<li>" +
                 Texts::Fill(HtmlEscape(Texts::translate("ExportPage", "%1: own team")), {own}) +
                 "</li>\n";
    }
    if (!items.empty()) out += "<ul class=\"key\">\n" + items + "</ul>\n";
}

// The adjustments the table counts, with the columns of the comma-delimited block.
void AdjustmentsBlock(std::string& out, const Division& div, const HtmlExport& page) {
    const std::vector<TAdjustment> adjustments = CountedAdjustments(div, page.Table);
    if (adjustments.empty()) return;
    out += "<h2>" + HtmlEscape(Texts::translate("ExportPage", "Points Adjustments")) +
           "</h2>\n<div class=\"scroll\"><table class=\"adjustments\">\n<thead><tr>" +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Date"))) +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Team"))) +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Points"))) +
           Cell("th", HtmlEscape(Texts::translate("ExportPage", "Reason"))) +
           "</tr></thead>\n<tbody>\n";
    for (const TAdjustment& a : adjustments)
        out += "<tr>" + Cell("td", a.Date != 0 ? Time(a.Date) : std::string()) +
               Cell("td", HtmlEscape(div.TeamNameUtf8(a.Team))) +
               Cell("td", std::to_string(a.Points), "n") +
               Cell("td", HtmlEscape(Cp1252ToUtf8(a.Reason.str()))) + "</tr>\n";
    out += "</tbody></table></div>\n";
}

void Standings(std::string& out, const Division& div, const HtmlExport& page) {
    out += "<div class=\"scroll\"><table class=\"league\">\n";
    size_t pointsColumn = 0;  // none: column 0 is the position
    const std::string points = PointsTitle();
    bool anyAdjusted = false;
    for (size_t r = 0; r < page.GridRows.size(); ++r) {
        const std::vector<std::string>& cells = page.GridRows[r];
        if (r == 0) {
            out += "<thead>";
            if (cells.size() >= LongFormColumns) out += GroupHeadings(cells.size());
            out += "<tr>";
            for (size_t c = 0; c < cells.size(); ++c) {
                out += Cell("th", HtmlEscape(cells[c]));
                if (cells[c] == points) pointsColumn = c;
            }
            out += "</tr></thead>\n<tbody>\n";
            continue;
        }
        const int row = static_cast<int>(r);
        const bool own = row <= MaxTeams && div.Header.OwnTeam != 0 &&
                         page.Table.TableOrder[r] == div.Header.OwnTeam;
        const char* cls = RowClass(div, row);
        out += cls ? std::string("<tr class=\"") + cls + "\">" : std::string("<tr>");
        const int team = row <= MaxTeams ? page.Table.TableOrder[r] : 0;
        const bool adjusted = team != 0 && page.Table.Adjusted[static_cast<size_t>(team)];
        anyAdjusted = anyAdjusted || adjusted;
        for (size_t c = 0; c < cells.size(); ++c) {
            const std::string html = HtmlEscape(cells[c]);
            if (adjusted && c == pointsColumn && c != 0)
                out += "<td class=\"n\" title=\"" + HtmlEscape(AdjustmentsOf(div, page, team)) +
                       "\">" + html + "</td>";
            else
                out += c == 1 ? Cell("td", html, own ? "own" : nullptr) : Cell("td", html, "n");
        }
        out += "</tr>\n";
    }
    if (page.GridRows.empty()) out += "<tbody>\n";
    out += "</tbody></table></div>\n";
    if (anyAdjusted) out += "<p class=\"note\">" + HtmlEscape(PointsAdjustedNoteText()) + "</p>\n";
    if (page.Predicted)
        out +=
            "<p class=\"note\">" +
            HtmlEscape(Texts::translate("ExportPage", "Note: Table includes predicted results")) +
            "</p>\n";
    for (const std::string& note : TableStateNotes(div, page.Table))
        out += "<p class=\"note\">" + HtmlEscape(note) + "</p>\n";
    if (!page.TieNotes.empty()) {
        out += "<ol class=\"ties\">\n";
        for (const std::string& note : page.TieNotes) out += Cell("li", HtmlEscape(note)) + "\n";
        out += "</ol>\n";
    }
    ColourKey(out, div);
}

// The results (played, and awarded) or the dated fixtures (the others) in the range, in date
// order, match number breaking ties; with states, each with its state in a last column.
// A match's date as the results list it: a withdrawal's awards count from its day.
double ShownDate(const TMatchRec& rec, const CountedMatch& c) {
    return c.How == Counting::Awarded && c.Withdrawal ? c.Date : rec.MatchDate;
}

void Matches(std::string& out, const Division& div, const HtmlExport& page, bool played) {
    const bool states = !div.States.NoneSet();
    const MatchCounter counter(div);
    out += "<h2>" +
           HtmlEscape(played ? Texts::translate("ExportPage", "Match Results")
                             : Texts::translate("ExportPage", "Match Fixtures")) +
           "</h2>\n<div class=\"scroll\"><table>\n<thead><tr>" + MatchHeadings();
    if (played)
        out += Cell("th", HtmlEscape(Texts::translate("ExportPage", "For"))) +
               Cell("th", HtmlEscape(Texts::translate("ExportPage", "Against")));
    if (states) out += Cell("th", HtmlEscape(Texts::translate("ExportPage", "State")));
    out += "</tr></thead>\n<tbody>\n";
    std::vector<int> matches;
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& rec = div.Match(m);
        const CountedMatch c = states ? counter.At(m) : CountedMatch{};
        const bool result = rec.Played == 1 || c.How == Counting::Awarded;
        if (result != played || (!played && rec.Played != 0)) continue;
        const double date = ShownDate(rec, c);
        if (!(page.Range.FromDate <= date && date <= page.Range.ToDate)) continue;
        matches.push_back(m);
    }
    std::stable_sort(matches.begin(), matches.end(), [&](int a, int b) {
        return ShownDate(div.Match(a), counter.At(a)) < ShownDate(div.Match(b), counter.At(b));
    });
    for (int m : matches) {
        const TMatchRec& rec = div.Match(m);
        const CountedMatch c = states ? counter.At(m) : CountedMatch{};
        out += "<tr>" + Cell("td", Time(ShownDate(rec, c))) +
               Cell("td", HtmlEscape(div.TeamNameUtf8(rec.HomeTeam))) +
               Cell("td", HtmlEscape(div.TeamNameUtf8(rec.AwayTeam)));
        if (played) {
            const bool award = c.How == Counting::Awarded;
            const bool goals = !award || c.WithGoals;
            out +=
                Cell("td", goals ? std::to_string(award ? c.HomeGoals : rec.HomeGoals) : "", "n") +
                Cell("td", goals ? std::to_string(award ? c.AwayGoals : rec.AwayGoals) : "", "n");
        }
        if (states) out += Cell("td", HtmlEscape(MatchStateText(div, m, c)));
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

// Every change of the division, oldest first, as tablewick-cli history lists them.
void History(std::string& out, const Division& div) {
    out += "<h2>" + HtmlEscape(Texts::translate("ExportPage", "Change History")) +
           "</h2>\n<div class=\"scroll\"><table>\n<thead><tr>";
    for (size_t c = 0; c < HistoryColumns.size(); ++c)
        out += Cell("th", HtmlEscape(HistoryColumnTitle(c)));
    out += "</tr></thead>\n<tbody>\n";
    for (const HistoryRow& row : HistoryRows(div.History)) {
        out += "<tr>";
        for (const std::string& field : row) out += Cell("td", HtmlEscape(field));
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

// The matches still to play by the calendar's rounds: each round with its planned dates (and
// kick-off times) in the range, under a heading row of its own.
void FixturesByRound(std::string& out, const Division& div, const HtmlExport& page) {
    const bool states = !div.States.NoneSet();
    const MatchCounter counter(div);
    const std::string columns = states ? "4" : "3";
    out += "<h2>" + HtmlEscape(Texts::translate("ExportPage", "Match Fixtures")) +
           "</h2>\n<div class=\"scroll\"><table class=\"rounds\">\n<thead><tr>" + MatchHeadings();
    if (states) out += Cell("th", HtmlEscape(Texts::translate("ExportPage", "State")));
    out += "</tr></thead>\n";
    int round = -1;
    for (int m : CalendarOrder(div)) {
        const TMatchRec& rec = div.Match(m);
        const TCalendarMatch& planned = div.Calendar.Match(m);
        const CountedMatch c = states ? counter.At(m) : CountedMatch{};
        if (rec.Played != 0 || c.How == Counting::Awarded) continue;
        if (!(page.Range.FromDate <= planned.Date && planned.Date <= page.Range.ToDate)) continue;
        if (planned.Round != round) {
            if (round >= 0) out += "</tbody>\n";
            round = planned.Round;
            out += "<tbody><tr><th colspan=\"" + columns + "\">" +
                   HtmlEscape(round != 0 ? Texts::Fill(Texts::translate("ExportPage", "Round %1"),
                                                       {std::to_string(round)})
                                         : Texts::translate("ExportPage", "No round")) +
                   "</th></tr>\n";
        }
        std::string when = Time(planned.Date);
        if (planned.KickOff != NoKickOff) when += " " + KickOffText(planned.KickOff);
        out += "<tr>" + Cell("td", when) + Cell("td", HtmlEscape(div.TeamNameUtf8(rec.HomeTeam))) +
               Cell("td", HtmlEscape(div.TeamNameUtf8(rec.AwayTeam)));
        if (states) out += Cell("td", HtmlEscape(MatchStateText(div, m, c)));
        out += "</tr>\n";
    }
    out += round >= 0 ? "</tbody>" : "<tbody></tbody>";
    out += "</table></div>\n";
}

}  // namespace

std::string HtmlEscape(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    // A control character would leave the page malformed.
    for (char c : WithoutControlCharacters(utf8)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string CssColour(TColor colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                  static_cast<unsigned>((colour >> 8) & 0xFF),
                  static_cast<unsigned>((colour >> 16) & 0xFF));
    return text;
}

std::string ExportHtml(const Division& div, const HtmlExport& page) {
    const std::string name = HtmlEscape(div.TableNameUtf8());
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + CurrentTextLanguage() +
                      "\">\n<head>\n<meta charset=\"utf-8\" />\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
                      "<title>" +
                      name + "</title>\n" + Style(page.Colours) + "</head>\n<body>\n<h1>" + name +
                      "</h1>\n";
    const ExportWhat what = page.What;
    if (what == ExportWhat::Standings || what == ExportWhat::All) Standings(out, div, page);
    if (what == ExportWhat::Results || what == ExportWhat::All) Matches(out, div, page, true);
    if (what == ExportWhat::Fixtures || what == ExportWhat::All) {
        if (div.Calendar.empty())
            Matches(out, div, page, false);
        else
            FixturesByRound(out, div, page);
    }
    if (what == ExportWhat::Standings || what == ExportWhat::All) AdjustmentsBlock(out, div, page);
    if (what == ExportWhat::History) History(out, div);
    out += "<p class=\"made\">" +
           Texts::Fill(HtmlEscape(Texts::translate("ExportPage", "Page made on %1")),
                       {Time(page.MadeOn)}) +
           "</p>\n</body>\n</html>\n";
    return out;
}
