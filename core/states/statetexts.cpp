#include "core/states/statetexts.h"

#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/division/translate.h"

namespace {

std::string Name(const Division& div, int team) {
    return div.TeamNameUtf8(team);
}

std::string WithReason(std::string text, const ShortString<StateReasonCapacity>& reason) {
    const std::string r = reason.str();
    if (r.empty()) return text;
    return Texts::Fill(Texts::translate("MatchState", "%1: %2"), {text, Cp1252ToUtf8(r)});
}

constexpr struct {
    MatchState State;
    const char* Name;
} StateNames[] = {
    {MatchState::Played, "played"},
    {MatchState::AwardedHome, "awarded-home"},
    {MatchState::AwardedAway, "awarded-away"},
    {MatchState::Void, "void"},
    {MatchState::Abandoned, "abandoned"},
    {MatchState::Postponed, "postponed"},
};

// The marks in the order a legend lists them.
constexpr StateMark LegendOrder[] = {StateMark::Awarded, StateMark::Void, StateMark::Abandoned,
                                     StateMark::Postponed, StateMark::Expunged};

}  // namespace

std::string MatchTitle(const Division& div, int m) {
    const TMatchRec& rec = div.Match(m);
    return Texts::Fill(Texts::translate("MatchState", "%1 v %2"),
                       {Name(div, rec.HomeTeam), Name(div, rec.AwayTeam)});
}

std::string MatchStateText(const Division& div, int m, const CountedMatch& c) {
    const TMatchRec& rec = div.Match(m);
    const TTeamState* w = c.Withdrawal;
    const TMatchState* s = c.State;
    switch (c.Mark) {
        case StateMark::Awarded: {
            const std::string to = Name(div, c.Outcome == HomeWin ? rec.HomeTeam : rec.AwayTeam);
            if (w)
                return Texts::Fill(Texts::translate("MatchState", "awarded to %1: %2 withdrew"),
                                   {to, Name(div, w->Team)});
            const std::string text =
                s->WithScore
                    ? Texts::Fill(
                          Texts::translate("MatchState", "awarded to %1, %2"),
                          {to, std::to_string(s->HomeGoals) + "-" + std::to_string(s->AwayGoals)})
                    : Texts::Fill(Texts::translate("MatchState", "awarded to %1 without goals"),
                                  {to});
            return WithReason(text, s->Reason);
        }
        case StateMark::Void:
            if (!s) return Texts::translate("MatchState", "void: both teams withdrew");
            return WithReason(Texts::translate("MatchState", "void"), s->Reason);
        case StateMark::Abandoned:
            return WithReason(Texts::translate("MatchState", "abandoned, to be replayed"),
                              s->Reason);
        case StateMark::Postponed: {
            const std::string text =
                s->OriginalDate != 0
                    ? Texts::Fill(Texts::translate("MatchState", "postponed from %1"),
                                  {DayToText(s->OriginalDate)})
                    : Texts::translate("MatchState", "postponed");
            return WithReason(text, s->Reason);
        }
        case StateMark::Expunged:
            return Texts::Fill(Texts::translate("MatchState", "expunged with %1"),
                               {Name(div, w->Team)});
        case StateMark::None:
            break;
    }
    return {};
}

std::string WithdrawalText(const Division& div, const TTeamState& w) {
    const bool dated = w.Date != 0;
    const char* pattern = "";
    switch (w.Kind) {
        case WithdrawalKind::Expunged:
            pattern = dated ? QT_TRANSLATE_NOOP("MatchState", "%1 withdrew on %2: record expunged")
                            : QT_TRANSLATE_NOOP("MatchState", "%1 withdrew: record expunged");
            break;
        case WithdrawalKind::ExpungedLeftOut:
            pattern = dated ? QT_TRANSLATE_NOOP("MatchState",
                                                "%1 withdrew on %2: record expunged, left out of "
                                                "the table")
                            : QT_TRANSLATE_NOOP("MatchState",
                                                "%1 withdrew: record expunged, left out of the "
                                                "table");
            break;
        case WithdrawalKind::RecordStands:
            pattern = dated ? QT_TRANSLATE_NOOP("MatchState",
                                                "%1 withdrew on %2: record stands, its remaining "
                                                "matches awarded to the opponents")
                            : QT_TRANSLATE_NOOP("MatchState",
                                                "%1 withdrew: record stands, its remaining "
                                                "matches awarded to the opponents");
            break;
    }
    const std::string text = Texts::Fill(Texts::translate("MatchState", pattern),
                                         {Name(div, w.Team), dated ? DayToText(w.Date) : ""});
    const std::string reason = w.Reason.str();
    if (reason.empty()) return text;
    return Texts::Fill(Texts::translate("MatchState", "%1 (%2)"), {text, Cp1252ToUtf8(reason)});
}

const char* MatchStateName(MatchState state) {
    for (const auto& n : StateNames)
        if (n.State == state) return n.Name;
    return "";
}

std::optional<MatchState> MatchStateFromName(std::string_view name) {
    for (const auto& n : StateNames)
        if (name == n.Name) return n.State;
    return std::nullopt;
}

std::vector<std::string> TableStateNotes(const Division& div, const LeagueTable& table) {
    std::vector<std::string> notes;
    if (div.States.NoneSet()) return notes;
    for (const TTeamState& w : div.States.Teams)
        if (w.Team <= MaxTeams && table.Withdrawn[w.Team] != 0)
            notes.push_back(WithdrawalText(div, w));
    int awarded = 0;
    const MatchCounter counter(div, table.CutOff);
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const CountedMatch c = counter.At(m);
        if (c.How == Counting::Awarded && c.Date <= table.CutOff) ++awarded;
    }
    if (awarded > 0) {
        const bool h2h = div.States.AwardedInHeadToHead;
        const char* pattern =
            awarded == 1
                ? h2h ? QT_TRANSLATE_NOOP("MatchState",
                                          "%1 awarded match counts as a win for one side and a "
                                          "defeat for the other")
                      : QT_TRANSLATE_NOOP("MatchState",
                                          "%1 awarded match counts as a win for one side and a "
                                          "defeat for the other, in no head-to-head table")
            : h2h ? QT_TRANSLATE_NOOP("MatchState",
                                      "%1 awarded matches count as a win for one side and a "
                                      "defeat for the other")
                  : QT_TRANSLATE_NOOP("MatchState",
                                      "%1 awarded matches count as a win for one side and a "
                                      "defeat for the other, in no head-to-head table");
        notes.push_back(
            Texts::Fill(Texts::translate("MatchState", pattern), {std::to_string(awarded)}));
    }
    return notes;
}

std::string TeamStateCell(const Division& div, const LeagueTable& table, int team) {
    std::string cell;
    if (const TTeamState* w = div.States.OfTeam(team);
        w && team <= MaxTeams && table.Withdrawn[static_cast<size_t>(team)] != 0) {
        cell = "withdrawn";
        if (w->Date != 0) cell += " " + DayToText(w->Date);
        cell += w->Expunged() ? ", expunged" : ", record stands";
    }
    if (div.States.NoneSet()) return cell;
    int awarded = 0;
    const MatchCounter counter(div, table.CutOff);
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& rec = div.Match(m);
        if (rec.HomeTeam != team && rec.AwayTeam != team) continue;
        const CountedMatch c = counter.At(m);
        if (c.How == Counting::Awarded && c.Date <= table.CutOff) ++awarded;
    }
    if (awarded > 0) {
        if (!cell.empty()) cell += "; ";
        cell += std::to_string(awarded) + " awarded";
    }
    return cell;
}

bool MarksSeen::Any() const {
    for (StateMark mark : LegendOrder)
        if (Seen[static_cast<size_t>(mark)]) return true;
    return false;
}

std::vector<std::string> MarksLegendLines(const MarksSeen& marks) {
    std::vector<std::string> lines;
    for (StateMark mark : LegendOrder)
        if (marks.Seen[static_cast<size_t>(mark)]) lines.push_back(StateMarkNote(mark));
    return lines;
}

std::string MarksLegend(const MarksSeen& marks) {
    std::string text;
    for (const std::string& line : MarksLegendLines(marks)) {
        if (!text.empty()) text += ", ";
        text += line;
    }
    return text;
}
