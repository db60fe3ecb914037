// The history of a division's changes as a reader sees it: the rows of the History tab, the
// printout and the exports, and the comma-delimited text of tablewick-cli history.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/history.h"

// When, Where, What, Old, New (UTF-8).
using HistoryRow = std::array<std::string, 5>;
inline constexpr std::array<const char*, 5> HistoryColumns = {
    QT_TRANSLATE_NOOP("History", "When"), QT_TRANSLATE_NOOP("History", "Where"),
    QT_TRANSLATE_NOOP("History", "What"), QT_TRANSLATE_NOOP("History", "Old"),
    QT_TRANSLATE_NOOP("History", "New")};
// The title of column c of HistoryColumns, in the language of the texts.
std::string HistoryColumnTitle(size_t c);

// The time in local time, "YYYY-MM-DD HH:MM:SS".
std::string HistoryWhen(std::int64_t when);

// One entry's row, in the language of the texts; an undone entry's What ends in " (undone)".
HistoryRow HistoryEntryRow(const THistoryEntry& entry);
// The rows oldest first, after a row whose What is the note that earlier history was dropped
// when it was.
std::vector<HistoryRow> HistoryRows(const THistory& history);

// The heading "When,Where,What,Old,New" and HistoryRows, fields quoted where they need it,
// each line ended by lineEnd.
std::string HistoryLines(const THistory& history, std::string_view lineEnd);
