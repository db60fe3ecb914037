#include "core/stats/teamstats.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"

namespace {

char ResultLetter(GameResult result) {
    switch (result) {
        case GameResult::Win:
            return 'W';
        case GameResult::Draw:
            return 'D';
        case GameResult::Loss:
            break;
    }
    return 'L';
}

// Puts the letter in front, keeping at most FormGames letters.
void Prepend(ShortString<FormGames>& form, char letter) {
    std::string s = form.str();
    s.insert(s.begin(), letter);
    if (s.size() > static_cast<size_t>(FormGames)) s.resize(FormGames);
    form.set(s);
}

std::int16_t Small(int v) {
    return static_cast<std::int16_t>(v);
}

GameResult ResultOf(std::uint8_t outcome, bool home) {
    if (outcome == Draw) return GameResult::Draw;
    return (outcome == HomeWin) == home ? GameResult::Win : GameResult::Loss;
}

}  // namespace

GameResult ResultFor(const Division& div, int m, int team) {
    return ResultOf(MatchCounter(div).At(m).Outcome, div.Match(m).HomeTeam == team);
}

std::string FormText(const ShortString<FormGames>& form, std::uint16_t awarded) {
    std::string text;
    const std::string letters = form.str();
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string letter = FormLetter(letters[i]);
        text += awarded & (1u << i) ? "[" + letter + "]" : letter;
    }
    return text;
}

std::string FormLetter(char letter) {
    switch (letter) {
        case 'W':
            return Texts::translate("Form", "W");
        case 'D':
            return Texts::translate("Form", "D");
        case 'L':
            return Texts::translate("Form", "L");
    }
    return std::string(1, letter);
}

std::string AwardedFormNoteText() {
    return Texts::translate("Form", AwardedFormNote);
}

GameResult ResultFor(const TMatchRec& match, int team) {
    int own = match.HomeGoals;
    int other = match.AwayGoals;
    if (match.HomeTeam != team) std::swap(own, other);
    if (own > other) return GameResult::Win;
    if (own < other) return GameResult::Loss;
    return GameResult::Draw;
}

int ScaledLength(int value, int full, int maximum) {
    if (maximum <= 0) return 0;
    return static_cast<int>(static_cast<long long>(std::min(value, maximum)) * full / maximum);
}

int GamePoints(const Division& div, GameResult result) {
    switch (result) {
        case GameResult::Win:
            return div.Header.PointsForWin;
        case GameResult::Draw:
            return 1;
        case GameResult::Loss:
            break;
    }
    return 0;
}

TColor ResultColour(GameResult result) {
    switch (result) {
        case GameResult::Win:
            return 0xFF0000;  // blue
        case GameResult::Draw:
            return 0x008000;  // green, seen on white paper as on the window (as the graph's)
        case GameResult::Loss:
            break;
    }
    return 0x0000FF;  // red
}

TeamStatsResult ComputeTeamStats(const Division& div, int team) {
    TeamStatsResult out;
    TTeamStats& s = out.Stats;
    TGameList& list = out.GameList;
    s.Team = Small(team);
    const MatchCounter counter(div);

    const int matches = std::min(div.MatchCount(), MatchCapacity);
    for (int m = 1; m <= matches; ++m) {
        const TMatchRec& rec = div.Match(m);
        if (rec.HomeTeam != team && rec.AwayTeam != team) continue;
        if (!counter.At(m).Counted()) continue;
        if (list.Count < GameListCapacity)
            list.Matches[static_cast<size_t>(list.Count++)] = static_cast<std::uint16_t>(m);
    }
    s.GameCount = Small(list.Count);

    // Strictly greater: among equal best scores the lowest match number names the opponent,
    // and a best score of 0 names none. Awarded matches were not played: no best score.
    for (int m = 1; m <= matches; ++m) {
        const TMatchRec& rec = div.Match(m);
        if (rec.HomeTeam != team && rec.AwayTeam != team) continue;
        const CountedMatch c = counter.At(m);
        if (!c.Counted()) continue;
        const int hg = c.HomeGoals;
        const int ag = c.AwayGoals;
        const bool played = c.How == Counting::Result;
        const bool home = rec.HomeTeam == team;
        s.GoalsFor = Small(s.GoalsFor + (home ? hg : ag));
        switch (ResultOf(c.Outcome, home)) {
            case GameResult::Win:
                ++s.Won;
                break;
            case GameResult::Loss:
                ++s.Lost;
                break;
            case GameResult::Draw:
                ++s.Drawn;
                break;
        }
        if (!played) continue;
        if (home) {
            if (hg > s.HiForHome) {
                s.HiForHome = Small(hg);
                s.HiForHomeOpp = rec.AwayTeam;
            }
            if (ag > s.HiAgainstHome) {
                s.HiAgainstHome = Small(ag);
                s.HiAgainstHomeOpp = rec.AwayTeam;
            }
        } else {
            if (ag > s.HiForAway) {
                s.HiForAway = Small(ag);
                s.HiForAwayOpp = rec.HomeTeam;
            }
            if (hg > s.HiAgainstAway) {
                s.HiAgainstAway = Small(hg);
                s.HiAgainstAwayOpp = rec.HomeTeam;
            }
        }
    }

    // Newest first by exchange passes; equal dates are never exchanged. A match a withdrawal
    // awarded is dated by the withdrawal.
    std::array<double, GameListCapacity> dates{};
    for (int i = 0; i < list.Count; ++i)
        dates[static_cast<size_t>(i)] = counter.At(list.Matches[static_cast<size_t>(i)]).Date;
    auto date = [&](int i) { return dates[static_cast<size_t>(i)]; };
    for (int p = list.Count - 1; p >= 1; --p)
        for (int i = 0; i < p; ++i)
            if (date(i) < date(i + 1)) {
                std::swap(list.Matches[static_cast<size_t>(i)],
                          list.Matches[static_cast<size_t>(i + 1)]);
                std::swap(dates[static_cast<size_t>(i)], dates[static_cast<size_t>(i + 1)]);
            }

    // Newest first, each letter in front: the strings read oldest to newest, and the awarded
    // bits move along with their letters.
    for (int g = 1; g <= std::min(list.Count, FormGames); ++g) {
        const int m = list.Entry(g);
        const TMatchRec& rec = div.Match(m);
        const CountedMatch c = counter.At(m);
        const bool home = rec.HomeTeam == team;
        const char letter = ResultLetter(ResultOf(c.Outcome, home));
        ShortString<FormGames>& form = home ? s.HomeForm : s.AwayForm;
        std::uint16_t& awarded = home ? s.HomeFormAwarded : s.AwayFormAwarded;
        Prepend(form, letter);
        awarded = static_cast<std::uint16_t>(
            ((awarded << 1) | (c.How == Counting::Awarded ? 1 : 0)) & ((1u << FormGames) - 1));
    }
    return out;
}

std::array<std::string, 5> GameRowCells(const Division& div, int m) {
    const TMatchRec& rec = div.Match(m);
    const CountedMatch c = MatchCounter(div).At(m);
    std::string home = std::to_string(c.HomeGoals), away = std::to_string(c.AwayGoals);
    if (!c.WithGoals) {
        home = c.Outcome == HomeWin ? "W" : "L";
        away = c.Outcome == HomeWin ? "L" : "W";
    }
    return {DayToText(c.Date), div.TeamNameUtf8(rec.HomeTeam), div.TeamNameUtf8(rec.AwayTeam), home,
            away};
}

std::string GameMark(const Division& div, int m) {
    return StateMarkTitle(MatchCounter(div).At(m).Mark);
}

PointsGraphLayout LayOutPointsGraph(const Division& div, int graphTeam, const TGameList& games,
                                    int w, int h) {
    PointsGraphLayout out;
    if (graphTeam <= 0 || graphTeam > div.TeamCount()) return out;
    out.Draw = true;
    const CountedTotals totals = TeamTotals(div, graphTeam);
    const int n = totals.GamesPlayed;
    const int points = totals.TotalPoints;
    int leader = 0;
    for (int t = 1; t <= div.TeamCount(); ++t)
        leader = std::max<int>(leader, TeamTotals(div, t).TotalPoints);

    // Points without games, or a leader without points, is a damaged file: axes only.
    if (points == 0 || n == 0 || leader == 0) {
        out.X0 = 0;
        out.UsedWidth = w;
        return out;
    }
    out.ColumnWidth = w / n;
    out.Leader = leader;
    out.UsedWidth = n * out.ColumnWidth;
    out.X0 = (w - out.UsedWidth) / 2;

    int total = 0;
    int x = out.X0;
    for (int g = std::min(n, games.Count); g >= 1; --g) {
        const GameResult result = ResultFor(div, games.Entry(g), graphTeam);
        total += GamePoints(div, result);
        if (total > 0) {
            PointsGraphBar& bar = out.Bars[static_cast<size_t>(out.BarCount++)];
            bar.Left = x;
            bar.Top = h - ScaledLength(total, h, leader);
            bar.Right = x + out.ColumnWidth;
            bar.Bottom = h;
            bar.Result = result;
        }
        x += out.ColumnWidth;
    }
    return out;
}
