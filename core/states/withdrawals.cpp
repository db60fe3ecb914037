#include "core/states/withdrawals.h"

#include <algorithm>

#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/states/matchstates.h"

namespace {

std::string Name(const Division& div, int team) {
    return div.TeamNameUtf8(team);
}

// True when the withdrawal decides a match between its team and `other`.
bool Decides(const Division& div, const TTeamState& w, int other) {
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& rec = div.Match(m);
        const bool between = (rec.HomeTeam == w.Team && rec.AwayTeam == other) ||
                             (rec.AwayTeam == w.Team && rec.HomeTeam == other);
        if (!between) continue;
        if (w.Expunged() || std::binary_search(w.Remaining.begin(), w.Remaining.end(), m))
            return true;
    }
    return false;
}

}  // namespace

Outcome Withdraw(Division& div, int team, const WithdrawalRequest& r, bool* changed) {
    if (changed) *changed = false;
    if (team < 1 || team > div.TeamCount())
        return Outcome::Failure(
            Texts::Fill(Texts::translate("States", "There is no team %1 (the division has %2)"),
                        {std::to_string(team), std::to_string(div.TeamCount())}));
    if (div.States.OfTeam(team))
        return Outcome::Failure(
            Texts::Fill(Texts::translate("States", "%1 has withdrawn already"), {Name(div, team)}));
    if (!IsDayOrNone(r.Date))
        return Outcome::Failure(
            Texts::translate("States", "The withdrawal's date is not a valid date"));
    if (Outcome o = CheckStateReason(r.Reason); !o) return o;

    TTeamState w;
    w.Team = static_cast<std::uint8_t>(team);
    w.Kind = r.Kind;
    w.Date = r.Date;
    w.Reason.set(r.Reason);
    if (r.Kind == WithdrawalKind::RecordStands) {
        const MatchCounter counter(div);
        for (int m = 1; m <= div.MatchCount(); ++m) {
            const TMatchRec& rec = div.Match(m);
            if ((rec.HomeTeam == team || rec.AwayTeam == team) && counter.At(m).StillToPlay())
                w.Remaining.push_back(static_cast<std::uint16_t>(m));
        }
    }
    div.States.Teams.push_back(std::move(w));
    div.TableChanged = true;
    if (changed) *changed = true;
    return Outcome::Success();
}

Outcome UndoWithdrawal(Division& div, int team, bool* changed) {
    if (changed) *changed = false;
    auto& teams = div.States.Teams;
    const auto it = std::find_if(teams.begin(), teams.end(),
                                 [team](const TTeamState& w) { return w.Team == team; });
    if (it == teams.end()) return Outcome::Success();
    for (auto later = it + 1; later != teams.end(); ++later)
        if (Decides(div, *it, later->Team))
            return Outcome::Failure(Texts::Fill(
                Texts::translate("States",
                                 "The withdrawal of %1 cannot be undone while %2, which withdrew "
                                 "after it, is withdrawn: undo the withdrawal of %2 first"),
                {Name(div, team), Name(div, later->Team)}));
    teams.erase(it);
    div.TableChanged = true;
    if (changed) *changed = true;
    return Outcome::Success();
}
