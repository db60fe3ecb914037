// Core's texts in a language: the scopes that choose it, and sentences filled with values.
#include "core/division/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

TEST(FillTest, EachPlaceTakesItsValueOnce) {
    struct Case {
        const char* Pattern;
        std::initializer_list<std::string_view> Values;
        const char* Filled;
    };
    const Case cases[] = {
        {"%1 v %2", {"Avon", "Brent"}, "Avon v Brent"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value's own place marks are text, not places.
        {"%1 v %2", {"50%2", "Brent"}, "50%2 v Brent"},
        // Places without a value, and percent signs that are no place, stay as they are.
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"100% and %", {}, "100% and %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        EXPECT_EQ(Texts::Fill(c.Pattern, c.Values), c.Filled);
    }
}

TEST(TextLanguageTest, ScopesChooseTheLanguageInnermostFirst) {
    EXPECT_EQ(CurrentTextLanguage(), "en");
    EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pts");
    {
        const TextLanguage german("de");
        EXPECT_EQ(german.Code(), "de");
        EXPECT_EQ(CurrentTextLanguage(), "de");
        EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pkt");
        EXPECT_EQ(Texts::translate("IoError", "File not found"), "Datei nicht gefunden");
        {
            const TextLanguage english("en");
            EXPECT_EQ(CurrentTextLanguage(), "en");
            EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pts");
        }
        EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pkt");
        // A text the translations do not hold stays English.
        EXPECT_EQ(Texts::translate("TableTitle", "not a text of the program"),
                  "not a text of the program");
    }
    EXPECT_EQ(CurrentTextLanguage(), "en");
    EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pts");
}

TEST(TextLanguageTest, EveryLanguageIsBuiltInAndAnotherIsEnglish) {
    for (const char* code : {"de", "es", "it", "fr"}) {
        const TextLanguage language(code);
        EXPECT_EQ(language.Code(), code);
        EXPECT_NE(Texts::translate("ExportPage", "Match Results"), "Match Results") << code;
    }
    const TextLanguage unknown("pt");
    EXPECT_EQ(unknown.Code(), "en");
    EXPECT_EQ(CurrentTextLanguage(), "en");
    EXPECT_EQ(Texts::translate("ExportPage", "Match Results"), "Match Results");
}

TEST(TextLanguageTest, AScopeHoldsForItsOwnThreadOnly) {
    const TextLanguage german("de");
    std::string elsewhere;
    std::thread([&] { elsewhere = Texts::translate("TableTitle", "Pts"); }).join();
    EXPECT_EQ(elsewhere, "Pts");
    EXPECT_EQ(Texts::translate("TableTitle", "Pts"), "Pkt");
}

}  // namespace
