#include "core/stats/graphseries.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"

std::vector<SeriesGame> TeamSeries(const Division& div, int team) {
    const TGameList list = ComputeTeamStats(div, team).GameList;
    const MatchCounter counter(div);
    std::vector<int> matches(list.begin(), list.end());
    std::sort(matches.begin(), matches.end(), [&counter](int a, int b) {
        const double da = counter.At(a).Date, db = counter.At(b).Date;
        return da < db || (da == db && a < b);
    });
    std::vector<SeriesGame> games;
    games.reserve(matches.size());
    int total = 0;
    for (int m : matches) {
        SeriesGame game;
        game.Match = m;
        game.Date = counter.At(m).Date;
        game.Result = ResultFor(div, m, team);
        game.Points = GamePoints(div, game.Result);
        total += game.Points;
        game.Total = total;
        games.push_back(game);
    }
    return games;
}

int FilledSlots(const GraphTeamSlots& teams) {
    int n = 0;
    for (int w = 1; w <= GraphSlotCount; ++w)
        if (teams[static_cast<size_t>(w)] != 0) n = w;
    return n;
}

SeriesColours GraphColours(const Division& div, const GraphTeamSlots& teams, TColor ownColour) {
    SeriesColours colours = {0, GraphBlue, GraphYellow, GraphRed, GraphGreen};
    const int slots = FilledSlots(teams);
    const int own = div.Header.OwnTeam;
    if (slots <= 1 || own == 0) return colours;
    for (int j = 1; j <= slots; ++j) {
        if (teams[static_cast<size_t>(j)] != own) continue;
        const TColor mine = colours[static_cast<size_t>(j)];
        if (mine != ownColour) {
            for (int w = 1; w <= GraphSlotCount; ++w)
                if (colours[static_cast<size_t>(w)] == ownColour)
                    colours[static_cast<size_t>(w)] = mine;
            colours[static_cast<size_t>(j)] = ownColour;
        }
        break;
    }
    return colours;
}

GraphScale ComputeGraphScale(const Division& div, const GraphTeamSlots& teams, int style, int width,
                             int height) {
    GraphScale s;
    s.Slots = FilledSlots(teams);
    for (int w = 1; w <= s.Slots; ++w) {
        const CountedTotals totals = TeamTotals(div, teams[static_cast<size_t>(w)]);
        s.Gmax = std::max(s.Gmax, totals.GamesPlayed);
        s.Pmax = std::max(s.Pmax, totals.TotalPoints);
    }
    const int span = width - 20;
    if (s.Slots > 1 && style == BarStyle) {
        s.ColumnsPerTeam = s.Gmax > 30 ? s.Gmax / 2 + 1 : s.Gmax;
        s.ColumnWidth = span / ((s.Slots + 1) * s.ColumnsPerTeam);
        s.PlotWidth = s.ColumnWidth * s.ColumnsPerTeam * (s.Slots + 1);
    } else if (s.Slots > 1) {
        s.ColumnWidth = span / s.Gmax;
        s.PlotWidth = s.ColumnWidth * s.Gmax;
    } else {
        // A season always has games (at least 8 teams), so the divisor is never 0.
        const int games = std::max(1, GamesPerTeam(div));
        s.ColumnWidth = span / games;
        s.PlotWidth = s.ColumnWidth * games;
        s.Pmax = std::max(s.Pmax, 30);
    }
    s.UnitHeight = (height - 30) / s.Pmax;
    s.PlotHeight = s.UnitHeight > 0 ? s.UnitHeight * s.Pmax : std::max(0, height - 30);
    s.RowHeight = div.TeamCount() > 0 ? std::max(0, (s.PlotHeight - 10) / div.TeamCount()) : 0;
    s.PlotLeft = (width - s.PlotWidth) / 2;
    s.Top = (height - s.PlotHeight) / 2;
    s.PlotBottom = s.Top + s.PlotHeight;
    s.MarkSize = std::min({s.ColumnWidth, 2 * s.RowHeight, 2 * (height - s.PlotBottom)});
    return s;
}

int GraphScale::PointsHeight(int points) const {
    return ScaledLength(points, PlotHeight, Pmax);
}

bool BarDrawn(const GraphScale& scale, int k, int n) {
    return scale.Slots <= 1 || scale.Gmax <= 30 || k % 2 == 1 || k == n;
}

int BarLeft(const GraphScale& scale, int slot, int column) {
    if (scale.Slots <= 1) return scale.PlotLeft + (column - 1) * scale.ColumnWidth;
    return scale.PlotLeft + (slot - 1) * scale.ColumnWidth +
           (column - 1) * scale.ColumnWidth * (scale.Slots + 1);
}

int LeaguePosition(const LeagueTable& table, int team) {
    for (int i = 1; i <= table.TeamCount; ++i)
        if (table.TableOrder[static_cast<size_t>(i)] == team) return i;
    return 0;
}

std::vector<int> PositionSeries(const Division& div, int team, const std::vector<SeriesGame>& games,
                                LeagueTable& table) {
    std::vector<int> positions;
    positions.reserve(games.size());
    for (const SeriesGame& game : games) {
        FillTable(div, game.Date, 0, 0, table);
        positions.push_back(LeaguePosition(table, team));
    }
    return positions;
}

std::string ResultTitle(size_t r) {
    return Texts::translate("Graph", ResultName[r]);
}

std::string PositionText(int position, int teamCount) {
    if (position == 1) return Texts::translate("Graph", "Top");
    if (position == teamCount) return Texts::translate("Graph", "Bottom");
    const char* pattern = QT_TRANSLATE_NOOP("Graph", "%1th");
    if (position == 1 || position == 21)
        pattern = QT_TRANSLATE_NOOP("Graph", "%1st");
    else if (position == 2 || position == 22)
        pattern = QT_TRANSLATE_NOOP("Graph", "%1nd");
    else if (position == 3 || position == 23)
        pattern = QT_TRANSLATE_NOOP("Graph", "%1rd");
    return Texts::Fill(Texts::translate("Graph", pattern), {std::to_string(position)});
}

std::string ReadoutText(const Division& div, int match, int total, int position) {
    const TMatchRec& rec = div.Match(match);
    const std::array<std::string, 5> cells = GameRowCells(div, match);
    // The readout says what a mark means: "awarded".
    const std::string meaning = StateMarkMeaningText(MatchCounter(div).At(match).Mark);
    const std::string points = Texts::Fill(
        total == 1 ? Texts::translate("Graph", "%1pt") : Texts::translate("Graph", "%1pts"),
        {std::to_string(total)});
    return " " + cells[0] + " " + div.TeamNameUtf8(rec.HomeTeam) + " " + cells[3] + " " +
           div.TeamNameUtf8(rec.AwayTeam) + " " + cells[4] +
           (!meaning.empty() ? " " + meaning : "") + " (" + points + " - " +
           PositionText(position, div.TeamCount()) + ") ";
}
