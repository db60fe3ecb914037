#include "core/calendar/rounddates.h"

#include <cmath>
#include <string>

#include "core/division/dates.h"
#include "core/division/translate.h"

namespace {

bool IsDay(double day) {
    return day >= 1 && day == std::floor(day) && DecodeDay(day).Year != 0;
}

}  // namespace

bool IsLeftOut(const std::vector<DateRange>& leftOut, double day) {
    for (const DateRange& r : leftOut)
        if (day >= r.From && day <= r.To) return true;
    return false;
}

Outcome RoundDates(const DatePlan& plan, int rounds, std::vector<double>& dates) {
    if (!IsDay(plan.First))
        return Outcome::Failure(Texts::translate("Calendar", "The first matchday is not a date."));
    if (plan.Every < 1 || plan.Every > MaxEvery)
        return Outcome::Failure(
            Texts::Fill(Texts::translate("Calendar", "The days between matchdays must be 1 to %1."),
                        {std::to_string(MaxEvery)}));
    for (const DateRange& r : plan.LeftOut)
        if (!IsDay(r.From) || !IsDay(r.To) || r.To < r.From)
            return Outcome::Failure(Texts::translate("Calendar",
                                                     "A range of dates left out does not run from "
                                                     "one date to the same or a later one."));
    std::vector<double> result;
    result.reserve(static_cast<size_t>(rounds > 0 ? rounds : 0));
    double day = plan.First;
    while (static_cast<int>(result.size()) < rounds) {
        if (!IsDay(day))
            return Outcome::Failure(Texts::translate(
                "Calendar", "The dates of the rounds run past the last date there is."));
        bool left = false;
        for (const DateRange& r : plan.LeftOut) {
            if (day < r.From || day > r.To) continue;
            // On to the first matchday after the range.
            day += std::ceil((r.To + 1 - day) / plan.Every) * plan.Every;
            left = true;
            break;
        }
        if (left) continue;
        result.push_back(day);
        day += plan.Every;
    }
    dates = std::move(result);
    return Outcome::Success();
}
