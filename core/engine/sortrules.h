// Sort rules: the codes of SortRules and their names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/division.h"
#include "core/division/translate.h"

struct SortRule {
    char Code;
    const char* Name;    // as the division's rule lists and tablewick-cli name it (English)
    const char* Phrase;  // within a sentence: "on goal difference"
};

// In code order. The head-to-head codes ('5', '6', '7', 'B') compare the level teams on the
// results between them alone (a mini-table); 'C' ranks them by the order the user decided
// (DecidedOrder of the division, by lots or a deciding match).
inline constexpr std::array<SortRule, 12> SortRuleTable{{
    {'1', QT_TRANSLATE_NOOP("SortRule", "Points total"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "points total")},
    {'2', QT_TRANSLATE_NOOP("SortRule", "Goal difference"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "goal difference")},
    {'3', QT_TRANSLATE_NOOP("SortRule", "Goals scored"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "goals scored")},
    {'4', QT_TRANSLATE_NOOP("SortRule", "Team name"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "team name")},
    {'5', QT_TRANSLATE_NOOP("SortRule", "Head-to-head points"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "head-to-head points")},
    {'6', QT_TRANSLATE_NOOP("SortRule", "Head-to-head goal difference"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "head-to-head goal difference")},
    {'7', QT_TRANSLATE_NOOP("SortRule", "Head-to-head goals scored"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "head-to-head goals scored")},
    {'8', QT_TRANSLATE_NOOP("SortRule", "Games won"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "games won")},
    {'9', QT_TRANSLATE_NOOP("SortRule", "Away goals scored"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "away goals scored")},
    {'A', QT_TRANSLATE_NOOP("SortRule", "Away wins"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "away wins")},
    {'B', QT_TRANSLATE_NOOP("SortRule", "Head-to-head away goals"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "head-to-head away goals")},
    {'C', QT_TRANSLATE_NOOP("SortRule", "Decided order"),
     QT_TRANSLATE_NOOP("SortRulePhrase", "decided order")},
}};

constexpr bool IsSortRule(char code) {
    return (code >= '1' && code <= '9') || (code >= 'A' && code <= 'C');
}
constexpr bool IsHeadToHeadRule(char code) {
    return code == '5' || code == '6' || code == '7' || code == 'B';
}
// True when the lower value ranks higher: team numbers and decided places.
constexpr bool LowerRanksHigher(char code) {
    return code == '4' || code == 'C';
}
// The name of the rule, in English; nullptr for a code no rule has.
const char* SortRuleName(char code);
// The name of the rule as the Sort Order tab shows it, in the language of the texts; empty for
// a code no rule has.
std::string SortRuleTitle(char code);
// The same within a sentence ("goal difference" in English).
std::string SortRulePhrase(char code);

inline constexpr char NoActiveRuleMessage[] =
    QT_TRANSLATE_NOOP("SortRules", "You must have at least one active sort rule");
// The same in the language of the texts.
std::string NoActiveRuleText();

// The most codes a division keeps: the header's field and the ones after it.
inline constexpr int MaxSortRules = SortRulesCapacity + MoreSortRulesCapacity;

// The rule string for a list of active rule names, top first: exact names or titles (first 30
// characters), unknown names add nothing, at most MaxSortRules codes.
std::string BuildSortRules(const std::vector<std::string>& activeNames);

// Stores rules (at most MaxSortRules codes) as the division's: the first SortRulesCapacity in
// the header's field, the rest in MoreSortRules. Sets nothing else.
void SetSortRules(Division& div, std::string_view rules);

// The rules' titles (SortRuleTitle).
struct SortLists {
    std::vector<std::string> Available;  // rules not in sortRules, in code order
    std::vector<std::string> Active;     // the rule of each code of sortRules, in order
};
SortLists SortListsFor(std::string_view sortRules);

enum class SortUpdateResult { Refused, Unchanged, Changed };
// Stores the active list into the division's sort rules. Refused when the list is empty
// (the caller shows NoActiveRuleMessage). TableChanged is set only when the rules change.
SortUpdateResult StoreSortRules(Division& div, const std::vector<std::string>& activeNames);

// Why a list of codes cannot be the division's sort rules; empty when it can: at least one,
// each a rule's code and named once, at most MaxSortRules.
std::string SortRulesProblem(std::string_view rules);

// Changes the division's sort rules. Refused with SortRulesProblem's text; TableChanged is set
// only when the rules change.
Outcome ChangeSortRules(Division& div, std::string_view rules);

// Changes the decided order: team numbers of the division, each at most once (the teams left
// out follow in team-number order). TableChanged is set only when it changes.
Outcome ChangeDecidedOrder(Division& div, const std::vector<std::uint8_t>& order);

// The decided order with every team in it: the division's, then the teams it leaves out in
// team-number order.
std::vector<std::uint8_t> FullDecidedOrder(const Division& div);

// The rules in order of application, one name a line; when "Decided order" is among them, a
// last line "Decided order: " and the teams in that order (UTF-8).
std::string SortRulesLines(const Division& div);
