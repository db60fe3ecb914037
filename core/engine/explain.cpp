#include "core/engine/explain.h"

#include "core/division/translate.h"
#include "core/engine/sortrules.h"

namespace {

std::string TeamAt(const Division& div, const LeagueTable& table, int p) {
    return div.TeamNameUtf8(table.TableOrder[static_cast<size_t>(p)]);
}

// "Goal difference: 4 v 1", or "goal difference: 4 v 1" with the rule's phrase.
std::string RuleValues(const std::string& rule, const TieReason& r) {
    return Texts::Fill(Texts::translate("TieReason", "%1: %2 v %3"),
                       {rule, std::to_string(r.Value), std::to_string(r.NextValue)});
}

// "head-to-head points: 4 v 1 (mini-league of Avon, Brent Town, Cray)"
std::string RuleAndValues(const Division& div, const TieReason& r) {
    const std::string text = RuleValues(SortRulePhrase(r.Rule), r);
    if (r.MiniLeague == 0) return text;
    std::string teams;
    for (int t = 1; t <= div.TeamCount(); ++t) {
        if (!(r.MiniLeague & (std::uint32_t{1} << t))) continue;
        if (!teams.empty()) teams += ", ";
        teams += div.TeamNameUtf8(t);
    }
    return Texts::Fill(Texts::translate("TieReason", "%1 (mini-league of %2)"), {text, teams});
}

}  // namespace

std::string DecidedByText(const TieReason& reason) {
    if (reason.Rule == 0) return Texts::translate("TieReason", "Level");
    return RuleValues(SortRuleTitle(reason.Rule), reason);
}

std::string TieReasonText(const Division& div, const LeagueTable& table, const TieReasons& reasons,
                          int p) {
    const TieReason& r = reasons.At[static_cast<size_t>(p)];
    const std::string next = TeamAt(div, table, p + 1);
    if (r.Rule == 0)
        return Texts::Fill(Texts::translate("TieReason",
                                            "Level with %1 on every rule: both share place %2, "
                                            "in team-number order"),
                           {next, std::to_string(r.SharedRank)});
    return Texts::Fill(Texts::translate("TieReason", "Above %1 on %2"),
                       {next, RuleAndValues(div, r)});
}

std::vector<int> LevelOnPoints(const LeagueTable& table) {
    std::vector<int> positions;
    for (int p = 1; p < table.TeamCount; ++p) {
        const auto a = table.TableOrder[static_cast<size_t>(p)];
        const auto b = table.TableOrder[static_cast<size_t>(p) + 1];
        if (table.Standing[a].Points == table.Standing[b].Points) positions.push_back(p);
    }
    return positions;
}

std::vector<std::string> TieNotes(const Division& div, const LeagueTable& table,
                                  const TieReasons& reasons) {
    std::vector<std::string> notes;
    for (int p : LevelOnPoints(table))
        if (p <= reasons.Count) notes.push_back(TieNoteText(div, table, reasons, p));
    return notes;
}

std::string TieNoteText(const Division& div, const LeagueTable& table, const TieReasons& reasons,
                        int p) {
    const TieReason& r = reasons.At[static_cast<size_t>(p)];
    const std::string team = TeamAt(div, table, p);
    const std::string next = TeamAt(div, table, p + 1);
    if (r.Rule == 0)
        return Texts::Fill(
            Texts::translate("TieReason",
                             "%1 (%2) and %3 (%4) level on every rule: both "
                             "share place %5, in team-number order"),
            {team, std::to_string(p), next, std::to_string(p + 1), std::to_string(r.SharedRank)});
    return Texts::Fill(
        Texts::translate("TieReason", "%1 (%2) above %3 (%4) on %5"),
        {team, std::to_string(p), next, std::to_string(p + 1), RuleAndValues(div, r)});
}
