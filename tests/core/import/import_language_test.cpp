// The importer's messages in the program's language: whole sentences with their values, the
// same errors at the same lines as in English.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/division/translate.h"
#include "core/import/reader.h"
#include "core/import/seasonbuild.h"
#include "core/import/sourcetext.h"
#include "tests/support/builders.h"

namespace {

// A football-data source of two teams, with a date that is none, a score that is none and a
// team playing itself, for a table name too long and a team number that is none.
struct Failing {
    std::string Source =
        "Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
        "32/08/16,Rovers,City,1,0\n"
        "20/08/16,Rovers,Town,x,0\n"
        "20/08/16,Dons,Dons,1,1\n"
        "20/08/16,Rovers,Town,1,0\n";
    NewDivisionChoices Choices;
    Failing() {
        Choices.Name = "The Northern Counties East Football League";
        Choices.OwnTeam = 9;
    }
    // The outcome's message and the errors, one a line after their line numbers.
    std::string Build() const {
        auto div = std::make_unique<Division>();
        ImportSummary summary;
        const Outcome built = BuildImportedDivision(ReadSeason(Source), Choices, *div, &summary);
        std::string text = built.message() + "\n";
        for (const SourceProblem& p : summary.Errors)
            text += std::to_string(p.Line) + ": " + p.Text + "\n";
        return text;
    }
};

TEST(ImportLanguageTest, TheErrorsAreSentencesOfTheLanguage) {
    const Failing failing;
    EXPECT_EQ(failing.Build(),
              "The file has 6 errors; nothing was imported\n"
              "0: the file names 2 teams; a division has 8 to 24\n"
              "0: the table name 'The Northern Counties East Football League' is longer than 30 "
              "characters\n"
              "0: there is no team number 9\n"
              "2: '32/08/16' is not a date of the form dd/mm/yy\n"
              "3: 'x-0' is not a possible score\n"
              "4: 'Dons' cannot play itself\n");
    const TextLanguage german("de");
    EXPECT_EQ(failing.Build(),
              "Die Datei hat 6 Fehler; nichts wurde importiert\n"
              "0: die Datei nennt 2 Mannschaften; eine Liga hat 8 bis 24\n"
              "0: der Tabellenname 'The Northern Counties East Football League' ist länger als 30 "
              "Zeichen\n"
              "0: es gibt keine Mannschaft Nummer 9\n"
              "2: „32/08/16“ ist kein Datum der Form tt/mm/jj\n"
              "3: „x-0“ ist kein mögliches Ergebnis\n"
              "4: „Dons“ kann nicht gegen sich selbst spielen\n");
}

// What the reader keeps for the user: a mark's note, and the encoding as the preview shows it.
TEST(ImportLanguageTest, TheNotesAndTheEncodingInTheLanguage) {
    const std::string source =
        "\xEF\xBB\xBF= English Premier League 2016/17\n"
        "Matchday 1\n"
        "[Sat Aug/13]\n"
        "  Burnley      0-3         Swansea City  [awarded]\n";
    const SeasonRecord english = ReadSeason(source);
    ASSERT_EQ(english.Notes.size(), 1u);
    EXPECT_EQ(english.Notes[0].Text, "Burnley v Swansea City: awarded");
    EXPECT_EQ(EncodingTitle(english.Encoding), "UTF-8 with byte-order mark");
    const TextLanguage french("fr");
    const SeasonRecord season = ReadSeason(source);
    ASSERT_EQ(season.Notes.size(), 1u);
    EXPECT_EQ(season.Notes[0].Text, "Burnley - Swansea City : sur tapis vert");
    EXPECT_EQ(season.Encoding, english.Encoding);
    EXPECT_EQ(EncodingTitle(season.Encoding), "UTF-8 avec indicateur d’ordre des octets");
}

}  // namespace
