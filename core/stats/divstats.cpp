#include "core/stats/divstats.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"

namespace {
// Below this, a score list keeps only the side's highest score.
constexpr int ListThreshold = 4;

int NextThreshold(int threshold) {
    --threshold;
    return threshold < ListThreshold ? -1 : threshold;
}
}  // namespace

DivisionStatsResult ComputeDivisionStats(const Division& div) {
    DivisionStatsResult out;
    const int matches = std::min(div.MatchCount(), MatchCapacity);
    int highHome = -1;
    int highAway = -1;
    const MatchCounter counter(div);
    for (int m = 1; m <= matches; ++m) {
        const CountedMatch c = counter.At(m);
        if (c.How == Counting::Awarded) {
            ++out.Awarded;
            ++out.Games;
            out.HomeGoals += c.HomeGoals;
            out.AwayGoals += c.AwayGoals;
            ++(c.Outcome == HomeWin ? out.HomeWins : out.AwayWins);
            continue;
        }
        if (c.How != Counting::Result) continue;
        const int hg = c.HomeGoals;
        const int ag = c.AwayGoals;
        if (hg == 0) ++out.CleanSheets;
        if (ag == 0) ++out.CleanSheets;
        highHome = std::max(highHome, hg);
        highAway = std::max(highAway, ag);
        out.MostGoals = std::max(out.MostGoals, hg + ag);
        ++out.Games;
        out.HomeGoals += hg;
        out.AwayGoals += ag;
        if (hg > ag)
            ++out.HomeWins;
        else if (hg < ag)
            ++out.AwayWins;
        else if (hg > 0)
            ++out.ScoreDraws;
        else
            ++out.NoScoreDraws;
    }

    if (highHome == -1) return out;
    // One pass per score, highest first, until both sides are below their lists.
    while (highHome >= 0 || highAway >= 0) {
        for (int m = 1; m <= matches; ++m) {
            const TMatchRec& rec = div.Match(m);
            if (counter.At(m).How != Counting::Result) continue;
            if (rec.HomeGoals == highHome) out.HighHome.push_back(m);
            if (rec.AwayGoals == highAway) out.HighAway.push_back(m);
        }
        highHome = NextThreshold(highHome);
        highAway = NextThreshold(highAway);
    }
    return out;
}

std::string ScoreLine(const Division& div, int m) {
    const TMatchRec& rec = div.Match(m);
    return DayToText(rec.MatchDate) + "   " + std::to_string(rec.HomeGoals) + "-" +
           std::to_string(rec.AwayGoals) + " " +
           Texts::Fill(Texts::translate("Stats", "%1 v %2"),
                       {div.TeamNameUtf8(rec.HomeTeam), div.TeamNameUtf8(rec.AwayTeam)});
}

std::string AverageText(int goals, int games, const std::string& decimalSeparator) {
    if (games <= 0) return {};
    // Hundredths, rounded half up, in whole numbers so that 0.125 gives 0.13.
    const long long hundredths = (200LL * goals + games) / (2LL * games);
    std::string frac = std::to_string(hundredths % 100);
    if (frac.size() < 2) frac.insert(frac.begin(), '0');
    return std::to_string(hundredths / 100) + decimalSeparator + frac;
}
