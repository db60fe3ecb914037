#include "core/results/adjustments.h"

#include <string>

#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/standings.h"

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

// The refusal when the team of `added`, with it in place of adjustment `replaced` (None: added
// to the list), would have adjustments that take its total out of the table's range.
Outcome CheckRange(const Division& div, const TAdjustment& added, std::size_t replaced) {
    long long awards = 0, deductions = 0;
    auto count = [&](const TAdjustment& a) {
        if (a.Team == added.Team) (a.Points > 0 ? awards : deductions) += a.Points;
    };
    for (std::size_t i = 0; i < div.Adjustments.size(); ++i)
        if (i != replaced) count(div.Adjustments[i]);
    count(added);
    const long long most = static_cast<long long>(div.Header.PointsForWin) * GamesPerTeam(div);
    if (most + awards <= HighestTablePoints && deductions >= LowestTablePoints)
        return Outcome::Success();
    return Outcome::Failure(
        Texts::Fill(Texts::translate("Results",
                                     "The adjustments of %1 would take its points beyond what the "
                                     "table can show (%2 to %3)"),
                    {div.TeamNameUtf8(added.Team), std::to_string(LowestTablePoints),
                     std::to_string(HighestTablePoints)}));
}

Outcome Invalid() {
    return Outcome::Failure(
        Texts::translate("Results", "The adjustment is not one a division can hold"));
}

}  // namespace

Outcome AddAdjustment(Division& div, const TAdjustment& a) {
    if (!AdjustmentIsValid(a, div.TeamCount())) return Invalid();
    if (Outcome o = CheckRange(div, a, None); !o) return o;
    div.Adjustments.push_back(a);
    div.TableChanged = true;
    return Outcome::Success();
}

Outcome ChangeAdjustment(Division& div, std::size_t index, const TAdjustment& a) {
    if (index >= div.Adjustments.size() || !AdjustmentIsValid(a, div.TeamCount())) return Invalid();
    if (Outcome o = CheckRange(div, a, index); !o) return o;
    div.Adjustments[index] = a;
    div.TableChanged = true;
    return Outcome::Success();
}

bool RemoveAdjustment(Division& div, std::size_t index) {
    if (index >= div.Adjustments.size()) return false;
    div.Adjustments.erase(div.Adjustments.begin() + static_cast<std::ptrdiff_t>(index));
    div.TableChanged = true;
    return true;
}
