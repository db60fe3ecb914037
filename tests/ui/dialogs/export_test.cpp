// The export dialog, opened from the League Table page and driven offscreen.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/export/calendarfeeds.h"
#include "core/settings/settings.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "tests/ui/support/divwindow_testutil.h"
#include "ui/common/Forms.h"
#include "ui/common/Translations.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/dialogs/ExportDialog.h"
#include "ui/division-window/DivisionWindow.h"

using platform::MsgKind;
using platform::testing::FixedToday;
using platform::testing::ScriptedSaveDialog;

namespace {

using testutil::Day;
using testutil::SetPrediction;
using testutil::SetResult;

const double d1 = Day(2003, 8, 2);
const double d2 = Day(2003, 8, 9);
const double d3 = Day(2003, 8, 16);
const double d4 = Day(2003, 8, 23);

// Results on d1 to d3, one on the day after d3, predictions dated d3 and d4 and an undated one.
std::unique_ptr<Division> SixWithResults() {
    auto div = testutil::MakeDivision({.Teams = 6, .Promoted = 2, .Relegated = 3});
    SetResult(*div, 1, 2, 3, 1, d1);
    SetResult(*div, 3, 4, 0, 0, d2);
    SetResult(*div, 5, 6, 2, 2, d3);
    SetResult(*div, 2, 1, 1, 0, d3 + 1);
    SetPrediction(*div, 4, 3, 1, 1, d3);
    SetPrediction(*div, 6, 5, 2, 0, d4);
    SetPrediction(*div, 1, 3, 1, 1, 0);
    return div;
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
}

class ExportTest : public testutil::DivisionWindowTest {
  protected:
    ExportTest() { App().frmExport = &exp; }

    // Opens the division, then the export dialog from the League Table page, and runs
    // handler while the dialog is shown.
    void OpenExport(const std::string& path, std::function<void(TfrmProcess&)> before,
                    std::function<void(TfrmExport&)> handler) {
        Open(path, [&](TfrmProcess& p) {
            if (before) before(p);
            modals.Expect<TfrmExport>(handler);
            Click(p.pageLT->btnExport);
            Click(p.pageLT->btnExit1);
        });
    }

    static QTableView* CalendarView(TfrmCal& c) {
        return c.Calendar1->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    }
    static QString DateText(double day) { return QString::fromStdString(DayToText(day)); }

    FixedToday today{2004, 1, 10};
    ScriptedSaveDialog saves;
    TfrmExport exp;
};

TEST_F(ExportTest, DialogFormAndTheButtonThatOpensIt) {
    OpenExport(
        Save(*SixWithResults()),
        [](TfrmProcess& p) {
            EXPECT_EQ(p.pageLT->btnExport->text(), "Export");
            EXPECT_EQ(p.pageLT->btnExport->toolTip(), "Export table data to an ASCII file");
            EXPECT_EQ(p.pageLT->btnPrint->text(), "Print");
            EXPECT_EQ(p.pageLT->btnPrint->toolTip(), "Print league table");
            EXPECT_FALSE(p.pageLT->btnExport->icon().isNull());
            EXPECT_FALSE(p.pageLT->btnPrint->icon().isNull());
            EXPECT_EQ(p.pageLT->btnPrint->y(), p.pageLT->btnExit1->y() - 40);
            EXPECT_EQ(p.pageLT->btnExport->y(), p.pageLT->btnPrint->y() - 80);
        },
        [](TfrmExport& e) {
            EXPECT_EQ(e.windowTitle(), "Export Table Data");
            EXPECT_EQ(e.size(), QSize(427, 307));
            EXPECT_EQ(e.RadioGroup1->title(), "Export What");
            ASSERT_EQ(e.RadioGroup1->Count(), 5);
            EXPECT_EQ(e.RadioGroup1->Button(0)->text(), "Leage Table Standings");
            EXPECT_EQ(e.RadioGroup1->Button(3)->text(), "All of the Above");
            EXPECT_EQ(e.RadioGroup1->Button(4)->text(), "Change History");
            EXPECT_EQ(e.RadioGroup1->ItemIndex(), 0);
            EXPECT_EQ(e.GroupBox1->title(), "Export Results/Fixtures Date Range:");
            EXPECT_TRUE(e.edFromDate->isReadOnly());
            EXPECT_TRUE(e.edToDate->isReadOnly());
            EXPECT_EQ(e.btnToDate->toolTip(), "Set end date of included matches");
            EXPECT_TRUE(e.btnExport->isDefault());
            EXPECT_EQ(e.btnExport->text(), "&Export");
            EXPECT_EQ(e.btnCancel->text(), "Cancel");
            // Tab runs from the choice through the date buttons to the two buttons.
            EXPECT_TRUE(e.RadioGroup1->Button(0)->hasFocus());
            QWidget* order[] = {e.btnFromDate, e.btnToDate, e.btnExport, e.btnCancel};
            for (QWidget* next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), next);
            }
            QTest::keyClick(&e, Qt::Key_Escape);
            EXPECT_FALSE(e.isVisible());
        });
}

TEST_F(ExportTest, RangeRuleOnOpening) {
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<Division>()> Make;
        double From, To;
    };
    const double today = Today();
    const Case cases[] = {
        {"no dated match",
         [] { return testutil::MakeDivision({.Teams = 6, .Promoted = 2, .Relegated = 3}); }, today,
         today},
        // The played dates run to d3 + 1; a predicted fixture on d4 raises the end.
        {"predictions beyond the results", [] { return SixWithResults(); }, d1, d4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenExport(Save(*c.Make()), {}, [&](TfrmExport& e) {
            EXPECT_EQ(e.FromDate, c.From);
            EXPECT_EQ(e.ToDate, c.To);
            EXPECT_EQ(e.edFromDate->text(), DateText(c.From));
            EXPECT_EQ(e.edToDate->text(), DateText(c.To));
            Click(e.btnCancel);
        });
    }
}

TEST_F(ExportTest, DateButtonsPickOrKeepTheirDate) {
    OpenExport(Save(*SixWithResults()), {}, [&](TfrmExport& e) {
        // A pick: the picker opens on the date at the button's lower right corner.
        modals.Expect<TfrmCal>([&](TfrmCal& c) {
            EXPECT_EQ(PickedDate, d1);
            EXPECT_EQ(c.pos(), e.btnFromDate->mapToGlobal(
                                   QPoint(e.btnFromDate->width(), e.btnFromDate->height())));
            QTest::keyClick(CalendarView(c), Qt::Key_Right);
            QTest::keyClick(CalendarView(c), Qt::Key_Return);
        });
        Click(e.btnFromDate);
        EXPECT_EQ(e.FromDate, d1 + 1);
        EXPECT_EQ(e.edFromDate->text(), "8/3/03");
        EXPECT_EQ(e.ToDate, d4);

        modals.Expect<TfrmCal>([&](TfrmCal& c) {
            EXPECT_EQ(PickedDate, d4);
            EXPECT_EQ(c.pos(), e.btnToDate->mapToGlobal(
                                   QPoint(e.btnToDate->width(), e.btnToDate->height())));
            QTest::keyClick(CalendarView(c), Qt::Key_Left);
            QTest::keyClick(CalendarView(c), Qt::Key_Return);
        });
        Click(e.btnToDate);
        EXPECT_EQ(e.ToDate, d4 - 1);
        EXPECT_EQ(e.edToDate->text(), "8/22/03");

        // A cancelled pick changes neither date.
        for (QToolButton* button : {e.btnFromDate, e.btnToDate}) {
            modals.Expect<TfrmCal>([&](TfrmCal& c) {
                QTest::keyClick(CalendarView(c), Qt::Key_Right);
                QTest::keyClick(CalendarView(c), Qt::Key_Escape);
            });
            Click(button);
        }
        EXPECT_EQ(e.FromDate, d1 + 1);
        EXPECT_EQ(e.ToDate, d4 - 1);
        EXPECT_EQ(e.edFromDate->text(), "8/3/03");
        EXPECT_EQ(e.edToDate->text(), "8/22/03");
        EXPECT_TRUE(modals.AllShown());
        Click(e.btnCancel);
    });
}

// Exports with the choice and range given and returns the file written.
class ExportChoiceTest : public ExportTest {
  protected:
    std::string Export(const std::string& divPath, int choice, double from, double to,
                       std::function<void(TfrmProcess&)> before = {},
                       const QString& name = QStringLiteral("out.csv")) {
        const QString out = dir.QPath() + name;
        QFile::remove(out);
        saves.Expect(out);
        OpenExport(divPath, before, [&](TfrmExport& e) {
            ClickRadio(e.RadioGroup1->Button(choice));
            e.FromDate = from;
            e.ToDate = to;
            Click(e.btnExport);
            EXPECT_FALSE(e.isVisible());
            EXPECT_EQ(e.result(), QDialog::Accepted);
        });
        return ReadFile(out);
    }
};

TEST_F(ExportChoiceTest, EachChoiceWritesItsBlocks) {
    const std::string path = Save(*SixWithResults());
    const std::string name = "Test League\r\n";
    const std::string table =
        "Pos,Team,P,W,D,L,F,A,W,D,L,F,A,GD,Pts\r\n"
        "1,Team 01,2,1,0,0,3,1,0,0,1,0,1,1,3\r\n"
        "2,Team 02,2,1,0,0,1,0,0,0,1,1,3,-1,3\r\n"
        "3,Team 05,1,0,1,0,2,2,0,0,0,0,0,0,1\r\n"
        "4,Team 06,1,0,0,0,0,0,0,1,0,2,2,0,1\r\n"
        "5,Team 03,1,0,1,0,0,0,0,0,0,0,0,0,1\r\n"
        "6,Team 04,1,0,0,0,0,0,0,1,0,0,0,0,1\r\n";
    const std::string results =
        "Match Results\r\n"
        "Date,Home-Team,Away-Team,For,Against\r\n"
        "8/2/03,Team 01,Team 02,3,1\r\n"
        "8/9/03,Team 03,Team 04,0,0\r\n"
        "8/16/03,Team 05,Team 06,2,2\r\n";
    const std::string fixtures =
        "Match Fixtures\r\n"
        "Date,Home-Team,Away-Team,\r\n"
        "8/16/03,Team 04,Team 03\r\n";
    // The range ends on d3: the result a day later and the fixture on d4 stay out; the
    // standings count every result, as the grid shows them.
    const std::string expected[] = {name + table, name + results, name + fixtures,
                                    name + table + results + fixtures};
    for (int choice = 0; choice < 4; ++choice) {
        SCOPED_TRACE(choice);
        EXPECT_EQ(Export(path, choice, d1, d3), expected[choice]);
    }
}

TEST_F(ExportChoiceTest, InvertedRangeGivesHeadingsOnly) {
    const std::string text = Export(Save(*SixWithResults()), 3, d4, d1);
    const std::string tail =
        "Match Results\r\nDate,Home-Team,Away-Team,For,Against\r\n"
        "Match Fixtures\r\nDate,Home-Team,Away-Team,\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(ExportChoiceTest, TheLastDayOfTheRangeIsIncluded) {
    const std::string path = Save(*SixWithResults());
    EXPECT_NE(Export(path, 1, d3, d3).find("8/16/03,Team 05,Team 06,2,2\r\n"), std::string::npos);
    EXPECT_EQ(Export(path, 1, d3, d3).find("8/17/03"), std::string::npos);
    EXPECT_NE(Export(path, 1, d3, d3 + 1).find("8/17/03,Team 02,Team 01,1,0\r\n"),
              std::string::npos);
}

// What tablewick-cli export writes to standard output, in the C locale (the test's pattern).
std::string CliExport(const std::string& path, const QStringList& options) {
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys())
        if (key.startsWith("LC_") || key == "LANG" || key == "LANGUAGE") env.remove(key);
    env.insert("LC_ALL", "C");
    cli.setProcessEnvironment(env);
    cli.start(TABLEWICK_CLI, QStringList{"export", QString::fromStdString(path)} + options);
    if (!cli.waitForFinished(10000) || cli.exitCode() != 0) return "<tablewick-cli failed>";
    return cli.readAllStandardOutput().toStdString();
}

// The dialog writes the same bytes as tablewick-cli export for the same division and choices.
TEST_F(ExportChoiceTest, SameBytesAsTheCommandLineTool) {
    auto div = SixWithResults();
    div->Team(3).TeamName.set("Caf\xe9, Town");  // a comma and a Windows-1252 letter
    div->Header.Relegated = 1;
    AppendHistory(div->History, {1700000000, HistoryWhere::CommandLine, false,
                                 "Adjustment added: Team 01", "", "-3 points, at once"});
    const std::string path = Save(*div);
    struct Case {
        bool ShortTab, ShowPoss, Predicted;
        int Choice;
        const char* What;
        QStringList Options;
    };
    const Case cases[] = {
        {false, false, false, 3, "all", {}},
        {true, true, true, 3, "all", {"--short", "--possible", "--predicted"}},
        {false, true, false, 0, "table", {"--possible"}},
        {true, false, false, 1, "results", {"--short"}},
        {false, false, true, 2, "fixtures", {"--predicted"}},
        {false, false, false, 4, "history", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TheSettings().ShortTab = c.ShortTab;
        TheSettings().ShowPoss = c.ShowPoss;
        const std::string written = Export(path, c.Choice, d2, d4, [&](TfrmProcess& p) {
            if (c.Predicted) ClickRadio(p.pageLT->RadioGroup1->Button(1));
        });

        QStringList args{"--what", c.What, "--from", "2003-08-09", "--to", "2003-08-23"};
        EXPECT_EQ(written, CliExport(path, args + c.Options));
        EXPECT_NE(written.find(c.Choice == 4 ? "\"-3 points, at once\"" : "\"Caf\xc3\xa9, Town\""),
                  std::string::npos)
            << written;
    }
}

// A name ending in .html, in any case, gives the web page of tablewick-cli export --format html.
TEST_F(ExportChoiceTest, HtmlNameWritesTheWebPage) {
    auto div = SixWithResults();
    div->Team(3).TeamName.set("<b>Bold</b> & Co");
    div->Header.OwnTeam = 3;
    const std::string path = Save(*div);
    // The foot carries the day the page was made: the test's fixed day, the tool's today.
    auto withoutFoot = [](std::string html) {
        const size_t foot = html.find("<p class=\"made\">");
        return foot == std::string::npos ? html : html.substr(0, foot);
    };
    for (const char* name : {"page.html", "PAGE.HTML"}) {
        SCOPED_TRACE(name);
        const std::string written = Export(
            path, 3, d2, d4, [&](TfrmProcess& p) { ClickRadio(p.pageLT->RadioGroup1->Button(1)); },
            QString::fromLatin1(name));
        ASSERT_EQ(written.rfind("<!DOCTYPE html>\n", 0), 0u) << written;
        EXPECT_NE(written.find("Page made on <time datetime=\"2004-01-10\">1/10/04</time>"),
                  std::string::npos);
        EXPECT_NE(written.find("<td class=\"own\">&lt;b&gt;Bold&lt;/b&gt; &amp; Co</td>"),
                  std::string::npos);
        EXPECT_EQ(withoutFoot(written),
                  withoutFoot(CliExport(path, {"--format", "html", "--predicted", "--from",
                                               "2003-08-09", "--to", "2003-08-23"})));
    }
    // Any other name keeps the comma-delimited text.
    EXPECT_EQ(Export(path, 0, d2, d4, {}, "page.htm").rfind("Test League\r\nPos,", 0), 0u);
}

// In the program's language the dialog writes the page tablewick-cli writes in it, and the
// comma-delimited file stays English.
TEST_F(ExportChoiceTest, TheGermanPageIsTheCommandLineToolsGermanPage) {
    auto div = SixWithResults();
    div->Header.OwnTeam = 3;
    const std::string path = Save(*div);
    const std::string csv = Export(path, 3, d2, d4);
    struct English {
        ~English() { InstallTranslations("en"); }
    } restore;
    ASSERT_TRUE(InstallTranslations("de"));
    auto withoutFoot = [](std::string html) {
        const size_t foot = html.find("<p class=\"made\">");
        return foot == std::string::npos ? html : html.substr(0, foot);
    };
    const std::string written = Export(path, 3, d2, d4, {}, "page.html");
    EXPECT_EQ(written.find("<html lang=\"de\">"), 16u) << written;
    EXPECT_NE(written.find("<h2>Ergebnisse</h2>"), std::string::npos);
    EXPECT_NE(written.find("<p class=\"made\">Seite erstellt am <time"), std::string::npos);
    EXPECT_EQ(withoutFoot(written),
              withoutFoot(CliExport(path, {"--format", "html", "--language", "de", "--from",
                                           "2003-08-09", "--to", "2003-08-23"})));
    EXPECT_EQ(Export(path, 3, d2, d4), csv);
}

// With a calendar the dialog offers its feeds, and a name ending in .ics or .json writes them;
// without one such a name is refused.
TEST_F(ExportChoiceTest, TheCalendarsFeeds) {
    const std::string plain = Save(*SixWithResults());
    saves.Expect(dir.QPath() + "season.ics");
    OpenExport(plain, {}, [&](TfrmExport& e) {
        messages.Expect(platform::MsgKind::Warning, NoCalendarMessage, platform::MsgResult::Ok);
        Click(e.btnExport);
        EXPECT_EQ(e.result(), QDialog::Rejected);
        Click(e.btnCancel);
    });
    ASSERT_EQ(saves.Asked().size(), 1u);
    EXPECT_EQ(saves.Asked()[0].Filter.indexOf("ics"), -1);
    EXPECT_FALSE(QFile::exists(dir.QPath() + "season.ics"));

    const auto withCalendar = [](TfrmProcess&) {
        TCalendarPlan plan;
        plan.Seed = 2;
        plan.Dates = {d1, 7, {}};
        ASSERT_TRUE(MakeCalendar(TheDivision(), plan).ok());
        TheDivision().TableChanged = false;  // made for the test, not a change to save
    };
    const std::string ics = Export(plain, 0, d1, d4, withCalendar, "season.ics");
    EXPECT_NE(saves.Asked().back().Filter.indexOf("*.ics"), -1);
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    size_t events = 0;
    for (size_t at = ics.find("BEGIN:VEVENT"); at != std::string::npos;
         at = ics.find("BEGIN:VEVENT", at + 1))
        ++events;
    EXPECT_EQ(events, 30u);  // every match of the season, whatever the choice and range
    const std::string json = Export(plain, 0, d1, d4, withCalendar, "season.json");
    EXPECT_EQ(json, CalendarJson(TheDivision(), 0, 0));
}

TEST_F(ExportTest, CancelledSaveWritesNothingAndKeepsTheDialogOpen) {
    saves.Expect(std::nullopt);
    OpenExport(Save(*SixWithResults()), {}, [&](TfrmExport& e) {
        Click(e.btnExport);
        EXPECT_TRUE(e.isVisible());
        ASSERT_EQ(saves.Asked().size(), 1u);
        const platform::SaveDialogOptions& asked = saves.Asked().front();
        EXPECT_EQ(asked.Directory, dir.QPath());
        EXPECT_EQ(asked.DefaultExtension, "csv");
        EXPECT_EQ(asked.Filter,
                  "CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html");
        EXPECT_TRUE(asked.OverwritePrompt);
        Click(e.btnCancel);
    });
    EXPECT_EQ(QDir(dir.QPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.div"});
}

TEST_F(ExportTest, FailedWriteKeepsTheDialogOpenAndTheOldFile) {
    const QString out = dir.QPath() + QStringLiteral("old.csv");
    const std::string old = "an earlier export\r\n";
    {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old.data(), static_cast<qint64>(old.size()));
    }
    saves.Expect(out);
    OpenExport(Save(*SixWithResults()), {}, [&](TfrmExport& e) {
        ClickRadio(e.RadioGroup1->Button(3));
        messages.ExpectPrefix(MsgKind::Error, "I/O error ");
        // A file-size limit below the export's size makes the write fail part-way.
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* previous = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 100;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        Click(e.btnExport);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previous);
        EXPECT_TRUE(messages.AllAnswered());
        EXPECT_TRUE(e.isVisible());
        Click(e.btnCancel);
    });
    EXPECT_EQ(ReadFile(out), old);
    EXPECT_EQ(QDir(dir.QPath()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"old.csv", "test.div"}));
}

TEST_F(ExportTest, TheChoiceIsKeptBetweenOpenings) {
    const std::string path = Save(*SixWithResults());
    OpenExport(path, {}, [&](TfrmExport& e) {
        ClickRadio(e.RadioGroup1->Button(2));
        Click(e.btnCancel);
    });
    OpenExport(path, {}, [&](TfrmExport& e) {
        EXPECT_EQ(e.RadioGroup1->ItemIndex(), 2);
        EXPECT_TRUE(e.RadioGroup1->Button(2)->hasFocus());
        Click(e.btnCancel);
    });
}

}  // namespace
