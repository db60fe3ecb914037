#include "core/engine/counted.h"

#include <algorithm>

#include "core/division/translate.h"

namespace {

bool InRemaining(const TTeamState* w, int m) {
    return w && w->Kind == WithdrawalKind::RecordStands &&
           std::binary_search(w->Remaining.begin(), w->Remaining.end(), m);
}

CountedMatch AsRecorded(const TMatchRec& rec) {
    CountedMatch c;
    c.How = rec.Played != 0 ? Counting::Result : Counting::Open;
    c.HomeGoals = rec.HomeGoals;
    c.AwayGoals = rec.AwayGoals;
    c.Outcome = OutcomeOf(rec.HomeGoals, rec.AwayGoals);
    c.Date = rec.MatchDate;
    return c;
}

// A side's contribution to its team's running totals.
struct Contribution {
    int Games = 0;
    int Points = 0;
};

Contribution ContributionOf(const Division& div, const CountedMatch& c, bool home) {
    if (!c.Counted()) return {};
    return {1, SidePoints(div, c, home)};
}

}  // namespace

MatchCounter::MatchCounter(const Division& div, double day) : div_(div) {
    for (const TTeamState& w : div.States.Teams)
        if (w.Team >= 1 && w.Team <= MaxTeams && w.Date <= day) withdrawn_[w.Team] = &w;
}

const TTeamState* MatchCounter::Withdrawal(int team) const {
    return team >= 1 && team <= MaxTeams ? withdrawn_[static_cast<size_t>(team)] : nullptr;
}

bool MatchCounter::Expunged(int team) const {
    const TTeamState* w = Withdrawal(team);
    return w && w->Expunged();
}

CountedMatch MatchCounter::At(int m) const {
    const TMatchRec& rec = div_.Match(m);
    CountedMatch c = AsRecorded(rec);
    const TTeamState* home = Withdrawal(rec.HomeTeam);
    const TTeamState* away = Withdrawal(rec.AwayTeam);
    // An expunged team's matches count nowhere, whatever else holds for them.
    for (const TTeamState* w : {home, away}) {
        if (w && w->Expunged()) {
            c.How = Counting::Nowhere;
            c.Mark = StateMark::Expunged;
            c.Withdrawal = w;
            return c;
        }
    }
    // The matches a withdrawal left: awarded to the opponent on the withdrawal's day; when
    // both teams left the match behind, nobody can have it.
    const bool toHome = InRemaining(away, m);
    const bool toAway = InRemaining(home, m);
    if (toHome || toAway) {
        c.Withdrawal = toHome ? away : home;
        if (toHome && toAway) {
            c.How = Counting::Nowhere;
            c.Mark = StateMark::Void;
            return c;
        }
        c.How = Counting::Awarded;
        c.Mark = StateMark::Awarded;
        c.HomeGoals = c.AwayGoals = 0;
        c.WithGoals = false;
        c.Outcome = toHome ? HomeWin : AwayWin;
        c.Date = c.Withdrawal->Date;
        return c;
    }
    const TMatchState* s = div_.States.OfMatch(m);
    if (!s) return c;
    c.State = s;
    switch (s->State) {
        case MatchState::AwardedHome:
        case MatchState::AwardedAway:
            c.How = Counting::Awarded;
            c.Mark = StateMark::Awarded;
            c.WithGoals = s->WithScore;
            c.HomeGoals = s->WithScore ? s->HomeGoals : 0;
            c.AwayGoals = s->WithScore ? s->AwayGoals : 0;
            c.Outcome = s->State == MatchState::AwardedHome ? HomeWin : AwayWin;
            break;
        case MatchState::Void:
            c.How = Counting::Nowhere;
            c.Mark = StateMark::Void;
            break;
        case MatchState::Abandoned:
            // A result recorded before the match was abandoned counts nowhere; without one, the
            // match is open like any other, its prediction counting where predictions do.
            if (c.How == Counting::Result) c.How = Counting::Replay;
            c.Mark = StateMark::Abandoned;
            break;
        case MatchState::Postponed:
            // Once a result is recorded the match is played; recording ends the state.
            if (c.How == Counting::Open) c.Mark = StateMark::Postponed;
            break;
        case MatchState::Played:
            break;
    }
    return c;
}

bool IsOpenFixture(const Division& div, int m) {
    if (m < 1 || m > div.MatchCount()) return false;
    if (div.States.NoneSet()) return div.Match(m).Played == 0;
    return MatchCounter(div).At(m).StillToPlay();
}

int SidePoints(const Division& div, const CountedMatch& c, bool home) {
    const std::uint8_t won = home ? HomeWin : AwayWin;
    if (c.Outcome == won) return div.Header.PointsForWin;
    return c.Outcome == Draw ? 1 : 0;
}

CountedTotals TeamTotals(const Division& div, int team) {
    const TTeamRec& rec = div.Team(team);
    CountedTotals totals{rec.GamesPlayed, rec.TotalPoints};
    if (div.States.NoneSet()) return totals;
    const MatchCounter counter(div);
    const int matches = std::min(div.MatchCount(), MatchCapacity);
    for (int m = 1; m <= matches; ++m) {
        const TMatchRec& r = div.Match(m);
        if (r.HomeTeam != team && r.AwayTeam != team) continue;
        const bool home = r.HomeTeam == team;
        const Contribution now = ContributionOf(div, counter.At(m), home);
        const Contribution recorded = ContributionOf(div, AsRecorded(r), home);
        totals.GamesPlayed += now.Games - recorded.Games;
        totals.TotalPoints += now.Points - recorded.Points;
    }
    totals.GamesPlayed = std::max(totals.GamesPlayed, 0);
    totals.TotalPoints = std::max(totals.TotalPoints, 0);
    return totals;
}

const char* StateMarkText(StateMark mark) {
    switch (mark) {
        case StateMark::Awarded:
            return QT_TRANSLATE_NOOP("StateMark", "A");
        case StateMark::Void:
            return QT_TRANSLATE_NOOP("StateMark", "V");
        case StateMark::Abandoned:
            return QT_TRANSLATE_NOOP("StateMark", "Ab");
        case StateMark::Postponed:
            return QT_TRANSLATE_NOOP("StateMark", "P");
        case StateMark::Expunged:
            return QT_TRANSLATE_NOOP("StateMark", "X");
        case StateMark::None:
            break;
    }
    return "";
}

const char* StateMarkMeaning(StateMark mark) {
    switch (mark) {
        case StateMark::Awarded:
            return QT_TRANSLATE_NOOP("StateMark", "awarded");
        case StateMark::Void:
            return QT_TRANSLATE_NOOP("StateMark", "void");
        case StateMark::Abandoned:
            return QT_TRANSLATE_NOOP("StateMark", "abandoned, to be replayed");
        case StateMark::Postponed:
            return QT_TRANSLATE_NOOP("StateMark", "postponed");
        case StateMark::Expunged:
            return QT_TRANSLATE_NOOP("StateMark", "expunged with a withdrawn team's record");
        case StateMark::None:
            break;
    }
    return "";
}

std::string StateMarkNote(StateMark mark) {
    return Texts::Fill(Texts::translate("StateMark", "%1 %2"),
                       {StateMarkTitle(mark), StateMarkMeaningText(mark)});
}

std::string StateMarkTitle(StateMark mark) {
    return Texts::translate("StateMark", StateMarkText(mark));
}

std::string StateMarkMeaningText(StateMark mark) {
    return Texts::translate("StateMark", StateMarkMeaning(mark));
}
