// The one way a league table is exported with its results and fixtures: what the export
// dialog writes for the table on show and what tablewick-cli export writes.
#pragma once

#include <string>
#include <vector>

#include "core/division/division.h"
#include "core/engine/standings.h"
#include "core/export/exporttext.h"
#include "core/settings/settings.h"

struct TableExport {
    ExportWhat What = ExportWhat::All;
    ExportRange Range;      // the results and fixtures exported, by date
    LeagueTable Table;      // the standings exported
    int Content = 0;        // FillTable's content: "Played+Predicted" notes it under the table
    bool ShortTab = false;  // the short form of the table
    bool ShowPoss = false;  // the possible-points column
    // Why each team of Table stands above the next (Count 0: not computed, no notes).
    TieReasons Reasons;
};

// The table's rows as exported: the rows shown without the decided-place marks, as
// tablewick-cli writes them.
std::vector<std::vector<std::string>> ExportRows(const Division& div, const TableExport& e);

// The comma-delimited file, UTF-8 with CR LF line ends, in English whatever the program speaks.
std::string ExportCsv(const Division& div, const TableExport& e);

// The notes of the page: one for each pair of neighbours level on points, why they stand as
// they do (UTF-8); none without the reasons.
std::vector<std::string> TieNotes(const Division& div, const TableExport& e);

// The HTML page in the place colours of settings, made on the day madeOn, with the tie notes
// under the table; in the language of the texts (core/division/translate.h), which its lang
// attribute names.
std::string ExportPage(const Division& div, const TableExport& e, const Settings& colours,
                       double madeOn);
