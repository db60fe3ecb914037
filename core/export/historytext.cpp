#include "core/export/historytext.h"

#include <cstdio>
#include <ctime>

#include "core/division/translate.h"
#include "core/export/exporttext.h"

std::string HistoryWhen(std::int64_t when) {
    const auto seconds = static_cast<std::time_t>(when);
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return std::to_string(when);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

HistoryRow HistoryEntryRow(const THistoryEntry& entry) {
    std::string what = HistoryText(entry.What);
    if (entry.Undone) what = Texts::Fill(Texts::translate("History", "%1 (undone)"), {what});
    return {HistoryWhen(entry.When), Texts::translate("History", HistoryWhereText(entry.Where)),
            what, HistoryText(entry.Old), HistoryText(entry.New)};
}

std::vector<HistoryRow> HistoryRows(const THistory& history) {
    std::vector<HistoryRow> rows;
    rows.reserve(history.Entries.size() + 1);
    if (history.Dropped > 0)
        rows.push_back({"", "", Texts::translate("History", HistoryDroppedNote), "", ""});
    for (const THistoryEntry& entry : history.Entries) rows.push_back(HistoryEntryRow(entry));
    return rows;
}

std::string HistoryColumnTitle(size_t c) {
    return Texts::translate("History", HistoryColumns[c]);
}

std::string HistoryLines(const THistory& history, std::string_view lineEnd) {
    const TextLanguage english("en");
    std::string out;
    auto line = [&](const auto& fields) {
        bool first = true;
        for (const auto& field : fields) {
            if (!first) out += ',';
            out += CsvField(field);
            first = false;
        }
        out += lineEnd;
    };
    line(HistoryColumns);
    for (const HistoryRow& row : HistoryRows(history)) line(row);
    return out;
}
