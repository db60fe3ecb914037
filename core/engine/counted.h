// How each match counts once the states of matches and teams are taken into account: the one
// answer that the tables, the decided places, the statistics, the graph, the matches grid and
// every export take. A division without states counts every match as its record says.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/division/division.h"

enum class Counting : std::uint8_t {
    Open,     // still to be played: only a dated prediction counts, where predictions do
    Replay,   // abandoned after its result was recorded: to be played again, that result
              // counting nowhere meanwhile
    Result,   // played: the score counts
    Awarded,  // a win for one side and a loss for the other, with the goals given (or none)
    Nowhere,  // void, or a withdrawn team's: counts nowhere and is not to be played
};

// The mark a match carries wherever it is listed.
enum class StateMark : std::uint8_t { None, Awarded, Void, Abandoned, Postponed, Expunged };

// Result outcomes as the table counts them.
inline constexpr std::uint8_t HomeWin = 0, Draw = 1, AwayWin = 2;

struct CountedMatch {
    Counting How = Counting::Open;
    StateMark Mark = StateMark::None;
    // The goals that count: the result's, the award's (0 and 0 without a score), or for an
    // open match its prediction's.
    std::uint8_t HomeGoals = 0;
    std::uint8_t AwayGoals = 0;
    std::uint8_t Outcome = Draw;  // HomeWin, Draw or AwayWin
    // The day the result or award counts from (0: every day): the match's date, or for the
    // matches a withdrawal awarded, the withdrawal's.
    double Date = 0;
    bool WithGoals = true;  // false: an award without a score
    const TMatchState* State = nullptr;
    const TTeamState* Withdrawal = nullptr;  // the withdrawal that decides the match, if any

    bool Counted() const { return How == Counting::Result || How == Counting::Awarded; }
    bool StillToPlay() const { return How == Counting::Open || How == Counting::Replay; }
};

// Every withdrawal, whatever its date.
inline constexpr double AllDates = std::numeric_limits<double>::infinity();

// The states as they stand on a day: a withdrawal dated after it is not yet in effect. The
// match states themselves hold on every day. Allocates nothing.
class MatchCounter {
  public:
    explicit MatchCounter(const Division& div, double day = AllDates);

    CountedMatch At(int m) const;
    // The team's withdrawal in effect on the day, or nullptr.
    const TTeamState* Withdrawal(int team) const;
    bool Expunged(int team) const;

  private:
    const Division& div_;
    std::array<const TTeamState*, MaxTeams + 1> withdrawn_{};
};

// The result outcome of a score.
inline std::uint8_t OutcomeOf(int homeGoals, int awayGoals) {
    return static_cast<std::uint8_t>((homeGoals < awayGoals) - (homeGoals > awayGoals) + 1);
}

// A match that result entry and predictions may still take: open, or abandoned to be replayed.
bool IsOpenFixture(const Division& div, int m);

// A team's games and points from what counts (every day): the team record's running totals
// with the states' differences from the records applied; the record's own totals when the
// division has no states. Never below 0.
struct CountedTotals {
    int GamesPlayed = 0;
    int TotalPoints = 0;
};
CountedTotals TeamTotals(const Division& div, int team);

// The points a side gets from a counted match.
int SidePoints(const Division& div, const CountedMatch& c, bool home);

// The one-letter (or two) marks and what they mean, as notes under a list say it.
// In English: "A", "V", "Ab", "P", "X"; "" for none.
const char* StateMarkText(StateMark mark);
const char* StateMarkMeaning(StateMark mark);
// The same in the language of the texts.
std::string StateMarkTitle(StateMark mark);
std::string StateMarkMeaningText(StateMark mark);
// "A awarded", "V void", ...: the legend of a mark.
std::string StateMarkNote(StateMark mark);
