// The sort rules as the Sort Order tab lists them in the program's language: the rules' titles
// translated, and the lists read back whichever language named them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/division/translate.h"
#include "core/engine/explain.h"
#include "core/engine/presets.h"
#include "core/engine/sortrules.h"
#include "tests/support/builders.h"

namespace {

TEST(SortRulesLanguageTest, TheListsSpeakTheLanguageAndAreReadBackInEither) {
    const std::vector<std::string> english{"Goal difference", "Head-to-head points"};
    EXPECT_EQ(SortListsFor("25").Active, english);
    const TextLanguage german("de");
    const SortLists lists = SortListsFor("25");
    EXPECT_EQ(lists.Active,
              (std::vector<std::string>{"Tordifferenz", "Direkter Vergleich: Punkte"}));
    EXPECT_EQ(lists.Available.size(), 10u);
    EXPECT_EQ(lists.Available.front(), "Punkte");
    EXPECT_EQ(BuildSortRules(lists.Active), "25");
    EXPECT_EQ(BuildSortRules(english), "25");
    // The division keeps its codes, and tablewick-cli's names stay English.
    auto div = testutil::MakeDivision({.Teams = 4});
    EXPECT_EQ(StoreSortRules(*div, lists.Active), SortUpdateResult::Changed);
    EXPECT_EQ(div->SortRules(), "25");
    EXPECT_STREQ(SortRuleName('2'), "Goal difference");
    EXPECT_EQ(SortRulesProblem("22"), "Die Regel „Tordifferenz“ ist doppelt aufgeführt");
    EXPECT_EQ(SortPresetInfo(*FindSortPreset("italian")),
              "Serie A, ab 2005-06.\n„Festgelegte Reihenfolge“: das Los, oder ein "
              "Entscheidungsspiel um den Titel");
}

}  // namespace
