// One team's season from the recorded results: best and worst scores with the opponents,
// record, form, and the list of its played games newest first. Predictions never count, and
// neither the cut-off date nor the game selection of the league table applies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/division/division.h"
#include "core/division/translate.h"
#include "core/settings/settings.h"

// A team of 24 meeting the others four times plays 92 games.
inline constexpr int GameListCapacity = 92;
// Each form string holds at most ten letters; the two together also at most ten.
inline constexpr int FormGames = 10;

// The statistics of one team. Opponent fields hold a team number, 0 for none.
struct TTeamStats {
    std::int16_t Team = 0;  // 0 before the first computation
    std::int16_t HiForHome = 0;
    std::int16_t HiForAway = 0;
    std::int16_t HiAgainstHome = 0;
    std::int16_t HiAgainstAway = 0;
    std::int16_t HiForHomeOpp = 0;
    std::int16_t HiForAwayOpp = 0;
    std::int16_t HiAgainstHomeOpp = 0;
    std::int16_t HiAgainstAwayOpp = 0;
    std::int16_t GameCount = 0;  // played games, the entries of the game list
    std::int16_t GoalsFor = 0;
    std::int16_t Won = 0;
    std::int16_t Drawn = 0;
    std::int16_t Lost = 0;
    ShortString<FormGames> HomeForm;  // "W", "D", "L" per home game, oldest on the left
    ShortString<FormGames> AwayForm;
    // Bit i set: letter i of the form (from the left) is an awarded match.
    std::uint16_t HomeFormAwarded = 0;
    std::uint16_t AwayFormAwarded = 0;
    bool operator==(const TTeamStats&) const = default;
};

// The match numbers of a team's played games, newest first by MatchDate; games on the same
// date stay in match-number order. Entry(1) is the newest game, Entry(Count) the oldest.
struct TGameList {
    std::array<std::uint16_t, GameListCapacity> Matches{};
    int Count = 0;

    int Entry(int g) const { return Matches[static_cast<size_t>(g - 1)]; }
    const std::uint16_t* begin() const { return Matches.data(); }
    const std::uint16_t* end() const { return Matches.data() + Count; }
    bool operator==(const TGameList&) const = default;
};

struct TeamStatsResult {
    TTeamStats Stats;
    TGameList GameList;
};

// The statistics and game list of team (1..TeamCount), from the matches that count (played
// and awarded ones, counted.h). A damaged file naming the team in more than 92 recorded
// matches keeps the first 92 of them in the list; the counters count all. Awarded matches
// count in the record and the goals, not in the best and worst scores.
TeamStatsResult ComputeTeamStats(const Division& div, int team);

// A game's result from one side.
enum class GameResult { Win, Draw, Loss };
// The result of a played match for team (its home or away team), from its record.
GameResult ResultFor(const TMatchRec& match, int team);
// The result of match m for team as it counts (an awarded match is a win or a defeat).
GameResult ResultFor(const Division& div, int m, int team);

// A form as shown: its letters, each awarded one in brackets ("WD[W]L"), in the language of
// the texts.
std::string FormText(const ShortString<FormGames>& form, std::uint16_t awarded);
// The letter of a form's 'W', 'D' or 'L' as shown.
std::string FormLetter(char letter);
inline constexpr char AwardedFormNote[] = QT_TRANSLATE_NOOP("Form", "[W], [L]: awarded");
// The note in the language of the texts.
std::string AwardedFormNoteText();
// League points of a result: PointsForWin for a win, 1 for a draw, 0 for a defeat.
int GamePoints(const Division& div, GameResult result);
// Blue for a win, green for a draw, red for a defeat (as TColor: 0x00BBGGRR); the graph's too.
TColor ResultColour(GameResult result);

// The length of value on a scale where maximum fills full: multiplied before divided, so that
// no scale collapses to 0 however large maximum is. Values beyond maximum fill full; a
// maximum of 0 or less gives 0.
int ScaledLength(int value, int full, int maximum);

// The five cells of a games-grid row for match m: date (DayToText), home team, away team,
// home goals, away goals (of an award without a score: "W" and "L"), in UTF-8.
std::array<std::string, 5> GameRowCells(const Division& div, int m);
// The state mark of match m ("A", "V", ...; counted.h), empty for none.
std::string GameMark(const Division& div, int m);

// The small points graph of a team in a box of w x h pixels: axes, and one column per game
// from the oldest on, its height the points total after the game on the scale of the
// division's leader (the leader's total fills the height), coloured by the game's result. A
// column whose total is still 0 is not drawn but keeps its place.
struct PointsGraphBar {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // corners, as Rectangle draws them
    GameResult Result = GameResult::Win;
};
struct PointsGraphLayout {
    bool Draw = false;  // false: nothing at all (no team)
    int X0 = 0;         // the left axis
    int UsedWidth = 0;  // the bottom axis runs from X0 to X0 + UsedWidth at y = h - 1
    int ColumnWidth = 0;
    int Leader = 0;  // the largest points total: a column of that total is h high
    std::array<PointsGraphBar, GameListCapacity> Bars{};
    int BarCount = 0;
};
// graphTeam 0 draws nothing; a team without points draws the axes over the whole width.
// On a damaged file (points but no games, a leader on 0 points) only the axes are drawn,
// columns never rise above the box, and no more games are drawn than the list holds.
PointsGraphLayout LayOutPointsGraph(const Division& div, int graphTeam, const TGameList& games,
                                    int w, int h);
