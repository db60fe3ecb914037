// The printouts' own texts in the language installed, and the history's columns making room for
// longer texts.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>

#include "core/stats/teamstats.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "ui/common/Translations.h"
#include "ui/printouts/HistoryPrintout.h"
#include "ui/printouts/LeagueTablePrintout.h"
#include "ui/printouts/TeamReportPrintout.h"

using platform::testing::FixedDateFormat;
using platform::testing::FixedToday;
using platform::testing::RecordingCanvas;
using platform::testing::RecordingPrinter;
using Op = RecordingCanvas::Op;

namespace {

class PrintoutLanguageTest : public ::testing::Test {
  protected:
    ~PrintoutLanguageTest() override { InstallTranslations("en"); }

    // The texts of the one document printed by draw.
    template <class Draw>
    QStringList Printed(Draw draw) {
        RecordingPrinter printer;
        auto job = platform::Printer().Begin(QStringLiteral("test"));
        EXPECT_TRUE(job);
        if (!job) return {};
        draw(*job);
        EXPECT_TRUE(job->End());
        QStringList texts;
        for (const auto& page : printer.Pages())
            for (const Op& op : page->Texts()) texts << op.Text;
        return texts;
    }

    FixedToday today{2004, 5, 8};
    FixedDateFormat format{ShortDateFormat{"m/d/yy", '/'}};
};

TEST_F(PrintoutLanguageTest, HeadingsAndCaptionsFollowTheLanguage) {
    auto div = testutil::MakeDivision({.Teams = 4});
    testutil::Record(*div, 1, 2, 2, 1, testutil::Day(2003, 8, 2));
    LeaguePrintout table;
    table.TableName = QStringLiteral("Test League");
    table.DateText = QStringLiteral("5/8/04");
    for (int r = 0; r <= 4; ++r)
        table.Cells.push_back(QStringList{QStringLiteral("1"), QStringLiteral("Team")} +
                              QStringList(13, QStringLiteral("0")));
    table.Predicted = true;
    const TeamStatsResult report = ComputeTeamStats(*div, 1);

    struct Case {
        const char* Language;
        QStringList Table, Report, History;
    };
    const Case cases[] = {
        {"en",
         {"Home", "Away", "Note: Table includes predicted results"},
         {"Played:", "Drawn:", "Points:", "Highest Score Against:", "Current Form"},
         {"Test League - Change History", "No changes recorded"}},
        {"de",
         {"Heim", "Ausw\u00e4rts", "Hinweis: Die Tabelle enth\u00e4lt getippte Ergebnisse"},
         {"Spiele:", "Unentschieden:", "Punkte:", "Meiste Gegentore in einem Spiel:",
          "Aktuelle Form"},
         {"Test League - \u00c4nderungsverlauf", "Keine \u00c4nderungen verzeichnet"}},
        {"fr",
         {"Domicile", "Ext\u00e9rieur"},
         {"Jou\u00e9s\u00a0:", "Nuls\u00a0:", "Forme actuelle"},
         {"Test League - Historique des modifications"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        ASSERT_TRUE(InstallTranslations(c.Language));
        const QStringList printed[] = {
            Printed([&](platform::PrintJob& job) {
                DrawLeaguePrintout(job.Page(), job.PageSize(), table);
            }),
            Printed([&](platform::PrintJob& job) {
                DrawTeamReport(job, *div, report.Stats, report.GameList);
            }),
            Printed([&](platform::PrintJob& job) {
                DrawHistoryPrintout(job, HistoryPrintout{QStringLiteral("Test League"), {}});
            })};
        const QStringList* expected[] = {&c.Table, &c.Report, &c.History};
        for (size_t i = 0; i < 3; ++i)
            for (const QString& text : *expected[i])
                EXPECT_TRUE(printed[i].contains(text)) << text.toStdString();
    }
}

TEST_F(PrintoutLanguageTest, HistoryWhereColumnAsWideAsItsLongestText) {
    const QString where = QStringLiteral("Befehlszeile (Fernsteuerung)");
    const HistoryPrintout history{QStringLiteral("Test League"),
                                  {{"2004-05-08 10:00:00", "window", "Team renamed", "A", "B"},
                                   {"2004-05-08 11:00:00", where, "Places", "1", "2"}}};
    RecordingPrinter printer;
    auto job = platform::Printer().Begin(QStringLiteral("history"));
    ASSERT_TRUE(job);
    DrawHistoryPrintout(*job, history);
    ASSERT_TRUE(job->End());
    const std::vector<Op> texts = printer.Pages().front()->Texts();
    const auto at = [&texts](const QString& text) {
        const auto op = std::find_if(texts.begin(), texts.end(),
                                     [&text](const Op& o) { return o.Text == text; });
        EXPECT_NE(op, texts.end()) << text.toStdString();
        return op == texts.end() ? Op{} : *op;
    };
    // Whole, and the What column begins after it.
    const Op whereText = at(where);
    EXPECT_LT(whereText.From.x() + whereText.Extent.width(), at(QStringLiteral("Places")).From.x());
    EXPECT_EQ(at(QStringLiteral("Team renamed")).From.x(), at(QStringLiteral("Places")).From.x());
}

}  // namespace
