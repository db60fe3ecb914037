#include "core/stats/matchgrid.h"

#include "core/division/dates.h"
#include "core/engine/counted.h"

bool GridHasSecondSet(const Division& div) {
    const int n = div.TeamCount();
    return n * (n - 1) < div.MatchCount();
}

GridMatchRange GridMatches(const Division& div, bool second) {
    const int count = div.MatchCount();
    if (!GridHasSecondSet(div)) return {1, count};
    if (second) return {count / 2 + 1, count};
    return {1, count / 2};
}

std::string GridCellText(const TMatchRec& match) {
    if (match.Played != 0)
        return std::to_string(match.HomeGoals) + "-" + std::to_string(match.AwayGoals);
    if (match.MatchDate != 0) {
        const YearMonthDay date = DecodeDay(match.MatchDate);
        return std::to_string(date.Day) + "/" + std::to_string(date.Month);
    }
    return " - ";
}

std::string GridCellText(const Division& div, int m) {
    const CountedMatch c = MatchCounter(div).At(m);
    switch (c.Mark) {
        case StateMark::None:
            return GridCellText(div.Match(m));
        case StateMark::Awarded: {
            const std::string score =
                c.WithGoals ? std::to_string(c.HomeGoals) + "-" + std::to_string(c.AwayGoals)
                : c.Outcome == HomeWin ? "W-L"
                                       : "L-W";
            return score + " " + StateMarkTitle(c.Mark);
        }
        default:
            return StateMarkTitle(c.Mark);
    }
}
