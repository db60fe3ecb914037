#include "results/takeback.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Points {
    int Home = 0;
    int Away = 0;
};

Points PointsOf(const Division& div, int homeGoals, int awayGoals) {
    const int win = div.Header.PointsForWin;
    if (homeGoals > awayGoals) return {win, 0};
    if (homeGoals < awayGoals) return {0, win};
    return {1, 1};
}

void Count(TTeamRec& team, int points) {
    const int total = std::clamp(team.TotalPoints + points, 0, 0xFFFF);
    team.TotalPoints = static_cast<std::uint16_t>(total);
}

bool IsPlayedMatch(const Division& div, int match) {
    return match >= 1 && match <= div.MatchCount() && div.Match(match).Played != 0;
}

}  // namespace

void TakeBackPoints(Division& div, int home, int away, int homeGoals, int awayGoals) {
    const Points p = PointsOf(div, homeGoals, awayGoals);
    Count(div.Team(home), -p.Home);
    Count(div.Team(away), -p.Away);
}

void AddPoints(Division& div, int home, int away, int homeGoals, int awayGoals) {
    const Points p = PointsOf(div, homeGoals, awayGoals);
    Count(div.Team(home), p.Home);
    Count(div.Team(away), p.Away);
}

bool ChangeResultDate(Division& div, int match, double date) {
    if (!IsPlayedMatch(div, match)) return false;
    div.Match(match).MatchDate = date;
    div.TableChanged = true;
    return true;
}

bool ChangeResultScore(Division& div, int match, int homeGoals, int awayGoals) {
    if (!IsPlayedMatch(div, match)) return false;
    TMatchRec& m = div.Match(match);
    TakeBackPoints(div, m.HomeTeam, m.AwayTeam, m.HomeGoals, m.AwayGoals);
    m.HomeGoals = static_cast<std::uint8_t>(homeGoals);
    m.AwayGoals = static_cast<std::uint8_t>(awayGoals);
    AddPoints(div, m.HomeTeam, m.AwayTeam, m.HomeGoals, m.AwayGoals);
    div.TableChanged = true;
    return true;
}

bool CancelResult(Division& div, int match) {
    if (!IsPlayedMatch(div, match)) return false;
    TMatchRec& m = div.Match(match);
    m.Played = 0;
    for (int team : {static_cast<int>(m.HomeTeam), static_cast<int>(m.AwayTeam)}) {
        TTeamRec& rec = div.Team(team);
        if (rec.GamesPlayed > 0) --rec.GamesPlayed;
    }
    TakeBackPoints(div, m.HomeTeam, m.AwayTeam, m.HomeGoals, m.AwayGoals);
    div.TableChanged = true;
    return true;
}
