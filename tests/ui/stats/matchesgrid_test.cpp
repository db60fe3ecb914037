// The matches-played grid: its drawing on the recording canvas, the window opened from the
// League Table page, and its printout on the recording printer.
#include "ui/stats/MatchesGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/fixtures.h"
#include "core/settings/settings.h"
#include "platform/printer.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "ui/common/Forms.h"
#include "ui/division-window/DivisionWindow.h"
#include "ui/division-window/LeagueTablePage.h"

using platform::FontSpec;
using platform::MsgKind;
using platform::testing::RecordingCanvas;
using platform::testing::RecordingCursor;
using platform::testing::RecordingPrinter;
using platform::testing::ScriptedMessages;
using platform::testing::ScriptedModals;
using platform::testing::TempAppDir;
using Op = RecordingCanvas::Op;
using OpKind = RecordingCanvas::OpKind;

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The texts drawn in one font colour and rotation.
std::vector<Op> TextsIn(const RecordingCanvas& canvas, const QColor& colour, int rotation = 0) {
    std::vector<Op> out;
    for (const Op& op : canvas.Texts())
        if (op.Font.Colour == colour && op.Font.Rotation == rotation) out.push_back(op);
    return out;
}

std::vector<Op> Lines(const RecordingCanvas& canvas) {
    std::vector<Op> out;
    for (const Op& op : canvas.Ops())
        if (op.Kind == OpKind::Line) out.push_back(op);
    return out;
}

// The cell texts by (row, column) of the cell their position falls in, for a grid whose left,
// top and cell sizes are given.
std::map<std::pair<int, int>, QString> Cells(const RecordingCanvas& canvas, int left, int top,
                                             int cw, int ch) {
    std::map<std::pair<int, int>, QString> cells;
    for (const Op& op : TextsIn(canvas, Qt::black)) {
        const int centre = op.From.x() + RecordingCanvas::CharWidth * int(op.Text.size()) / 2;
        const auto key = std::make_pair((op.From.y() - top) / ch + 1, (centre - left) / cw + 1);
        EXPECT_FALSE(cells.count(key))
            << "two texts in one cell " << key.first << "," << key.second;
        cells[key] = op.Text;
    }
    return cells;
}

FontSpec Arial(int points, QColor colour = Qt::black, int rotation = 0) {
    return FontSpec{QStringLiteral("Arial"), points, 0, colour, false, rotation};
}

// ---- Drawing --------------------------------------------------------------------------------

// Eight teams "Team 01".. measure 49 pixels, so the name column is 49 + 7 wide. On 800 x 600:
// cells 724 div 8 = 90 wide, the grid area 580 div 8 * 7 = 504 high from top 600 - 10 - 504 =
// 86, cells 504 div 48 * 2 = 20 high, text offset (20 - 13) div 2 = 3, left 800 - 10 - 720.
constexpr int W = 800, H = 600, Left = 70, Top = 86, Cw = 90, Ch = 20, Yo = 3;

TEST(DrawGridTest, GeometryLinesAndLabels) {
    Division div;
    BuildNewDivision(testutil::Params({.Teams = 8}), div);
    RecordingCanvas canvas;
    canvas.SetFont(TfrmGrid::PaintBoxFont);
    DrawGrid(canvas, div, W, H, false);

    // Grid lines: inner lines in pairs, then the border, black and one pixel wide.
    const std::vector<Op> lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 7u * 2 + 4);
    EXPECT_EQ(lines[0].From, QPoint(Left + Cw, Top));
    EXPECT_EQ(lines[0].To, QPoint(Left + Cw, Top + 8 * Ch));
    EXPECT_EQ(lines[1].From, QPoint(Left, Top + Ch));
    EXPECT_EQ(lines[1].To, QPoint(Left + 720, Top + Ch));
    EXPECT_EQ(lines[13].From, QPoint(Left, Top + 7 * Ch));
    const std::vector<std::pair<QPoint, QPoint>> border = {{{70, 86}, {790, 86}},
                                                           {{790, 86}, {790, 246}},
                                                           {{790, 246}, {70, 246}},
                                                           {{70, 246}, {70, 86}}};
    for (size_t i = 0; i < border.size(); ++i) {
        EXPECT_EQ(lines[14 + i].From, border[i].first);
        EXPECT_EQ(lines[14 + i].To, border[i].second);
    }
    for (const Op& line : lines) {
        EXPECT_EQ(line.Pen, QColor(Qt::black));
        EXPECT_EQ(line.PenWidth, 1);
    }

    // Row names in blue at the left margin, 8 points, level with their cells' text.
    const std::vector<Op> rows = TextsIn(canvas, Blue);
    ASSERT_EQ(rows.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rows[size_t(i)].From, QPoint(10, Top + i * Ch + Yo));
        EXPECT_EQ(rows[size_t(i)].Font, Arial(8, Blue));
    }
    EXPECT_EQ(rows[7].Text, "Team 08");

    // Column names in red, turned to run downwards, from the top margin just left of the
    // column's last quarter; the font is horizontal again afterwards.
    const std::vector<Op> cols = TextsIn(canvas, Red, 270);
    ASSERT_EQ(cols.size(), 8u);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(cols[size_t(i - 1)].From, QPoint(Left + i * Cw - Cw / 4, 10));
        EXPECT_EQ(cols[size_t(i - 1)].Font, Arial(8, Red, 270));
    }
    EXPECT_EQ(cols[0].Text, "Team 01");
    EXPECT_EQ(canvas.Font().Rotation, 0);

    // Cell texts in black at 7 points, centred: " - " for every fixture, none on the diagonal.
    const std::vector<Op> texts = TextsIn(canvas, Qt::black);
    ASSERT_EQ(texts.size(), 56u);
    for (const Op& op : texts) {
        EXPECT_EQ(op.Text, " - ");
        EXPECT_EQ(op.Font, Arial(7));
    }
    // Match 1 is team 1 at home to team 2: row 1, column 2, centred (90 - 21) div 2 = 34 in.
    EXPECT_EQ(texts[0].From, QPoint(Left + Cw + 34, Top + Yo));
    const auto cells = Cells(canvas, Left, Top, Cw, Ch);
    EXPECT_EQ(cells.size(), 56u);
    for (int t = 1; t <= 8; ++t) EXPECT_FALSE(cells.count({t, t}));
}

TEST(DrawGridTest, ScoresDatesAndDashesCentredInTheirCells) {
    Division div;
    BuildNewDivision(testutil::Params({.Teams = 8}), div);
    auto fixture = [&](int home, int away) -> TMatchRec& {
        for (int m = 1; m <= div.MatchCount(); ++m)
            if (div.Match(m).HomeTeam == home && div.Match(m).AwayTeam == away) return div.Match(m);
        throw std::logic_error("no fixture");
    };
    TMatchRec& played = fixture(3, 5);
    played.Played = 1;
    played.HomeGoals = 12;
    played.AwayGoals = 1;
    played.MatchDate = TryEncodeDay(2003, 8, 2).value();
    TMatchRec& predicted = fixture(5, 3);
    predicted.HomeGoals = 2;
    predicted.AwayGoals = 0;
    predicted.MatchDate = TryEncodeDay(2004, 3, 5).value();

    RecordingCanvas canvas;
    canvas.SetFont(TfrmGrid::PaintBoxFont);
    DrawGrid(canvas, div, W, H, false);
    const auto cells = Cells(canvas, Left, Top, Cw, Ch);
    EXPECT_EQ(cells.at({3, 5}), "12-1");
    EXPECT_EQ(cells.at({5, 3}), "5/3");
    EXPECT_EQ(cells.at({8, 7}), " - ");
    for (const Op& op : TextsIn(canvas, Qt::black)) {
        if (op.Text != "12-1") continue;
        // Four characters of 7 pixels centred in column 5: (90 - 28) div 2 = 31.
        EXPECT_EQ(op.From, QPoint(Left + 4 * Cw + 31, Top + 2 * Ch + Yo));
    }
}

TEST(DrawGridTest, FourMeetingsShowTheFirstOrTheSecondBlock) {
    Division div;
    BuildNewDivision(testutil::Params({.Teams = 8, .Meetings = 4}), div);
    // The two fixtures of team 1 at home to team 2: one in each block.
    for (int m = 1; m <= div.MatchCount(); ++m) {
        TMatchRec& match = div.Match(m);
        match.Played = 1;
        match.HomeGoals = m <= 56 ? 1 : 2;
        match.AwayGoals = 0;
    }
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second set" : "first set");
        RecordingCanvas canvas;
        canvas.SetFont(TfrmGrid::PaintBoxFont);
        DrawGrid(canvas, div, W, H, second);
        const auto cells = Cells(canvas, Left, Top, Cw, Ch);
        ASSERT_EQ(cells.size(), 56u);
        for (const auto& [cell, text] : cells) EXPECT_EQ(text, second ? "2-0" : "1-0");
    }
}

TEST(DrawGridTest, CellHeightFollowsTheCanvasHeightOnly) {
    // 24 teams, names of 49 pixels: cells (800 - 20 - 56) div 24 = 30 wide, 20 high as for
    // eight teams; the eight-team grid ends far above the bottom margin.
    for (int teams : {8, 24}) {
        SCOPED_TRACE(teams);
        Division div;
        BuildNewDivision(testutil::Params({.Teams = teams}), div);
        RecordingCanvas canvas;
        canvas.SetFont(TfrmGrid::PaintBoxFont);
        DrawGrid(canvas, div, W, H, false);
        const std::vector<Op> rows = TextsIn(canvas, Blue);
        ASSERT_EQ(rows.size(), size_t(teams));
        EXPECT_EQ(rows[1].From.y() - rows[0].From.y(), Ch);
        const int cw = teams == 8 ? Cw : 30;
        const int left = W - 10 - cw * teams;
        const std::vector<Op> lines = Lines(canvas);
        // The right border runs from the top to the bottom of the last row.
        const Op& right = lines[lines.size() - 3];
        EXPECT_EQ(right.From, QPoint(W - 10, Top));
        EXPECT_EQ(right.To, QPoint(W - 10, Top + teams * Ch));
        EXPECT_EQ(lines.back().From, QPoint(left, Top + teams * Ch));
    }
}

// The fullest grid, 24 teams, ends a margin above the canvas's bottom at every height, and its
// column names end above it.
TEST(DrawGridTest, TheGridEndsInsideTheCanvasAtEveryHeight) {
    const auto div = testutil::MakeDivision({.Teams = 24});
    for (int height = 300; height < 1300; ++height) {
        RecordingCanvas canvas;
        canvas.SetFont(TfrmGrid::PaintBoxFont);
        DrawGrid(canvas, *div, W, height, false);
        const std::vector<Op> lines = Lines(canvas);
        ASSERT_FALSE(lines.empty());
        const Op& bottom = lines[lines.size() - 2];  // the border's bottom line
        ASSERT_EQ(bottom.From.y(), bottom.To.y());
        const int top = lines.back().To.y();
        ASSERT_LE(bottom.From.y(), height - 10) << "height " << height;
        for (const Op& name : TextsIn(canvas, Red, 270))
            ASSERT_LE(name.From.y() + name.Extent.width(), top) << "height " << height;
    }
}

TEST(FitNameTest, ShortensToTheWidth) {
    struct Case {
        const char* Name;
        int MaxW;
        const char* Written;
    };
    // Every character is 7 pixels wide.
    const Case cases[] = {
        {"Wolverhampton Wanderers", 161, "Wolverhampton Wanderers"},  // fits exactly
        {"Wolverhampton Wanderers", 160, "Wolverhampton W"},          // first word + letter
        {"West Bromwich Albion", 50, "West B"},
        {"Wolverhampton Wanderers", 104, "Wolverhampton "},  // then a letter at a time
        {"Wolverhampton Wanderers", 60, "Wolverha"},
        {"Middlesbrough", 90, "Middlesbroug"},  // no space: only shortened
        {"Queens Park Rangers", 28, "Quee"},
        {"Chelsea", 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingCanvas canvas;
        FitName(canvas, 5, 9, QString::fromLatin1(c.Name), c.MaxW);
        ASSERT_EQ(canvas.Texts().size(), 1u);
        EXPECT_EQ(canvas.Texts()[0].Text, c.Written);
        EXPECT_EQ(canvas.Texts()[0].From, QPoint(5, 9));
    }
}

// ---- The window -----------------------------------------------------------------------------

class GridWindowTest : public ::testing::Test {
  protected:
    GridWindowTest() {
        App().frmProcess = &proc;
        TheSettings() = Settings();
    }
    ~GridWindowTest() override {
        App() = savedForms;
        TheSettings() = savedSettings;
    }

    // Opens a division of `teams` meeting `meetings` times in the division window, clicks
    // Matches there and runs handler on the grid window.
    void OpenGrid(int teams, int meetings, std::function<void(TfrmGrid&)> handler) {
        auto div = testutil::MakeDivision({.Teams = teams, .Meetings = meetings});
        const std::string path = dir.FilePath("grid.div");
        ASSERT_TRUE(SaveDivision(path, *div).ok());
        modals.Expect<TfrmProcess>([&](TfrmProcess& p) {
            EXPECT_EQ(p.pageLT->btnGrid->text(), "Matches");
            EXPECT_EQ(p.pageLT->btnGrid->toolTip(), "Display matches played grid");
            modals.Expect<TfrmGrid>(handler);
            QTest::mouseClick(p.pageLT->btnGrid, Qt::LeftButton);
            QTest::mouseClick(p.pageLT->btnExit1, Qt::LeftButton);
        });
        proc.ShowDivision(path);
        EXPECT_TRUE(modals.AllShown());
    }

    Forms savedForms = App();
    Settings savedSettings = TheSettings();
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedModals modals;
    TfrmProcess proc;
};

// Counts the paints of a widget.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

TEST_F(GridWindowTest, TwoMeetingsDisableTheSecondSet) {
    OpenGrid(8, 2, [](TfrmGrid& g) {
        EXPECT_EQ(g.windowTitle(), "Matches Played");
        EXPECT_TRUE(g.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(g.cbSecond->text(), "Second set of matches");
        EXPECT_FALSE(g.cbSecond->isEnabled());
        EXPECT_FALSE(g.cbSecond->isChecked());
        EXPECT_EQ(g.btnPrint->text(), "&Print");
        EXPECT_EQ(g.btnPrint->toolTip(), "Print current display");
        EXPECT_EQ(g.btnExit->toolTip(), "Close this form");
        EXPECT_EQ(g.Panel1->height(), TfrmGrid::PanelHeight);
        EXPECT_EQ(g.PaintBox1->height() + g.Panel1->height(), g.height());

        // The paint box draws in its font over its whole size.
        RecordingCanvas canvas;
        g.PaintBox1Paint(canvas);
        const std::vector<Op> lines = Lines(canvas);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[lines.size() - 3].From.x(), g.PaintBox1->width() - 10);
        const std::vector<Op> rows = TextsIn(canvas, Blue);
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(TextsIn(canvas, Qt::black).size(), 56u);
        QTest::mouseClick(g.btnExit, Qt::LeftButton);
        EXPECT_FALSE(g.isVisible());
    });
}

// With the desktop's font 1.5 times larger the panel grows to hold its buttons and the box,
// each as tall as its text needs, the box centred as designed.
TEST_F(GridWindowTest, ALargerFontMakesThePanelTaller) {
    const QFont saved = QApplication::font();
    QFont larger = saved;
    larger.setPointSizeF(saved.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    OpenGrid(8, 4, [](TfrmGrid& g) {
        EXPECT_GT(g.Panel1->height(), TfrmGrid::PanelHeight);
        for (QWidget* w : std::initializer_list<QWidget*>{g.btnPrint, g.btnExit, g.cbSecond}) {
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_GE(w->height(), w->fontMetrics().height() + 3);
            EXPECT_TRUE(g.Panel1->rect().contains(w->geometry()));
        }
        EXPECT_GE(g.btnPrint->height(), g.btnPrint->sizeHint().height());
        EXPECT_EQ(g.cbSecond->geometry().center().y(), g.Panel1->rect().center().y());
        EXPECT_EQ(g.PaintBox1->height() + g.Panel1->height(), g.height());
        QTest::mouseClick(g.btnExit, Qt::LeftButton);
    });
    QApplication::setFont(saved);
}

// Restored from maximised, the window and its frame fit the available area, the button bar
// on show above its bottom; and so again after a second maximise and restore.
TEST_F(GridWindowTest, RestoredFromMaximisedItFitsTheAvailableArea) {
    OpenGrid(8, 2, [](TfrmGrid& g) {
        const QRect area = g.screen()->availableGeometry();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(g.windowState() & Qt::WindowMaximized);
            g.showNormal();
            // The fit follows the window system's geometry of the restored window.
            EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(g.frameGeometry()); }, 5000))
                << g.frameGeometry().width() << "x" << g.frameGeometry().height();
            EXPECT_EQ(g.windowState(), Qt::WindowNoState);
            const QRect bar(g.Panel1->mapToGlobal(QPoint()), g.Panel1->size());
            EXPECT_TRUE(area.contains(bar));
            EXPECT_GE(g.width(), g.minimumWidth());
            g.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return g.isMaximized(); }, 5000));
        }
        g.reject();
    });
}

TEST_F(GridWindowTest, FourMeetingsToggleTheSetAndRepaintAtOnce) {
    OpenGrid(8, 4, [](TfrmGrid& g) {
        EXPECT_TRUE(g.cbSecond->isEnabled());
        EXPECT_FALSE(g.cbSecond->isChecked());
        // The window shows the division as loaded: mark the second block to tell them apart.
        for (int m = 57; m <= 112; ++m)
            TheDivision().Match(m).MatchDate = TryEncodeDay(2004, 5, 1).value();
        auto cellTexts = [&] {
            RecordingCanvas canvas;
            g.PaintBox1Paint(canvas);
            QStringList texts;
            for (const Op& op : TextsIn(canvas, Qt::black)) texts << op.Text;
            texts.removeDuplicates();
            return texts;
        };
        EXPECT_EQ(cellTexts(), QStringList{" - "});
        PaintCounter paints(g.PaintBox1);
        QTest::mouseClick(g.cbSecond, Qt::LeftButton);
        EXPECT_TRUE(g.cbSecond->isChecked());
        EXPECT_GE(paints.Count, 1);
        EXPECT_EQ(cellTexts(), QStringList{"1/5"});
        g.cbSecond->setFocus();
        QTest::keyClick(g.cbSecond, Qt::Key_Space);
        EXPECT_FALSE(g.cbSecond->isChecked());
        EXPECT_GE(paints.Count, 2);
        EXPECT_EQ(cellTexts(), QStringList{" - "});
        QTest::keyClick(&g, Qt::Key_Escape);
        EXPECT_FALSE(g.isVisible());
    });
}

// ---- Printing -------------------------------------------------------------------------------

// Records whether the close button was enabled when the document started.
class WatchingPrinter final : public platform::PrinterService {
  public:
    WatchingPrinter(RecordingPrinter& inner, QPushButton*& button)
        : inner_(inner), button_(button) {
        platform::InstallPrinter(this);
    }
    ~WatchingPrinter() override { platform::InstallPrinter(&inner_); }
    bool PrintDialog(QWidget* parent) override { return inner_.PrintDialog(parent); }
    std::unique_ptr<platform::PrintJob> Begin(const QString& title) override {
        CloseEnabled.push_back(button_->isEnabled());
        return inner_.Begin(title);
    }
    std::vector<bool> CloseEnabled;

  private:
    RecordingPrinter& inner_;
    QPushButton*& button_;
};

TEST_F(GridWindowTest, PrintsThePageWithMarginsAndLinesAtThePrintersResolution) {
    RecordingPrinter printer(QSize(1000, 1400), 600);
    RecordingCursor cursor;
    printer.ExpectDialog(false).ExpectDialog(true);
    OpenGrid(8, 2, [&](TfrmGrid& g) {
        QPushButton* close = g.btnExit;
        WatchingPrinter watching(printer, close);
        QTest::mouseClick(g.btnPrint, Qt::LeftButton);  // cancelled
        EXPECT_TRUE(printer.Pages().empty());
        EXPECT_EQ(cursor.BusyTimes(), 0);
        QTest::mouseClick(g.btnPrint, Qt::LeftButton);
        EXPECT_EQ(watching.CloseEnabled, std::vector<bool>{false});
        EXPECT_TRUE(close->isEnabled());
        EXPECT_EQ(cursor.BusyTimes(), 1);
        EXPECT_FALSE(cursor.Busy());
        EXPECT_EQ(printer.DocumentsEnded(), 1);
        ASSERT_EQ(printer.Pages().size(), 1u);
        const RecordingCanvas& page = *printer.Pages()[0];

        // On 1000 x 1400 at 600 dpi the margins are 20 and the lines 2 wide: cells
        // (1000 - 40 - 56) div 8 = 113 wide, the grid area 1360 div 8 * 7 = 1190 high from
        // 1400 - 20 - 1190 = 190, cells 1190 div 48 * 2 = 48 high; the grid ends at the right
        // margin.
        const std::vector<Op> rows = TextsIn(page, Blue);
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[0].From, QPoint(20, 190 + (48 - 13) / 2));
        EXPECT_EQ(rows[0].Font, Arial(8, Blue));
        const std::vector<Op> cols = TextsIn(page, Red, 270);
        ASSERT_EQ(cols.size(), 8u);
        EXPECT_EQ(cols[7].From, QPoint(980 - 113 / 4, 20));
        EXPECT_EQ(cols[7].Font, Arial(8, Red, 270));
        for (const Op& op : TextsIn(page, Qt::black)) EXPECT_EQ(op.Font, Arial(7));
        const std::vector<Op> lines = Lines(page);
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[14].From, QPoint(980 - 8 * 113, 190));
        EXPECT_EQ(lines[14].To, QPoint(980, 190));
        for (const Op& line : lines) EXPECT_EQ(line.PenWidth, 2);
        EXPECT_EQ(printer.LastTitle(), "Matches Played");
        QTest::mouseClick(close, Qt::LeftButton);
    });
}

TEST_F(GridWindowTest, APrinterFailureIsReported) {
    RecordingPrinter printer;
    RecordingCursor cursor;
    printer.ExpectDialog(true).ExpectDialog(true);
    OpenGrid(8, 2, [&](TfrmGrid& g) {
        for (bool atStart : {true, false}) {
            SCOPED_TRACE(atStart ? "at the start" : "at the end");
            if (atStart)
                printer.FailToStart();
            else
                printer.FailAtEnd();
            messages.Expect(MsgKind::Error, platform::PrintFailedMessage);
            QTest::mouseClick(g.btnPrint, Qt::LeftButton);
            EXPECT_TRUE(messages.AllAnswered());
            EXPECT_FALSE(cursor.Busy());
            EXPECT_TRUE(g.btnExit->isEnabled());
        }
        EXPECT_EQ(printer.DocumentsEnded(), 1);
        QTest::mouseClick(g.btnExit, Qt::LeftButton);
    });
}

}  // namespace
