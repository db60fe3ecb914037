// The text of the comma-delimited export: standings, results and dated fixtures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/division/division.h"
#include "core/division/translate.h"

// All is the first three; History the division's change history on its own.
enum class ExportWhat { Standings = 0, Results = 1, Fixtures = 2, All = 3, History = 4 };

struct ExportRange {
    double FromDate = 0;
    double ToDate = 0;
};

// The export dialog's default range: the first and last of matchDates, the end raised to the
// latest MatchDate of any match and the latest planned date of the calendar; without
// matchDates the calendar's first and last planned dates, or today to today.
ExportRange DefaultExportRange(const Division& div, const std::vector<double>& matchDates,
                               double today);

// One field, quoted when it holds a comma, a double quote, a carriage return or a line feed;
// control characters other than those and tab become U+FFFD.
std::string CsvField(const std::string& utf8);

// The whole file as UTF-8 with CR LF line ends, in English whatever the program speaks: the table
// name, then what was asked for; the history as "Change History" and HistoryLines. gridRows are the
// league table grid's rows 0..TeamCount (UTF-8 cells), as the league table view shows them;
// adjustments are the points adjustments the table counts, listed in a block of their own after the
// others when the table is exported and there are any.
std::string ExportText(const Division& div, const std::vector<std::vector<std::string>>& gridRows,
                       ExportWhat what, const ExportRange& range,
                       const std::vector<TAdjustment>& adjustments = {});

// One adjustment as a reader sees it, UTF-8, in the language of the texts: "−9 pts, 17/3/10:
// administration", "+2 pts" (the date in the short date pattern, left out when undated; the reason
// when there is one).
std::string AdjustmentText(const TAdjustment& a);
// The note under a table whose points carry the mark; PointsAdjustedNoteText() in the language
// of the texts.
inline constexpr char PointsAdjustedNote[] = QT_TRANSLATE_NOOP("Export", "* points adjusted");
std::string PointsAdjustedNoteText();

// The heading "Date,Team,Points,Reason" and one line per adjustment (the date in the short
// date pattern, empty when undated), UTF-8, each line ended by lineEnd.
std::string AdjustmentLines(const Division& div, const std::vector<TAdjustment>& adjustments,
                            std::string_view lineEnd);
