#include "engine/standings.h"

#include <charconv>

namespace {

// The counters keep their record widths: 8-bit counts and 16-bit goal sums wrap as stored.
template <typename T>
void Add(T& field, int amount) {
    field = static_cast<T>(field + amount);
}

std::int16_t GoalsScored(const TStanding& s) {
    return static_cast<std::int16_t>(s.HomeFor + s.AwayFor);
}

// One 16-bit field of the sort key per rule; a larger field ranks higher.
std::uint64_t RuleField(char code, const TStanding& s, int team) {
    switch (code) {
        case '1': return s.Points;
        case '2': return static_cast<std::uint16_t>(s.GoalDifference) ^ 0x8000u;
        case '3': return static_cast<std::uint16_t>(GoalsScored(s)) ^ 0x8000u;
        case '4': return 0xFFFFu - static_cast<unsigned>(team);
        default: return 0;
    }
}

std::string Number(long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

int GamesPerTeam(const Division& div) {
    int teams = div.TeamCount();
    if (teams <= 0) return 0;
    return (div.MatchCount() / teams) * 2;
}

void FillTable(const Division& div, double cutOff, int content, int selection, LeagueTable& out) {
    const int teams = div.TeamCount();
    const int matches = div.MatchCount();
    const int win = div.Header.PointsForWin;
    out.TeamCount = teams;
    for (int t = 1; t <= teams; ++t) out.Standing[static_cast<size_t>(t)] = TStanding{};

    const bool withPredicted = content == ContentPlayedPredicted;
    const bool countHome = selection != SelectionAwayOnly;
    const bool countAway = selection != SelectionHomeOnly;
    for (int m = 1; m <= matches; ++m) {
        const TMatchRec& rec = div.Match(m);
        if (!(rec.MatchDate <= cutOff)) continue;
        if (rec.Played == 0 && !(withPredicted && rec.MatchDate != 0)) continue;
        const int hg = rec.HomeGoals;
        const int ag = rec.AwayGoals;
        if (countHome) {
            TStanding& h = out.Standing[rec.HomeTeam];
            Add(h.Played, 1);
            Add(h.HomeFor, hg);
            Add(h.HomeAgainst, ag);
            if (hg > ag) {
                Add(h.Points, win);
                Add(h.HomeWon, 1);
            } else if (hg == ag) {
                Add(h.Points, 1);
                Add(h.HomeDrawn, 1);
            } else {
                Add(h.HomeLost, 1);
            }
        }
        if (countAway) {
            TStanding& a = out.Standing[rec.AwayTeam];
            Add(a.Played, 1);
            Add(a.AwayFor, ag);
            Add(a.AwayAgainst, hg);
            if (ag > hg) {
                Add(a.Points, win);
                Add(a.AwayWon, 1);
            } else if (ag == hg) {
                Add(a.Points, 1);
                Add(a.AwayDrawn, 1);
            } else {
                Add(a.AwayLost, 1);
            }
        }
    }

    const int games = GamesPerTeam(div);
    for (int t = 1; t <= teams; ++t) {
        TStanding& s = out.Standing[static_cast<size_t>(t)];
        out.TableOrder[static_cast<size_t>(t)] = static_cast<std::uint16_t>(t);
        s.GoalDifference = static_cast<std::int16_t>((s.HomeFor + s.AwayFor) -
                                                     (s.HomeAgainst + s.AwayAgainst));
        s.PossiblePoints = static_cast<std::int16_t>(s.Points + win * (games - s.Played));
    }

    // Sort key: the rules in order, each code once (a repeated code can only tie again).
    // Ranking by the key descending, stably from team order, gives the order that adjacent
    // exchanges by SwapNeeded give.
    const std::string rules = div.Header.SortRules.str();
    char codes[4];
    int codeCount = 0;
    for (char c : rules) {
        if (c < '1' || c > '4') continue;
        bool seen = false;
        for (int k = 0; k < codeCount; ++k) seen = seen || codes[k] == c;
        if (!seen) codes[codeCount++] = c;
    }
    std::array<std::uint64_t, MaxTeams + 1> key{};
    for (int t = 1; t <= teams; ++t) {
        std::uint64_t k = 0;
        for (int r = 0; r < codeCount; ++r)
            k = (k << 16) | RuleField(codes[r], out.Standing[static_cast<size_t>(t)], t);
        key[static_cast<size_t>(t)] = k;
    }
    // Insertion sort: stable, at most 24 entries.
    for (int i = 2; i <= teams; ++i) {
        const std::uint16_t team = out.TableOrder[static_cast<size_t>(i)];
        const std::uint64_t k = key[team];
        int j = i - 1;
        while (j >= 1 && key[out.TableOrder[static_cast<size_t>(j)]] < k) {
            out.TableOrder[static_cast<size_t>(j + 1)] = out.TableOrder[static_cast<size_t>(j)];
            --j;
        }
        out.TableOrder[static_cast<size_t>(j + 1)] = team;
    }
}

bool SwapNeeded(const LeagueTable& table, std::string_view rules, int i) {
    const int a = table.TableOrder[static_cast<size_t>(i)];
    const int b = table.TableOrder[static_cast<size_t>(i + 1)];
    const TStanding& sa = table.Standing[static_cast<size_t>(a)];
    const TStanding& sb = table.Standing[static_cast<size_t>(b)];
    for (char c : rules) {
        switch (c) {
            case '1':
                if (sb.Points != sa.Points) return sb.Points > sa.Points;
                break;
            case '2':
                if (sb.GoalDifference != sa.GoalDifference)
                    return sb.GoalDifference > sa.GoalDifference;
                break;
            case '3': {
                const std::int16_t ga = GoalsScored(sa);
                const std::int16_t gb = GoalsScored(sb);
                if (gb != ga) return gb > ga;
                break;
            }
            case '4':
                if (b != a) return b < a;
                break;
            default:
                break;
        }
    }
    return false;
}

std::vector<std::string> TableTitles(bool shortTab, bool showPoss) {
    static constexpr const char* Titles[16] = {"Pos", "Team", "P",  "W",  "D",   "L",
                                               "F",   "A",    "W",  "D",  "L",   "F",
                                               "A",   "GD",   "Pts", "PP"};
    int cols = showPoss ? 16 : 15;
    if (shortTab) cols -= 5;
    std::vector<std::string> titles(Titles, Titles + cols);
    if (shortTab) {
        titles[8] = "GD";
        titles[9] = "Pts";
        if (showPoss) titles[10] = "PP";
    }
    return titles;
}

std::vector<std::string> TableRow(const Division& div, const LeagueTable& table, int r,
                                  bool shortTab, bool showPoss) {
    const int t = table.TableOrder[static_cast<size_t>(r)];
    const TStanding& s = table.Standing[static_cast<size_t>(t)];
    std::vector<std::string> row;
    row.reserve(16);
    row.push_back(Number(r));
    row.push_back(div.TeamName(t));
    row.push_back(Number(s.Played));
    if (shortTab) {
        row.push_back(Number(s.HomeWon + s.AwayWon));
        row.push_back(Number(s.HomeDrawn + s.AwayDrawn));
        row.push_back(Number(s.HomeLost + s.AwayLost));
        row.push_back(Number(static_cast<std::int16_t>(s.HomeFor + s.AwayFor)));
        row.push_back(Number(static_cast<std::int16_t>(s.HomeAgainst + s.AwayAgainst)));
    } else {
        row.push_back(Number(s.HomeWon));
        row.push_back(Number(s.HomeDrawn));
        row.push_back(Number(s.HomeLost));
        row.push_back(Number(s.HomeFor));
        row.push_back(Number(s.HomeAgainst));
        row.push_back(Number(s.AwayWon));
        row.push_back(Number(s.AwayDrawn));
        row.push_back(Number(s.AwayLost));
        row.push_back(Number(s.AwayFor));
        row.push_back(Number(s.AwayAgainst));
    }
    row.push_back(Number(s.GoalDifference));
    row.push_back(Number(s.Points));
    if (showPoss) row.push_back(Number(s.PossiblePoints));
    return row;
}

std::vector<std::vector<std::string>> TableRows(const Division& div, const LeagueTable& table,
                                                bool shortTab, bool showPoss) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(table.TeamCount) + 1);
    rows.push_back(TableTitles(shortTab, showPoss));
    for (int r = 1; r <= table.TeamCount; ++r)
        rows.push_back(TableRow(div, table, r, shortTab, showPoss));
    return rows;
}
