#include "core/table/shownrows.h"

#include "core/states/statetexts.h"

bool RowNamesDecidedPlaces(const LeagueTable& table, const DecidedPlaces* decided, int r) {
    return decided && decided->Marks[table.TableOrder[static_cast<size_t>(r)]] != 0;
}

std::vector<std::vector<std::string>> ShownTableRows(const Division& div, const LeagueTable& table,
                                                     bool shortTab, bool showPoss,
                                                     const DecidedPlaces* decided,
                                                     bool markWithdrawn) {
    std::vector<std::vector<std::string>> rows = TableRows(div, table, shortTab, showPoss, true);
    if (markWithdrawn)
        for (int r = 1; r < static_cast<int>(rows.size()); ++r)
            if (table.Withdrawn[table.TableOrder[static_cast<size_t>(r)]] != 0)
                rows[static_cast<size_t>(r)][1] +=
                    " (" + Texts::translate("MatchState", WithdrawnMark) + ")";
    for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
        if (!RowNamesDecidedPlaces(table, decided, r)) continue;
        const std::uint8_t marks = decided->Marks[table.TableOrder[static_cast<size_t>(r)]];
        rows[static_cast<size_t>(r)][1] += " (" + DecidedLetters(marks, ", ") + ")";
    }
    return rows;
}
