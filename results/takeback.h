// Correcting recorded results: a new date, a new score, or the result cancelled, with the
// teams' running totals kept in step.
#pragma once

#include "division/division.h"

// Takes back the points that the result homeGoals-awayGoals of home against away gave
// (PointsForWin to the winner, 1 to each side of a draw). A total already too small to
// give them back (only a damaged file holds one) stops at 0.
void TakeBackPoints(Division& div, int home, int away, int homeGoals, int awayGoals);
// Adds the points of the result, as recording it does.
void AddPoints(Division& div, int home, int away, int homeGoals, int awayGoals);

// The operations below act on the played match `match` (1 to MatchCount) and set
// TableChanged; a match number out of range or an unplayed match changes nothing and gives
// false.

// The match is dated `date`.
bool ChangeResultDate(Division& div, int match, double date);
// The old score's points are taken back, the match holds the new goals, and their points
// are added. Played, the date and GamesPlayed stay as they are.
bool ChangeResultScore(Division& div, int match, int homeGoals, int awayGoals);
// The match becomes unplayed, keeping its goals and date (from then on a prediction); both
// teams' GamesPlayed fall by 1 (not below 0) and the points are taken back.
bool CancelResult(Division& div, int match);
