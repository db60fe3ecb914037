// The changes of a division's calendar: making it (again), re-dating rounds, moving a match,
// and its dates taken as predictions. Each takes the division it changes and returns the
// outcome with the user's text; when it fails, nothing has changed. Plain C++: no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/division/calendar.h"
#include "core/division/division.h"
#include "core/division/translate.h"

// From the system's random source: a new calendar's identity, and a seed for a new draw.
CalendarIdentity NewCalendarIdentity();
std::uint64_t NewCalendarSeed();
// An identity made from the division's teams, fixtures and calendar, so that the same season
// (imported again, from any source) gets the same one.
CalendarIdentity IdentityOf(const Division& div);

// Makes the division's calendar from the plan, or makes it again: rounds drawn by the plan's
// seed, with each match already played in a round of the calendar kept in that round; each
// round on its date of the plan. An existing calendar keeps its identity and the matches their
// kick-off times; a match whose date changes has its change count raised. Sets TableChanged.
Outcome MakeCalendar(Division& div, const TCalendarPlan& plan);

// Gives rounds `from` to `to` the dates of the plan in turn (round `from` its first matchday),
// whatever other rounds share them. The plan is kept as the calendar's when `from` is 1 and
// `to` the last round. Sets TableChanged when a date changed.
Outcome RedateRounds(Division& div, int from, int to, const DatePlan& dates);

// Moves one match of the calendar to the date and, when one is given, to the kick-off time
// (NoKickOff for none). Sets TableChanged when either changed.
Outcome MoveMatch(Division& div, int match, double date,
                  std::optional<std::uint16_t> kickOff = std::nullopt);

// Gives every unplayed match the calendar plans a date for that date as its predicted date.
// `changed` is the number of matches whose date changed. Sets TableChanged when any did.
Outcome TakeCalendarDates(Division& div, int& changed);

// The matches of the calendar in round then match order (matches in no round last).
std::vector<int> CalendarOrder(const Division& div);

// The matches of the calendar in round then match order, only those of round `round` and of
// team `team` when they are not 0.
std::vector<int> CalendarSelection(const Division& div, int round, int team);

// The unplayed matches the calendar plans on the date, in round then match order.
std::vector<int> ScheduledOn(const Division& div, double date);

// The earliest date on which the calendar plans an unplayed match; 0 when there is none.
double NextScheduledDate(const Division& div);

inline constexpr char NoCalendarMessage[] =
    QT_TRANSLATE_NOOP("Calendar", "This division has no calendar yet.");
// The same in the language of the texts.
std::string NoCalendarText();
