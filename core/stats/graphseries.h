// The points-progress and league-position graph's computations: each plotted team's games with
// their running points totals, the colours of the series, the scales and placement of the plot,
// which games a bar graph draws and where, the league position after each game and the texts of
// the mouse read-out. The window only draws what these give.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/division/division.h"
#include "core/division/translate.h"
#include "core/engine/standings.h"
#include "core/settings/settings.h"
#include "core/stats/teamstats.h"

// Slots 1..4 of the teams to plot (index 0 unused); 0 is an empty slot. Filled slots are 1..k.
using GraphTeamSlots = std::array<int, 5>;
inline constexpr int GraphSlotCount = 4;
// Games of one team in the largest season: 24 teams meeting four times.
inline constexpr int ReadoutCapacity = 92;

// 0 bar graph, 1 line graph.
inline constexpr int BarStyle = 0;
inline constexpr int LineStyle = 1;

// The fixed tables of results, indexed 1..3 for win, draw and loss: their legend names and
// the SeriesColour slot of each (blue, green and red).
inline constexpr std::array<const char*, 4> ResultName = {"", QT_TRANSLATE_NOOP("Graph", "Win"),
                                                          QT_TRANSLATE_NOOP("Graph", "Draw"),
                                                          QT_TRANSLATE_NOOP("Graph", "Loss")};
// ResultName[r] in the language of the texts.
std::string ResultTitle(size_t r);
inline constexpr std::array<int, 4> ResultColourIndex = {0, 1, 4, 3};

// Colours as red + 256 * green + 65536 * blue.
inline constexpr TColor GraphBlue = 0xFF0000;
inline constexpr TColor GraphYellow = 0x00FFFF;
inline constexpr TColor GraphRed = 0x0000FF;
// The fourth series and the draws: dark enough to show on white paper and on the window's
// grey, and apart from the blue and the red in a print in shades of grey.
inline constexpr TColor GraphGreen = 0x008000;
inline constexpr TColor GraphBlack = 0;
// The read-out label's background.
inline constexpr TColor ReadoutBackground = 0x80FFFF;

using SeriesColours = std::array<TColor, 5>;  // slots 1..4

struct SeriesGame {
    int Match = 0;    // match number
    double Date = 0;  // the day it counts on (a withdrawal's for the matches it awarded)
    GameResult Result = GameResult::Draw;
    int Points = 0;  // the game's points: PointsForWin, 1 or 0
    int Total = 0;   // the running points total after the game
};

// The team's played games (its game list) oldest first by MatchDate, equal dates in
// match-number order, each with its result and the running points total.
std::vector<SeriesGame> TeamSeries(const Division& div, int team);

// The number of filled slots.
int FilledSlots(const GraphTeamSlots& teams);

// Blue, yellow, red, green; with more than one team plotted, the first slot holding the own
// team takes ownColour, and the slots that had ownColour take that slot's colour.
SeriesColours GraphColours(const Division& div, const GraphTeamSlots& teams, TColor ownColour);

// The scales and placement of the plot in a paint box of width x height.
struct GraphScale {
    int Slots = 0;           // nT, the number of teams plotted
    int Gmax = 1;            // the largest GamesPlayed, at least 1 (ColumnCount)
    int Pmax = 3;            // the largest TotalPoints, at least 3 (30 for a single team)
    int ColumnsPerTeam = 0;  // grouped bars: bars per team (Gmax, or Gmax div 2 + 1 beyond 30)
    int ColumnWidth = 0;
    int PlotWidth = 0;
    int UnitHeight = 0;  // whole pixels per point; 0 when a point takes less than one
    int PlotHeight = 0;  // UnitHeight x Pmax, or the whole height when a point is below a pixel
    int RowHeight = 0;   // pixels per league position
    int MarkSize = 0;    // a position circle's diameter: the column's width unless it would
                         // overlap the next position's or leave the box
    int PlotLeft = 0;
    int Top = 0;
    int PlotBottom = 0;
    // The height of a points total: Pmax fills the plot's height.
    int PointsHeight(int points) const;
    // Too small a box for one pixel per column or per league position: only the axes and the
    // legend.
    bool Drawable() const { return ColumnWidth > 0 && RowHeight > 0; }
};
GraphScale ComputeGraphScale(const Division& div, const GraphTeamSlots& teams, int style, int width,
                             int height);

// Whether game k (1..n) of a team with n games gets a bar: every game of a single team and of
// seasons up to 30 games; beyond 30 with several teams, the odd games and the last.
bool BarDrawn(const GraphScale& scale, int k, int n);
// The left edge of the bar in drawn column d (1..) of slot w.
int BarLeft(const GraphScale& scale, int slot, int column);

// The team's league position in the table (1..TeamCount), 0 when it is not in it.
int LeaguePosition(const LeagueTable& table, int team);
// The team's league position after each of its games: one FillTable of the played games up to
// the game's date. `table` is left holding the table of the last game's date.
std::vector<int> PositionSeries(const Division& div, int team, const std::vector<SeriesGame>& games,
                                LeagueTable& table);

// "Top", "Bottom", or the number with "st", "nd", "rd" or "th".
std::string PositionText(int position, int teamCount);
// " DATE HOME HG AWAY AG (TOTALpts - POSITION) ", in UTF-8; an awarded
// match's goals as the games grid shows them, followed by what it is (" awarded").
std::string ReadoutText(const Division& div, int match, int total, int position);
