// The plain season record every source format is read into: the teams, the matches with their
// dates, goals and rounds, and the line of the source each came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SourceFormat { Auto, FootballData, FootballTxt, FootballJson, Tablewick };

// "football-data CSV", "Football.TXT", "football.json", "Tablewick export".
const char* FormatName(SourceFormat format);
// The same in the language of the texts, as the import preview lists it.
std::string FormatTitle(SourceFormat format);
// The format an option names: auto, football-data, football-txt, football-json, tablewick.
std::optional<SourceFormat> FormatFromOption(std::string_view option);

// How the numbers of a date follow each other in a Tablewick export.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Something wrong with the source, or worth telling, at a line (0: the file as a whole).
struct SourceProblem {
    int Line = 0;
    std::string Text;  // UTF-8
    bool operator==(const SourceProblem&) const = default;
};

struct SeasonTeam {
    std::string Name;  // UTF-8, as the source first spells it, trimmed
    int Line = 0;      // where it first appears
};

struct SeasonMatch {
    int Line = 0;
    std::string Home;  // UTF-8, trimmed
    std::string Away;
    double Date = 0;  // day number; 0 when the source gives none
    bool Played = false;
    int HomeGoals = 0;
    int AwayGoals = 0;
    std::string Round;  // "Matchday 1", when given
    std::string Time;   // "15:00", when given
};

struct SeasonAdjustment {
    int Line = 0;
    std::string Team;  // UTF-8
    int Points = 0;
    double Date = 0;
    std::string Reason;  // UTF-8
};

struct SeasonRecord {
    SourceFormat Format = SourceFormat::Auto;  // the format read
    std::string Encoding;                      // "UTF-8", "Windows-1252", ...
    std::string Name;                          // the heading or name field, UTF-8; may be empty
    int NameLine = 0;
    std::vector<SeasonTeam> Teams;  // each once, in the order first met
    std::vector<SeasonMatch> Matches;
    std::vector<SeasonAdjustment> Adjustments;
    // The points for a win the source shows (a Tablewick export's table), when it shows them.
    std::optional<int> PointsForWin;
    std::vector<SourceProblem> Errors;
    std::vector<SourceProblem> Notes;  // marks kept for the user: "awarded", "cancelled"

    // Adds the team unless a team of that name (without regard to case and surrounding spaces)
    // is already there.
    void AddTeam(std::string_view name, int line);
    void Error(int line, std::string text) { Errors.push_back({line, std::move(text)}); }

    std::vector<std::string> TeamKeys;  // NameKey of each of Teams
};

// The key a name is matched by: trimmed and case-folded, UTF-8.
std::string NameKey(std::string_view utf8);
// The name without surrounding white space.
std::string TrimmedName(std::string_view utf8);
