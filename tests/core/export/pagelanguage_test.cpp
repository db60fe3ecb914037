// The exports in the program's languages: the web page in the language of the texts, named by
// its lang attribute; the comma-delimited file and the feeds in English whatever it is.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <string>

#include "core/calendar/calendaredits.h"
#include "core/division/translate.h"
#include "core/engine/standings.h"
#include "core/export/calendarfeeds.h"
#include "core/export/tableexport.h"
#include "core/results/resultentry.h"
#include "core/states/matchstates.h"
#include "core/states/withdrawals.h"
#include "tests/support/builders.h"

namespace {

using testutil::Day;
using testutil::SetResult;

// Four teams: Avon and Brent level on points (Brent with an award of 3), a void match, an awarded
// one, Dee withdrawn with its record standing, an adjustment and a history entry; the own team Cam.
struct Season {
    std::unique_ptr<Division> Div = testutil::MakeDivision(
        {.Names = {"Avon", "Brent", "Cam", "Dee"}, .OwnTeam = 3, .Promoted = 1, .Relegated = 1});
    Season() {
        Division& div = *Div;
        SetResult(div, 1, 2, 2, 1, Day(2003, 8, 2));
        SetResult(div, 2, 1, 2, 1, Day(2003, 8, 9));
        const int v = SetResult(div, 3, 4, 0, 0, Day(2003, 8, 2));
        const int a = FixtureOf(div, 1, 3);
        div.Match(a).MatchDate = Day(2003, 8, 16);
        EXPECT_TRUE(SetMatchState(div, v, {MatchState::Void, false, 0, 0, "floodlights"}));
        EXPECT_TRUE(SetMatchState(div, a, {MatchState::AwardedHome, true, 3, 0, ""}));
        EXPECT_TRUE(Withdraw(div, 4, {WithdrawalKind::RecordStands, Day(2003, 8, 20), "folded"}));
        div.Adjustments.push_back(testutil::Adjustment(2, 3, Day(2003, 8, 10), "appeal"));
        AppendHistory(div.History,
                      {1700000000, HistoryWhere::Window, true, "Result recorded", "", "2-1"});
    }
    TableExport Export(ExportWhat what) const {
        TableExport e;
        e.What = what;
        e.Range = {Day(2003, 8, 1), Day(2003, 8, 31)};
        FillTable(*Div, Day(2003, 8, 31), 0, 0, e.Table, &e.Reasons);
        return e;
    }
    std::string Page(ExportWhat what = ExportWhat::All) const {
        return ExportPage(*Div, Export(what), Settings{}, Day(2004, 1, 10));
    }
};

bool WellFormed(const std::string& html) {
    QXmlStreamReader xml(QString::fromStdString(html));
    while (!xml.atEnd()) xml.readNext();
    return !xml.hasError();
}

class PageLanguageTest : public ::testing::Test {
  protected:
    testutil::DatePattern pattern{{"d/m/yy", '/'}};
    Season season;
};

TEST_F(PageLanguageTest, ThePageSpeaksTheLanguageOfTheTextsAndNamesIt) {
    struct Case {
        const char* Code;
        const char* Heading;  // "Match Results"
        const char* Points;   // the table's "Pts"
        const char* Note;     // the level pair's note begins
        const char* Foot;     // "Page made on"
    };
    const Case cases[] = {
        {"de", "<h2>Ergebnisse</h2>", "<th>Pkt</th>",
         "<li>Avon (1) vor Brent (2) nach Tordifferenz: 3 zu 0</li>", "Seite erstellt am <time"},
        {"es", "<h2>Resultados</h2>", "<th>Pts</th>",
         "<li>Avon (1) por delante de Brent (2) por diferencia de goles: 3 a 0</li>",
         "Página creada el <time"},
        {"it", "<h2>Risultati</h2>", "<th>Pt</th>",
         "<li>Avon (1) davanti a Brent (2) per differenza reti: 3 a 0</li>",
         "Pagina creata il <time"},
        {"fr", "<h2>Résultats</h2>", "<th>Pts</th>",
         "<li>Avon (1) devant Brent (2) selon la différence de buts : 3 à 0</li>",
         "Page créée le <time"},
    };
    const std::string english = season.Page();
    ASSERT_EQ(english.find("<html lang=\"en\">"), 16u) << english;
    ASSERT_NE(english.find("<li>Avon (1) above Brent (2) on goal difference: 3 v 0</li>"),
              std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        std::string page;
        {
            const TextLanguage language(c.Code);
            page = season.Page();
        }
        EXPECT_EQ(page.find("<html lang=\"" + std::string(c.Code) + "\">"), 16u);
        for (const char* text : {c.Heading, c.Points, c.Note, c.Foot})
            EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
        for (const char* text : {"Match Results", "Match Fixtures", "Points Adjustments",
                                 "Page made on", "own team", ">Home<", ">Relegation<", "withdrew",
                                 "awarded to", "void: floodlights", "* points adjusted"})
            EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
        // The adjusted points still carry their title and the page stays well-formed.
        EXPECT_NE(page.find("<td class=\"n\" title=\""), std::string::npos);
        EXPECT_TRUE(WellFormed(page));
        // The names and the data are the page's own whatever the language.
        EXPECT_NE(page.find("<td class=\"own\">Cam</td>"), std::string::npos);
        EXPECT_NE(page.find("datetime=\"2003-08-02\""), std::string::npos);
    }
    // The history page: its headings in the language, the entries as they were written.
    const TextLanguage german("de");
    const std::string history = season.Page(ExportWhat::History);
    EXPECT_NE(history.find("<h2>Änderungsverlauf</h2>"), std::string::npos) << history;
    EXPECT_NE(history.find("<th>Wann</th><th>Wo</th><th>Was</th><th>Alt</th><th>Neu</th>"),
              std::string::npos);
    EXPECT_NE(history.find("<td>Fenster</td><td>Result recorded (rückgängig gemacht)</td>"),
              std::string::npos);
}

// Other programs read the comma-delimited file and the feeds: the same bytes in every language.
TEST_F(PageLanguageTest, TheCommaDelimitedFileAndTheFeedsStayEnglish) {
    Division& div = *season.Div;
    TCalendarPlan plan;
    plan.Seed = 3;
    plan.Dates = {Day(2003, 8, 2), 7, {}};
    ASSERT_TRUE(MakeCalendar(div, plan).ok());
    const auto outputs = [&] {
        std::string all;
        for (ExportWhat what : {ExportWhat::All, ExportWhat::History})
            all += ExportCsv(div, season.Export(what));
        return all + FixturesCsv(div, 0, 0) + CalendarICalendar(div, 0, 0, 1700000000) +
               CalendarJson(div, 0, 0);
    };
    const std::string english = outputs();
    ASSERT_NE(english.find("Match States\r\n"), std::string::npos);
    ASSERT_NE(english.find("void: floodlights"), std::string::npos);
    ASSERT_NE(english.find("Pos,Team,P,W,D,L,F,A"), std::string::npos);
    for (const char* code : {"de", "es", "it", "fr"}) {
        const TextLanguage language(code);
        EXPECT_EQ(outputs(), english) << code;
    }
}

}  // namespace
