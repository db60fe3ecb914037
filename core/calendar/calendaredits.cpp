#include "core/calendar/calendaredits.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/calendar/rounddates.h"
#include "core/calendar/schedule.h"
#include "core/division/dates.h"
#include "core/division/translate.h"

namespace {

bool IsDay(double day) {
    return day >= 1 && DecodeDay(day).Year != 0;
}

// Sets a match's date and kick-off, raising its change count when either moves.
void Plan(TCalendarMatch& m, double date, std::uint16_t kickOff) {
    if (m.Date == date && m.KickOff == kickOff) return;
    m.Date = date;
    m.KickOff = kickOff;
    if (m.Changes < 0xFFFF) ++m.Changes;
}

}  // namespace

CalendarIdentity NewCalendarIdentity() {
    std::random_device source;
    CalendarIdentity id{};
    for (size_t i = 0; i < id.size(); i += 4) {
        const std::uint32_t word = source();
        for (size_t b = 0; b < 4; ++b) id[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    return id;
}

CalendarIdentity IdentityOf(const Division& div) {
    // Two FNV-1a hashes from different starting points.
    std::uint64_t h[2] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull};
    const auto add = [&](std::uint64_t value) {
        for (int b = 0; b < 8; ++b)
            for (std::uint64_t& x : h) x = (x ^ ((value >> (8 * b)) & 0xFF)) * 0x100000001B3ull;
    };
    for (int t = 1; t <= div.TeamCount(); ++t)
        for (char c : div.Team(t).TeamName.str()) add(static_cast<unsigned char>(c));
    for (int m = 1; m <= div.MatchCount(); ++m) {
        add(div.Match(m).HomeTeam);
        add(div.Match(m).AwayTeam);
        if (m < static_cast<int>(div.Calendar.Matches.size())) {
            const TCalendarMatch& planned = div.Calendar.Match(m);
            add(planned.Round);
            add(static_cast<std::uint64_t>(planned.Date));
            add(planned.KickOff);
        }
    }
    CalendarIdentity id{};
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<std::uint8_t>(h[i / 8] >> (8 * (i % 8)));
    return id;
}

std::uint64_t NewCalendarSeed() {
    std::random_device source;
    return (static_cast<std::uint64_t>(source()) << 32) | source();
}

Outcome MakeCalendar(Division& div, const TCalendarPlan& plan) {
    ScheduleOptions options;
    options.Scheme = plan.Scheme;
    options.Apart = plan.Apart;
    options.Seed = plan.Seed;
    options.SharedGrounds = plan.SharedGrounds;
    TCalendar& calendar = div.Calendar;
    const bool had = static_cast<int>(calendar.Matches.size()) == div.MatchCount() + 1;
    std::vector<FixedRound> fixed;
    if (had)
        for (int m = 1; m <= div.MatchCount(); ++m)
            if (div.Match(m).Played != 0 && calendar.Match(m).Round != 0)
                fixed.push_back({m, calendar.Match(m).Round});
    Schedule schedule;
    if (Outcome o = MakeSchedule(div, options, fixed, schedule); !o) return o;
    std::vector<double> dates;
    if (Outcome o = RoundDates(plan.Dates, schedule.Rounds, dates); !o) return o;

    TCalendar made;
    made.Identity = had ? calendar.Identity : NewCalendarIdentity();
    made.Plan = plan;
    made.Matches.resize(static_cast<size_t>(div.MatchCount() + 1));
    for (int m = 1; m <= div.MatchCount(); ++m) {
        TCalendarMatch& match = made.Match(m);
        if (had) match = calendar.Match(m);
        match.Round = static_cast<std::uint16_t>(schedule.RoundOfMatch[m]);
        Plan(match, dates[static_cast<size_t>(match.Round - 1)], match.KickOff);
        if (!had) match.Changes = 0;  // a new calendar starts at its first version
    }
    calendar = std::move(made);
    div.TableChanged = true;
    return Outcome::Success();
}

std::string NoCalendarText() {
    return Texts::translate("Calendar", NoCalendarMessage);
}

Outcome RedateRounds(Division& div, int from, int to, const DatePlan& dates) {
    TCalendar& calendar = div.Calendar;
    if (calendar.empty()) return Outcome::Failure(NoCalendarText());
    const int rounds = calendar.Rounds();
    if (from < 1 || to < from || to > rounds)
        return Outcome::Failure(
            Texts::Fill(Texts::translate("Calendar", "The calendar has rounds 1 to %1."),
                        {std::to_string(rounds)}));
    std::vector<double> planned;
    if (Outcome o = RoundDates(dates, to - from + 1, planned); !o) return o;
    bool changed = false;
    for (int m = 1; m < static_cast<int>(calendar.Matches.size()); ++m) {
        TCalendarMatch& match = calendar.Match(m);
        if (match.Round < from || match.Round > to) continue;
        const TCalendarMatch before = match;
        Plan(match, planned[static_cast<size_t>(match.Round - from)], match.KickOff);
        changed = changed || match != before;
    }
    if (from == 1 && to == rounds) calendar.Plan.Dates = dates;
    if (changed) div.TableChanged = true;
    return Outcome::Success();
}

Outcome MoveMatch(Division& div, int match, double date, std::optional<std::uint16_t> kickOff) {
    TCalendar& calendar = div.Calendar;
    if (calendar.empty()) return Outcome::Failure(NoCalendarText());
    if (match < 1 || match > div.MatchCount())
        return Outcome::Failure(Texts::Fill(
            Texts::translate("Calendar", "There is no match %1 (the matches are 1 to %2)."),
            {std::to_string(match), std::to_string(div.MatchCount())}));
    if (!IsDay(date))
        return Outcome::Failure(
            Texts::translate("Calendar", "The new date of the match is not a date."));
    if (kickOff && *kickOff != NoKickOff && *kickOff >= MinutesPerDay)
        return Outcome::Failure(
            Texts::translate("Calendar", "The kick-off time is not a time of day."));
    TCalendarMatch& m = calendar.Match(match);
    const TCalendarMatch before = m;
    Plan(m, date, kickOff.value_or(m.KickOff));
    if (m != before) div.TableChanged = true;
    return Outcome::Success();
}

Outcome TakeCalendarDates(Division& div, int& changed) {
    changed = 0;
    const TCalendar& calendar = div.Calendar;
    if (calendar.empty()) return Outcome::Failure(NoCalendarText());
    for (int m = 1; m <= div.MatchCount(); ++m) {
        TMatchRec& rec = div.Match(m);
        const double date = calendar.Match(m).Date;
        if (rec.Played != 0 || date == 0 || rec.MatchDate == date) continue;
        rec.MatchDate = date;
        ++changed;
    }
    if (changed > 0) div.TableChanged = true;
    return Outcome::Success();
}

std::vector<int> CalendarOrder(const Division& div) {
    std::vector<int> order;
    const TCalendar& calendar = div.Calendar;
    if (calendar.empty()) return order;
    for (int m = 1; m <= div.MatchCount(); ++m) order.push_back(m);
    auto key = [&](int m) {
        const int round = calendar.Match(m).Round;
        return round == 0 ? MaxRound + 1 : round;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

std::vector<int> ScheduledOn(const Division& div, double date) {
    std::vector<int> matches;
    for (int m : CalendarOrder(div))
        if (div.Match(m).Played == 0 && date != 0 && div.Calendar.Match(m).Date == date)
            matches.push_back(m);
    return matches;
}

std::vector<int> CalendarSelection(const Division& div, int round, int team) {
    std::vector<int> matches;
    for (int m : CalendarOrder(div)) {
        const TMatchRec& rec = div.Match(m);
        if (round != 0 && div.Calendar.Match(m).Round != round) continue;
        if (team != 0 && rec.HomeTeam != team && rec.AwayTeam != team) continue;
        matches.push_back(m);
    }
    return matches;
}

double NextScheduledDate(const Division& div) {
    double next = 0;
    for (int m = 1; m < static_cast<int>(div.Calendar.Matches.size()) && m <= div.MatchCount();
         ++m) {
        const double date = div.Calendar.Match(m).Date;
        if (div.Match(m).Played == 0 && date != 0 && (next == 0 || date < next)) next = date;
    }
    return next;
}
