// Standings and league order: one pass over the matches and a stable sort of at most 24 teams.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/division.h"

struct TStanding {
    std::uint8_t Played = 0;
    std::uint8_t HomeWon = 0;
    std::uint8_t HomeDrawn = 0;
    std::uint8_t HomeLost = 0;
    std::int16_t HomeFor = 0;
    std::int16_t HomeAgainst = 0;
    std::uint8_t AwayWon = 0;
    std::uint8_t AwayDrawn = 0;
    std::uint8_t AwayLost = 0;
    std::int16_t AwayFor = 0;
    std::int16_t AwayAgainst = 0;
    std::int16_t Points = 0;  // signed: a deduction can take a total below 0
    std::int16_t GoalDifference = 0;
    std::int16_t PossiblePoints = 0;
    bool operator==(const TStanding&) const = default;
};

// Content: 1 = "Played+Predicted", else "Played Games".
inline constexpr int ContentPlayedPredicted = 1;
// Selection: 1 = "Home Only", 2 = "Away Only", else "Home and Away".
inline constexpr int SelectionHomeOnly = 1;
inline constexpr int SelectionAwayOnly = 2;

// The result of FillTable: standings by team number 1..24 and team numbers by position 1..24.
struct LeagueTable {
    int TeamCount = 0;
    std::array<TStanding, MaxTeams + 1> Standing{};
    std::array<std::uint16_t, MaxTeams + 1> TableOrder{};
    // What the points count besides the results: the adjustments dated on or before CutOff
    // (and the undated ones), in "Home and Away" tables only. Adjusted marks the teams that
    // have one counted.
    double CutOff = 0;
    bool CountsAdjustments = false;
    std::array<bool, MaxTeams + 1> Adjusted{};
    // The withdrawals in effect on CutOff, by team number: 0 none, else the WithdrawalKind
    // plus 1. An expunged team counts nothing and stands below every other team, in
    // team-number order; the teams left out come last of all, after the positions shown.
    std::array<std::uint8_t, MaxTeams + 1> Withdrawn{};
    int LeftOut = 0;

    // The positions the table shows: 1 to TeamCount without the teams left out.
    int Shown() const { return TeamCount - LeftOut; }
    bool IsExpunged(int team) const {
        const std::uint8_t w = Withdrawn[static_cast<size_t>(team)];
        return w != 0 && w != static_cast<std::uint8_t>(WithdrawalKind::RecordStands) + 1;
    }
};

// Why the team at a position stands above the next one, as the sort decided it.
struct TieReason {
    char Rule = 0;      // the code that put it above the next team; 0: level on every rule
    int Value = 0;      // its value under Rule (in the mini-league for a head-to-head rule)
    int NextValue = 0;  // the next team's
    // Head-to-head rules: bit t set for each team of the mini-league the values come from.
    std::uint32_t MiniLeague = 0;
    // Level teams keep team-number order and share the rank of the first of them.
    int SharedRank = 0;
    // The next team's record is expunged: it stands below every team that still counts.
    bool Expunged = false;
    bool operator==(const TieReason&) const = default;
};
// Reasons for positions 1 to TeamCount - 1, each against the position below it.
struct TieReasons {
    int Count = 0;
    std::array<TieReason, MaxTeams + 1> At{};
};

// Games each team plays in the season: (MatchCount div TeamCount) * 2.
int GamesPerTeam(const Division& div);

// Rebuilds the standings and league order from the matches on or before cutOff, and the points
// adjustments the table counts, sorted by the division's SortRules(). Matches count as their
// states and their teams' withdrawals say (counted.h); a void match, or one of an expunged
// team, is no game still to play. No allocation. With reasons, the sort also records why each
// team stands above the next.
void FillTable(const Division& div, double cutOff, int content, int selection, LeagueTable& out,
               TieReasons* reasons = nullptr);

// True when the team at position i + 1 ranks above the team at position i under rules.
bool SwapNeeded(const LeagueTable& table, std::string_view rules, int i);

// True when the table counts the adjustment (whatever its team).
bool CountsAdjustment(const LeagueTable& table, const TAdjustment& a);
// The adjustments the table counts, in the order entered (none of an expunged team).
std::vector<TAdjustment> CountedAdjustments(const Division& div, const LeagueTable& table);

// The header row of the league table grid: 10, 11, 15 or 16 titles, in the language of the
// texts (core/division/translate.h).
std::vector<std::string> TableTitles(bool shortTab, bool showPoss);
// The title of the points column, "Pts" in English.
std::string PointsTitle();
// The cells of grid row r (1..TeamCount) as FillTable writes them, in UTF-8. With markAdjusted, an
// adjusted team's points read "57*".
std::vector<std::string> TableRow(const Division& div, const LeagueTable& table, int r,
                                  bool shortTab, bool showPoss, bool markAdjusted = false);
// Rows 0 (titles) to Shown().
std::vector<std::vector<std::string>> TableRows(const Division& div, const LeagueTable& table,
                                                bool shortTab, bool showPoss,
                                                bool markAdjusted = false);

inline constexpr char AdjustedMark[] = "*";
// The grid column of "Pts".
inline constexpr int PointsColumn(bool shortTab) {
    return shortTab ? 9 : 14;
}
