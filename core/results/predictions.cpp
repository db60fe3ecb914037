#include "core/results/predictions.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/results/resultentry.h"

std::vector<int> PredictOrder(const Division& div, PredictSort order) {
    std::vector<int> matches;
    for (int m = 1; m <= div.MatchCount(); ++m)
        if (IsUnplayed(div.Match(m)) && IsOpenFixture(div, m)) matches.push_back(m);
    auto before = [&](int a, int b) {
        const TMatchRec& x = div.Match(a);
        const TMatchRec& y = div.Match(b);
        switch (order) {
            case PredictSort::HomeTeam:
                return false;
            case PredictSort::AwayTeam:
                if (x.AwayTeam != y.AwayTeam) return x.AwayTeam < y.AwayTeam;
                return x.HomeTeam < y.HomeTeam;
            case PredictSort::MatchDate:
                if (x.MatchDate != y.MatchDate) return x.MatchDate < y.MatchDate;
                return x.HomeTeam < y.HomeTeam;
        }
        return false;
    };
    std::stable_sort(matches.begin(), matches.end(), before);
    return matches;
}

std::string PredictCountText(int count) {
    if (count <= 0) return Texts::translate("Results", "All games have been played");
    if (count == 1) return Texts::translate("Results", "Remaining Game");
    return Texts::Fill(Texts::translate("Results", "Remaining %1 Games"), {std::to_string(count)});
}

std::array<std::string, 5> PredictRow(const Division& div, int match) {
    const TMatchRec& m = div.Match(match);
    return {m.MatchDate == 0 ? std::string(" ") : DayToText(m.MatchDate),
            div.TeamNameUtf8(m.HomeTeam), div.TeamNameUtf8(m.AwayTeam), std::to_string(m.HomeGoals),
            std::to_string(m.AwayGoals)};
}

bool StepGoals(std::uint8_t& goals, int delta) {
    const int next = goals + delta;
    if (next < 0 || next > MaxGoals) return false;
    goals = static_cast<std::uint8_t>(next);
    return true;
}
