#include "core/results/resultentry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "core/division/translate.h"
#include "core/engine/counted.h"

namespace {

// The states on every day, when the division has any: which fixtures are still to play.
struct OpenFixtures {
    explicit OpenFixtures(const Division& div) : div_(div) {
        if (!div.States.NoneSet()) counter_.emplace(div);
    }
    bool operator()(int m) const {
        return counter_ ? counter_->At(m).StillToPlay() : IsUnplayed(div_.Match(m));
    }

  private:
    const Division& div_;
    std::optional<MatchCounter> counter_;
};

}  // namespace

int UnplayedCount(const Division& div) {
    const OpenFixtures open(div);
    int count = 0;
    for (int m = 1; m <= div.MatchCount(); ++m)
        if (open(m)) ++count;
    return count;
}

std::vector<int> OpponentsOf(const Division& div, int home) {
    const OpenFixtures open(div);
    std::array<bool, MaxTeams + 1> meets{};
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& match = div.Match(m);
        if (match.HomeTeam == home && match.AwayTeam >= 1 && match.AwayTeam <= MaxTeams && open(m))
            meets[match.AwayTeam] = true;
    }
    std::vector<int> opponents;
    for (int t = 1; t <= MaxTeams; ++t)
        if (meets[static_cast<size_t>(t)]) opponents.push_back(t);
    return opponents;
}

int FixtureOf(const Division& div, int home, int away) {
    const OpenFixtures open(div);
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& match = div.Match(m);
        if (match.HomeTeam == home && match.AwayTeam == away && open(m)) return m;
    }
    return 0;
}

MatchPoints PointsOfResult(int homeGoals, int awayGoals, int pointsForWin) {
    if (homeGoals > awayGoals) return {pointsForWin, 0};
    if (homeGoals < awayGoals) return {0, pointsForWin};
    return {1, 1};
}

namespace {

template <class T>
void Add(T& total, int delta, int max) {
    total = static_cast<T>(std::clamp(static_cast<int>(total) + delta, 0, max));
}

}  // namespace

void CountResultPoints(Division& div, int home, int away, int homeGoals, int awayGoals, int sign) {
    const MatchPoints points = PointsOfResult(homeGoals, awayGoals, div.Header.PointsForWin);
    Add(div.Team(home).TotalPoints, sign * points.Home, 0xFFFF);
    Add(div.Team(away).TotalPoints, sign * points.Away, 0xFFFF);
}

void CountResult(Division& div, int home, int away, int homeGoals, int awayGoals, int sign) {
    CountResultPoints(div, home, away, homeGoals, awayGoals, sign);
    Add(div.Team(home).GamesPlayed, sign, 0xFF);
    Add(div.Team(away).GamesPlayed, sign, 0xFF);
}

int RecordResult(Division& div, int home, int away, int homeGoals, int awayGoals, double date) {
    const int m = FixtureOf(div, home, away);
    if (m == 0) return 0;
    RecordResultOn(div, m, homeGoals, awayGoals, date);
    return m;
}

void RecordResultOn(Division& div, int m, int homeGoals, int awayGoals, double date) {
    TMatchRec& match = div.Match(m);
    // The replay of an abandoned match takes the place of the result recorded before it was
    // abandoned; recording ends an abandoned or postponed state.
    if (match.Played != 0)
        CountResult(div, match.HomeTeam, match.AwayTeam, match.HomeGoals, match.AwayGoals, -1);
    std::erase_if(div.States.Matches, [m](const TMatchState& s) {
        return s.Match == m &&
               (s.State == MatchState::Abandoned || s.State == MatchState::Postponed);
    });
    match.Played = 1;
    match.HomeGoals = static_cast<std::uint8_t>(std::clamp(homeGoals, 0, 255));
    match.AwayGoals = static_cast<std::uint8_t>(std::clamp(awayGoals, 0, 255));
    match.MatchDate = date;
    CountResult(div, match.HomeTeam, match.AwayTeam, match.HomeGoals, match.AwayGoals, +1);
    div.TableChanged = true;
}

Outcome RecordMatchday(Division& div, const std::vector<MatchdayScore>& scores, double date) {
    const OpenFixtures open(div);
    std::vector<bool> seen(static_cast<size_t>(div.MatchCount() + 1), false);
    for (const MatchdayScore& s : scores) {
        if (s.Match < 1 || s.Match > div.MatchCount() || !open(s.Match) ||
            seen[static_cast<size_t>(s.Match)])
            return Outcome::Failure(Texts::Fill(
                Texts::translate("Results", "Match %1 is not a match still to be played."),
                {std::to_string(s.Match)}));
        seen[static_cast<size_t>(s.Match)] = true;
    }
    for (const MatchdayScore& s : scores)
        RecordResultOn(div, s.Match, std::clamp(s.HomeGoals, 0, MaxScore),
                       std::clamp(s.AwayGoals, 0, MaxScore), date);
    return Outcome::Success();
}

std::string PredictedResultText(const TMatchRec& match) {
    return Texts::Fill(Texts::translate("Results", "Predicted result for this match: %1"),
                       {std::to_string(match.HomeGoals) + "-" + std::to_string(match.AwayGoals)});
}

int ReadScore(std::string_view text) {
    // Spaces around the number are allowed, as a spin edit's text reads.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = std::min(value * 10 + (c - '0'), 1000L);
    }
    if (negative) return 0;
    return static_cast<int>(std::min<long>(value, MaxScore));
}
