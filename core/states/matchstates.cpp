#include "core/states/matchstates.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/results/resultentry.h"
#include "core/results/takeback.h"
#include "core/states/statetexts.h"

namespace {

std::vector<TMatchState>::iterator EntryOf(Division& div, int m) {
    auto& entries = div.States.Matches;
    return std::lower_bound(entries.begin(), entries.end(), m,
                            [](const TMatchState& s, int match) { return s.Match < match; });
}

// Puts entry in place of match entry.Match's; false when it is already there.
bool Store(Division& div, const TMatchState& entry) {
    auto it = EntryOf(div, entry.Match);
    if (it != div.States.Matches.end() && it->Match == entry.Match) {
        if (*it == entry) return false;
        *it = entry;
    } else {
        div.States.Matches.insert(it, entry);
    }
    return true;
}

bool Erase(Division& div, int m) {
    auto it = EntryOf(div, m);
    if (it == div.States.Matches.end() || it->Match != m) return false;
    div.States.Matches.erase(it);
    return true;
}

Outcome CheckScore(int homeGoals, int awayGoals) {
    if (homeGoals < 0 || awayGoals < 0 || homeGoals > MaxScore || awayGoals > MaxScore)
        return Outcome::Failure(
            Texts::Fill(Texts::translate("States", "A score takes 0 to %1 goals a side"),
                        {std::to_string(MaxScore)}));
    return Outcome::Success();
}

// The day a result given with the Played state is recorded on: the match's planned date, else
// its predicted one, else today.
double RecordingDay(const Division& div, int m) {
    if (!div.Calendar.empty() && div.Calendar.Match(m).Date != 0) return div.Calendar.Match(m).Date;
    if (div.Match(m).MatchDate != 0) return div.Match(m).MatchDate;
    return Today();
}

// The result request of the Played state: the state taken away, and the score recorded.
bool SetPlayed(Division& div, int m, const MatchStateRequest& r) {
    bool any = Erase(div, m);
    if (!r.WithScore) return any;
    const TMatchRec& rec = div.Match(m);
    if (rec.Played == 0) {
        RecordResultOn(div, m, r.HomeGoals, r.AwayGoals, RecordingDay(div, m));
        return true;
    }
    if (rec.HomeGoals == r.HomeGoals && rec.AwayGoals == r.AwayGoals) return any;
    ChangeResultScore(div, m, r.HomeGoals, r.AwayGoals);
    return true;
}

}  // namespace

Outcome CheckStateReason(const std::string& cp1252) {
    if (cp1252.size() > static_cast<size_t>(StateReasonCapacity))
        return Outcome::Failure(
            Texts::Fill(Texts::translate("States", "The reason is longer than %1 characters"),
                        {std::to_string(StateReasonCapacity)}));
    if (HasControlCharacter(cp1252))
        return Outcome::Failure(Texts::translate(
            "States", "The reason holds a control character (a tab, a line break, an escape)"));
    return Outcome::Success();
}

Outcome SetMatchState(Division& div, int m, const MatchStateRequest& r, bool* changed) {
    if (changed) *changed = false;
    if (m < 1 || m > div.MatchCount())
        return Outcome::Failure(
            Texts::Fill(Texts::translate("States", "There is no match %1 (the division has %2)"),
                        {std::to_string(m), std::to_string(div.MatchCount())}));
    if (Outcome o = CheckStateReason(r.Reason); !o) return o;
    const CountedMatch now = MatchCounter(div).At(m);
    if (now.Withdrawal)
        return Outcome::Failure(Texts::Fill(
            Texts::translate("States",
                             "%1 follows the withdrawal of %2: undo the withdrawal to change it"),
            {MatchTitle(div, m), div.TeamNameUtf8(now.Withdrawal->Team)}));
    if (r.WithScore)
        if (Outcome o = CheckScore(r.HomeGoals, r.AwayGoals); !o) return o;

    TMatchState entry;
    entry.Match = static_cast<std::uint16_t>(m);
    entry.State = r.State;
    entry.Reason.set(r.Reason);
    bool did = false;
    switch (r.State) {
        case MatchState::Played:
            did = SetPlayed(div, m, r);
            break;
        case MatchState::AwardedHome:
        case MatchState::AwardedAway: {
            const bool home = r.State == MatchState::AwardedHome;
            if (r.WithScore && (home ? r.HomeGoals <= r.AwayGoals : r.AwayGoals <= r.HomeGoals))
                return Outcome::Failure(Texts::Fill(
                    Texts::translate("States",
                                     "A match awarded to %1 takes a score it wins, not %2"),
                    {div.TeamNameUtf8(home ? div.Match(m).HomeTeam : div.Match(m).AwayTeam),
                     std::to_string(r.HomeGoals) + "-" + std::to_string(r.AwayGoals)}));
            entry.WithScore = r.WithScore;
            entry.HomeGoals = static_cast<std::uint8_t>(r.WithScore ? r.HomeGoals : 0);
            entry.AwayGoals = static_cast<std::uint8_t>(r.WithScore ? r.AwayGoals : 0);
            did = Store(div, entry);
            break;
        }
        case MatchState::Void:
        case MatchState::Abandoned:
            did = Store(div, entry);
            break;
        case MatchState::Postponed: {
            if (!now.StillToPlay())
                return Outcome::Failure(Texts::Fill(
                    Texts::translate(
                        "States", "%1 cannot be postponed: it is not a match still to be played"),
                    {MatchTitle(div, m)}));
            const TMatchState* before = div.States.OfMatch(m);
            if (before && before->State == MatchState::Postponed) {
                entry.OriginalDate = before->OriginalDate;
            } else if (!div.Calendar.empty() && div.Calendar.Match(m).Date != 0) {
                entry.OriginalDate = div.Calendar.Match(m).Date;
            } else if (IsDayOrNone(div.Match(m).MatchDate)) {
                entry.OriginalDate = div.Match(m).MatchDate;
            }
            did = Store(div, entry);
            break;
        }
    }
    if (did) div.TableChanged = true;
    if (changed) *changed = did;
    return Outcome::Success();
}

void SetAwardedInHeadToHead(Division& div, bool counts, bool* changed) {
    const bool did = div.States.AwardedInHeadToHead != counts;
    div.States.AwardedInHeadToHead = counts;
    if (did) div.TableChanged = true;
    if (changed) *changed = did;
}
