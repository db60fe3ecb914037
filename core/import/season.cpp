#include "core/import/season.h"

#include <QString>
#include <algorithm>

#include "core/division/translate.h"

namespace {

struct FormatInfo {
    SourceFormat Format;
    const char* Option;
    const char* Name;
};

constexpr FormatInfo Formats[] = {
    {SourceFormat::Auto, "auto", QT_TRANSLATE_NOOP("Import", "detected from the content")},
    {SourceFormat::FootballData, "football-data", QT_TRANSLATE_NOOP("Import", "football-data CSV")},
    {SourceFormat::FootballTxt, "football-txt", "Football.TXT"},
    {SourceFormat::FootballJson, "football-json", "football.json"},
    {SourceFormat::Tablewick, "tablewick", QT_TRANSLATE_NOOP("Import", "Tablewick export")},
};

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

const char* FormatName(SourceFormat format) {
    for (const FormatInfo& info : Formats)
        if (info.Format == format) return info.Name;
    return "";
}

std::string FormatTitle(SourceFormat format) {
    return Texts::translate("Import", FormatName(format));
}

std::optional<SourceFormat> FormatFromOption(std::string_view option) {
    for (const FormatInfo& info : Formats)
        if (option == info.Option) return info.Format;
    return std::nullopt;
}

std::string TrimmedName(std::string_view utf8) {
    size_t first = 0;
    size_t end = utf8.size();
    while (first < end && IsAsciiSpace(utf8[first])) ++first;
    while (end > first && IsAsciiSpace(utf8[end - 1])) --end;
    const std::string_view ascii = utf8.substr(first, end - first);
    // Other spaces (a no-break space from a spreadsheet) are rare: Qt knows them all.
    if (std::all_of(ascii.begin(), ascii.end(), [](char c) { return c > 0; }))
        return std::string(ascii);
    return QString::fromUtf8(ascii.data(), static_cast<qsizetype>(ascii.size()))
        .trimmed()
        .toUtf8()
        .toStdString();
}

std::string NameKey(std::string_view utf8) {
    const std::string trimmed = TrimmedName(utf8);
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c > 0; })) {
        std::string key = trimmed;
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return key;
    }
    return QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size()))
        .toCaseFolded()
        .toUtf8()
        .toStdString();
}

void SeasonRecord::AddTeam(std::string_view name, int line) {
    std::string key = NameKey(name);
    if (std::find(TeamKeys.begin(), TeamKeys.end(), key) != TeamKeys.end()) return;
    TeamKeys.push_back(std::move(key));
    Teams.push_back({TrimmedName(name), line});
}
