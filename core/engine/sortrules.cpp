/*
 * Converts a division's sort rules between one-character codes, English names and translated
 * titles, and stores changes to them. Lists of names arrive through StoreSortRules, which has
 * BuildSortRules turn them into codes; strings of codes arrive through ChangeSortRules, which
 * first puts them to SortRulesProblem. Both then go through ReplaceSortRules, so TableChanged is
 * raised only when the codes differ. The decided order is kept apart from the codes and may be
 * partial; FullDecidedOrder completes it for SortRulesLines.
 */
#include "core/engine/sortrules.h"

#include <algorithm>

// The pointer is to a literal in SortRuleTable, so it stays valid and must not be freed. The
// nullptr result also serves SortRulesProblem and SortRulesLines as the test for an unknown code.
const char* SortRuleName(char code) {
    for (const SortRule& rule : SortRuleTable)
        if (rule.Code == code) return rule.Name;
    return nullptr;
}

std::string NoActiveRuleText() {
    return Texts::translate("SortRules", NoActiveRuleMessage);
}

std::string SortRuleTitle(char code) {
    const char* name = SortRuleName(code);
    return name ? Texts::translate("SortRule", name) : std::string();
}

std::string SortRulePhrase(char code) {
    for (const SortRule& rule : SortRuleTable)
        if (rule.Code == code) return Texts::translate("SortRulePhrase", rule.Phrase);
    return {};
}

std::string BuildSortRules(const std::vector<std::string>& activeNames) {
    std::string rules;
    for (const std::string& item : activeNames) {
        const std::string_view text = std::string_view(item).substr(0, NameCapacity);
        for (const SortRule& rule : SortRuleTable) {
            // The size test sits inside the loops, so names beyond MaxSortRules are dropped
            // without a report.
            if ((text == rule.Name || text == SortRuleTitle(rule.Code)) &&
                rules.size() < static_cast<size_t>(MaxSortRules))
                rules.push_back(rule.Code);
        }
    }
    return rules;
}

void SetSortRules(Division& div, std::string_view rules) {
    rules = rules.substr(0, MaxSortRules);
    const size_t head = std::min<size_t>(rules.size(), SortRulesCapacity);
    div.Header.SortRules.set(rules.substr(0, head));
    // When everything fits the header, head equals the size and substr gives an empty string,
    // which clears codes left by an earlier, longer list.
    div.MoreSortRules = std::string(rules.substr(head));
}

SortLists SortListsFor(std::string_view sortRules) {
    SortLists lists;
    for (const SortRule& rule : SortRuleTable) {
        if (sortRules.find(rule.Code) == std::string_view::npos)
            lists.Available.push_back(SortRuleTitle(rule.Code));
    }
    // The codes drive the outer loop here so that Active keeps their priority: "31" gives "Goals
    // scored", then "Points total", while the other ten stay in Available.
    for (char c : sortRules) {
        for (const SortRule& rule : SortRuleTable) {
            if (rule.Code == c) lists.Active.push_back(SortRuleTitle(rule.Code));
        }
    }
    return lists;
}

namespace {

// Stores rules as the division's; false when they are the ones it has.
bool ReplaceSortRules(Division& div, std::string_view rules) {
    // Both callers have already held rules to MaxSortRules, so this compares exactly what
    // SetSortRules would store.
    if (rules == div.SortRules()) return false;
    SetSortRules(div, rules);
    div.TableChanged = true;
    return true;
}

}  // namespace

SortUpdateResult StoreSortRules(Division& div, const std::vector<std::string>& activeNames) {
    if (activeNames.empty()) return SortUpdateResult::Refused;
    return ReplaceSortRules(div, BuildSortRules(activeNames)) ? SortUpdateResult::Changed
                                                              : SortUpdateResult::Unchanged;
}

std::string SortRulesProblem(std::string_view rules) {
    if (rules.empty()) return NoActiveRuleText();
    if (rules.size() > static_cast<size_t>(MaxSortRules))
        return Texts::Fill(Texts::translate("SortRules", "There can be at most %1 sort rules"),
                           {std::to_string(MaxSortRules)});
    for (size_t i = 0; i < rules.size(); ++i) {
        if (!SortRuleName(rules[i]))
            return Texts::Fill(Texts::translate("SortRules", "'%1' is not a sort rule"),
                               {std::string(1, rules[i])});
        // find gives the first position of a code, so a repeat shows as an earlier index: in
        // "121", i = 2 finds 0.
        if (rules.find(rules[i]) != i)
            return Texts::Fill(Texts::translate("SortRules", "The rule \"%1\" is listed twice"),
                               {SortRuleTitle(rules[i])});
    }
    return {};
}

Outcome ChangeSortRules(Division& div, std::string_view rules) {
    if (std::string problem = SortRulesProblem(rules); !problem.empty())
        return Outcome::Failure(problem);
    ReplaceSortRules(div, rules);
    return Outcome::Success();
}

Outcome ChangeDecidedOrder(Division& div, const std::vector<std::uint8_t>& order) {
    std::vector<bool> seen(static_cast<size_t>(div.TeamCount()) + 1);
    for (std::uint8_t t : order) {
        // The range tests must come before seen[t], which has slots only up to TeamCount. The
        // whole list is checked before anything is stored, so a refusal leaves the division as it
        // was.
        if (t < 1 || t > div.TeamCount() || seen[t])
            return Outcome::Failure(Texts::translate(
                "SortRules",
                "The decided order names a team that is not in the division, or a team twice"));
        seen[t] = true;
    }
    if (order == div.DecidedOrder) return Outcome::Success();
    div.DecidedOrder = order;
    div.TableChanged = true;
    return Outcome::Success();
}

std::vector<std::uint8_t> FullDecidedOrder(const Division& div) {
    std::vector<std::uint8_t> order;
    std::vector<bool> placed(static_cast<size_t>(div.TeamCount()) + 1);
    // Stored entries out of range or repeated are skipped: with 5 teams, 4, 9, 2, 4 gives 4, 2 and
    // then 1, 3, 5.
    for (std::uint8_t t : div.DecidedOrder)
        if (t >= 1 && t <= div.TeamCount() && !placed[t]) {
            placed[t] = true;
            order.push_back(t);
        }
    for (int t = 1; t <= div.TeamCount(); ++t)
        if (!placed[static_cast<size_t>(t)]) order.push_back(static_cast<std::uint8_t>(t));
    return order;
}

std::string SortRulesLines(const Division& div) {
    std::string text;
    const std::string rules = div.SortRules();
    for (char c : rules)
        if (const char* name = SortRuleName(c)) text += std::string(name) + "\n";
    if (rules.find('C') != std::string::npos) {
        text += "Decided order: ";
        bool first = true;
        for (std::uint8_t t : FullDecidedOrder(div)) {
            if (!first) text += ", ";
            text += div.TeamNameUtf8(t);
            first = false;
        }
        text += "\n";
    }
    return text;
}
