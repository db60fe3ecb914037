// Every printout on real paper: printed to PDF at 300, 600 and 1200 dpi on A4 and Letter, each
// text measured with the PDF printer's own fonts, for the contents that stretch the layouts, in
// every language the program speaks.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/division/text.h"
#include "core/engine/standings.h"
#include "core/results/resultentry.h"
#include "core/settings/language.h"
#include "core/stats/teamreport.h"
#include "core/stats/teamstats.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "ui/common/Translations.h"
#include "ui/printouts/LeagueTablePrintout.h"
#include "ui/printouts/TeamReportPrintout.h"
#include "ui/stats/MatchesGrid.h"

using platform::PdfPaper;
using platform::testing::FixedDateFormat;
using platform::testing::FixedToday;
using platform::testing::RecordingCanvas;
using platform::testing::RecordingPrinter;
using Op = RecordingCanvas::Op;
using OpKind = RecordingCanvas::OpKind;

namespace {

enum class Names {
    Short,   // "Team 01"
    Wide30,  // 30 characters, nearly all "W": the widest a name can be
    Real30,  // 30 characters of ordinary club names
};

struct SeasonSpec {
    int Teams = 20;
    int Meetings = 2;
    Names TeamNames = Names::Short;
    int Unplayed = 0;  // the last fixtures not involving the last team, left unplayed
};

std::string TeamName(Names names, int t) {
    const std::string number = (t < 10 ? "0" : "") + std::to_string(t);
    if (names == Names::Short) return "Team " + number;
    if (names == Names::Wide30) return std::string(27, 'W') + " " + number;
    static const char* const places[] = {"Wolverhampton", "Peterborough",  "Middlesbrough",
                                         "Huddersfield",  "Kidderminster", "Scarborough"};
    std::string name = std::string(places[(t - 1) % 6]) + " Wanderers Reserve " + number;
    name = name.substr(0, 27);
    while (name.size() < 27) name += ' ';
    return name + " " + number;
}

// Whole seasons: every fixture of a generated division played but the last few, the lower team
// number always winning (team 1 by 3-0, the others by 2-1), and the last team losing every
// game by the goals that take its goal difference to -99.
std::unique_ptr<Division> Season(const SeasonSpec& shape) {
    std::vector<std::string> names;
    for (int t = 1; t <= shape.Teams; ++t) names.push_back(TeamName(shape.TeamNames, t));
    auto div = testutil::MakeDivision({.Names = names,
                                       .TableName = shape.TeamNames == Names::Short
                                                        ? "Test League"
                                                        : "Northern Counties Premier Div.",
                                       .Meetings = shape.Meetings,
                                       .Promoted = 2,
                                       .Relegated = 3});

    const int last = shape.Teams;
    std::vector<int> played;
    int skipped = 0;
    for (int m = div->MatchCount(); m >= 1; --m) {
        const TMatchRec& match = div->Match(m);
        if (skipped < shape.Unplayed && match.HomeTeam != last && match.AwayTeam != last) {
            ++skipped;
            continue;
        }
        played.insert(played.begin(), m);
    }
    int lastGames = 0;
    for (int m : played)
        if (div->Match(m).HomeTeam == last || div->Match(m).AwayTeam == last) ++lastGames;
    int twoGoalDefeats = 99 - lastGames;

    const double start = testutil::Day(2003, 8, 2);
    for (int m : played) {
        TMatchRec& match = div->Match(m);
        const bool homeWins = match.HomeTeam < match.AwayTeam;
        const bool leader = match.HomeTeam == 1 || match.AwayTeam == 1;
        int winner = leader ? 3 : 2, loser = leader ? 0 : 1;
        if (match.HomeTeam == last || match.AwayTeam == last) {
            winner = twoGoalDefeats-- > 0 ? 2 : 1;
            loser = 0;
        }
        match.Played = 1;
        match.HomeGoals = static_cast<std::uint8_t>(homeWins ? winner : loser);
        match.AwayGoals = static_cast<std::uint8_t>(homeWins ? loser : winner);
        match.MatchDate = start + m;
        CountResult(*div, match.HomeTeam, match.AwayTeam, match.HomeGoals, match.AwayGoals, +1);
    }
    return div;
}

struct Content {
    const char* What;
    SeasonSpec Shape;
};
const Content Contents[] = {
    {"goal difference -99", {20, 2, Names::Short, 0}},
    {"three-digit points and possible points, the leader on 276", {24, 4, Names::Short, 30}},
    {"30-character names", {20, 2, Names::Real30, 10}},
    {"24 teams meeting four times with 30-character names", {24, 4, Names::Wide30, 30}},
};
const int Resolutions[] = {300, 600, 1200};
const QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::Letter};

// A text's box: for a text turned to run downwards, the strip left of its reference point.
QRect Box(const Op& op) {
    if (op.Font.Rotation == 270)
        return QRect(op.From.x() - op.Extent.height(), op.From.y(), op.Extent.height(),
                     op.Extent.width());
    return QRect(op.From, op.Extent);
}

bool Vertical(const Op& line) {
    return line.From.x() == line.To.x();
}

// The lines of the page, the sides of its rectangles among them.
std::vector<Op> Lines(const RecordingCanvas& page) {
    std::vector<Op> lines;
    for (const Op& op : page.Ops()) {
        if (op.Kind == OpKind::Line) lines.push_back(op);
        if (op.Kind != OpKind::Rectangle) continue;
        const QRect r = op.Rect;
        const QPoint corners[] = {r.topLeft(), QPoint(r.right() + 1, r.top()),
                                  QPoint(r.right() + 1, r.bottom() + 1),
                                  QPoint(r.left(), r.bottom() + 1)};
        for (int i = 0; i < 4; ++i) {
            Op side = op;
            side.Kind = OpKind::Line;
            side.From = corners[i];
            side.To = corners[(i + 1) % 4];
            lines.push_back(side);
        }
    }
    return lines;
}

// Every line, with its width, and every text within the printable area.
void ExpectOnThePage(const RecordingCanvas& page, QSize size) {
    const QRect paper(QPoint(0, 0), size);
    for (const Op& line : Lines(page)) {
        const int half = line.PenWidth / 2;
        const QRect extent =
            QRect(line.From, line.To).normalized().adjusted(-half, -half, half, half);
        EXPECT_TRUE(paper.contains(extent))
            << "line " << line.From.x() << "," << line.From.y() << " - " << line.To.x() << ","
            << line.To.y() << " width " << line.PenWidth;
    }
    for (const Op& text : page.Texts())
        EXPECT_TRUE(paper.contains(Box(text))) << "\"" << text.Text.toStdString() << "\"";
}

// No line passes through the text's box or within margin of it.
void ExpectClearOfLines(const Op& text, const std::vector<Op>& lines, int margin) {
    const QRect box = Box(text).adjusted(-margin, -margin, margin, margin);
    for (const Op& line : lines) {
        const QRect extent = QRect(line.From, line.To).normalized();
        const bool crosses = Vertical(line)
                                 ? extent.left() > box.left() && extent.left() < box.right() &&
                                       extent.top() < box.bottom() && extent.bottom() > box.top()
                                 : extent.top() > box.top() && extent.top() < box.bottom() &&
                                       extent.left() < box.right() && extent.right() > box.left();
        EXPECT_FALSE(crosses) << "\"" << text.Text.toStdString() << "\" at " << text.From.x() << ","
                              << text.From.y() << " size " << text.Extent.width() << "x"
                              << text.Extent.height() << " meets the line at " << line.From.x()
                              << "," << line.From.y() << " - " << line.To.x() << "," << line.To.y();
    }
}

class PrintoutSizesTest : public ::testing::Test {
  protected:
    ~PrintoutSizesTest() override { InstallTranslations("en"); }

    // Runs check for every language, paper, resolution and content on a PDF printer of that
    // paper.
    template <class Check>
    void ForEveryPage(Check check) {
        for (const ProgramLanguage& language : ProgramLanguages) {
            ASSERT_TRUE(InstallTranslations(language.Code));
            for (const Content& content : Contents) {
                const std::unique_ptr<Division> div = Season(content.Shape);
                for (QPageSize::PageSizeId paper : Papers)
                    for (int dpi : Resolutions) {
                        SCOPED_TRACE(testing::Message()
                                     << language.Code << ": " << content.What << ", "
                                     << QPageSize::name(paper).toStdString() << " at " << dpi
                                     << " dpi");
                        RecordingPrinter printer(dir.filePath("out.pdf"), PdfPaper{dpi, paper});
                        check(content, *div, printer, platform::PrinterUnits(dpi));
                    }
            }
        }
    }

    FixedToday today{2004, 5, 8};
    FixedDateFormat format{ShortDateFormat{"m/d/yy", '/'}};
    QTemporaryDir dir;
};

TEST_F(PrintoutSizesTest, LeagueTableFiguresInsideTheirCellsInEveryColumnSet) {
    ForEveryPage([](const Content& content, const Division& div, RecordingPrinter& printer,
                    platform::PrinterUnits units) {
        LeagueTable table;
        FillTable(div, TryEncodeDay(2010, 1, 1).value(), 0, 0, table);
        std::set<QString> names;
        for (int t = 1; t <= div.TeamCount(); ++t)
            names.insert(QString::fromStdString(div.TeamNameUtf8(t)));
        for (bool shortTab : {false, true})
            for (bool showPoss : {false, true}) {
                SCOPED_TRACE(testing::Message() << (shortTab ? "short" : "long") << " form"
                                                << (showPoss ? " with possible points" : ""));
                LeaguePrintout printout;
                printout.TableName = QString::fromStdString(div.TableNameUtf8());
                printout.DateText = QStringLiteral("12/31/04");
                for (const std::vector<std::string>& row :
                     TableRows(div, table, shortTab, showPoss, true)) {
                    QStringList& cells = printout.Cells.emplace_back();
                    for (size_t c = 0; c < row.size(); ++c) cells << QString::fromStdString(row[c]);
                }
                printout.Relegated = div.Header.Relegated;
                printout.ShortTab = shortTab;
                printout.Predicted = true;
                const size_t first = printer.Pages().size();
                auto job = platform::Printer().Begin(QStringLiteral("table"));
                ASSERT_TRUE(job);
                DrawLeaguePrintout(job->Page(), job->PageSize(), printout);
                ASSERT_TRUE(job->End());
                ASSERT_EQ(printer.Pages().size(), first + 1);
                const RecordingCanvas& page = *printer.Pages().back();
                ExpectOnThePage(page, printer.PageSize());

                // One weight for every line but the one above the relegation places, five
                // times as wide: both the dots of a 300-dpi printer at this resolution.
                const std::vector<Op> lines = Lines(page);
                int thick = 0;
                for (const Op& line : lines) {
                    if (line.PenWidth == units.Dpi() / 300 * 5) {
                        ++thick;
                        continue;
                    }
                    EXPECT_EQ(line.PenWidth, units.Dpi() / 300);
                }
                EXPECT_EQ(thick, 1);

                // The figures and titles lie inside their cells, the margin (10 dots) clear of
                // every line; the team names may run on over the columns to their right, and
                // the notes stand under the table's frame.
                int figures = 0;
                const QRect title = Box(page.Texts().front());
                int frameBottom = 0;
                for (const Op& op : page.Ops())
                    if (op.Kind == OpKind::Rectangle)
                        frameBottom = std::max(frameBottom, op.Rect.bottom());
                for (const Op& text : page.Texts()) {
                    if (names.count(text.Text) || text.From.y() <= title.bottom() ||
                        text.From.y() > frameBottom)
                        continue;
                    ExpectClearOfLines(text, lines, units(10));
                    ++figures;
                }
                const int columns = static_cast<int>(printout.Cells.front().size());
                EXPECT_EQ(figures,
                          columns * (div.TeamCount() + 1) - div.TeamCount() + (shortTab ? 0 : 2));
                // A name fits its column, unless it would take the font below 8 points: then
                // it runs on over the columns to its right. Ordinary names of 30 characters fit.
                const int bodyPoints = page.Texts().back().Font.PointSize;
                const bool namesFit = content.Shape.TeamNames != Names::Wide30;
                EXPECT_TRUE(namesFit || bodyPoints == 8);
                for (const Op& text : page.Texts())
                    if (names.count(text.Text) && namesFit)
                        ExpectClearOfLines(text, lines, units(10));
                // Title and date apart.
                EXPECT_LT(title.right(), Box(page.Texts()[1]).left());
                // Readable: the body font is not shrunk to nothing.
                EXPECT_GE(page.Texts().back().Font.PointSize, 7);
            }
    });
}

TEST_F(PrintoutSizesTest, TeamReportColumnsApartAndBarsOnTheLeadersScale) {
    ForEveryPage([](const Content&, const Division& div, RecordingPrinter& printer,
                    platform::PrinterUnits units) {
        // The leader: its last bar is the full length.
        const TeamStatsResult r = ComputeTeamStats(div, 1);
        auto job = platform::Printer().Begin(QStringLiteral("report"));
        ASSERT_TRUE(job);
        DrawTeamReport(*job, div, r.Stats, r.GameList);
        ASSERT_TRUE(job->End());
        const QSize size = printer.PageSize();
        std::vector<Op> bars;
        std::vector<std::vector<Op>> gameLines;  // date, home, score, away
        for (const auto& page : printer.Pages()) {
            ExpectOnThePage(*page, size);
            const std::vector<Op> texts = page->Texts();
            // No two texts overlap: the heading's title and date, the best scores at home and
            // away, the columns of a game.
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(Box(texts[i]).intersects(Box(texts[j])))
                        << texts[i].Text.toStdString() << " | " << texts[j].Text.toStdString();
            for (const Op& op : page->Ops())
                if (op.Kind == OpKind::Rectangle) bars.push_back(op);
            for (const Op& text : texts) {
                if (text.From.x() == units(40) && text.Text.count(QLatin1Char('/')) == 2)
                    gameLines.emplace_back();
                if (!gameLines.empty() && gameLines.back().size() < 4)
                    gameLines.back().push_back(text);
            }
        }
        const std::vector<TeamReportGame> games = TeamReportGames(div, r.Stats, r.GameList);
        ASSERT_EQ(gameLines.size(), games.size());
        ASSERT_EQ(bars.size(), games.size());  // every game of the leader is a win
        const int leader = LeaderPoints(div);
        ASSERT_EQ(games.back().Total, leader);
        const int full = bars.back().Rect.width();
        EXPECT_EQ(bars.back().Rect.x() + full, size.width() - 2 * units(20));
        EXPECT_GE(full, (size.width() - 2 * units(20)) / 5);
        for (size_t g = 0; g < games.size(); ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(bars[g].Rect.width(), games[g].Total * full / leader);
            const std::vector<Op>& line = gameLines[g];
            ASSERT_EQ(line.size(), 4u);
            for (size_t i = 0; i + 1 < line.size(); ++i)
                EXPECT_LT(Box(line[i]).right(), line[i + 1].From.x()) << line[i].Text.toStdString();
            EXPECT_LT(Box(line[3]).right(), bars[g].Rect.x());
        }
    });
}

TEST_F(PrintoutSizesTest, MatchesGridCellsHoldTheirTextsAndTheGridEndsOnThePage) {
    ForEveryPage([](const Content&, const Division& div, RecordingPrinter& printer,
                    platform::PrinterUnits units) {
        auto job = platform::Printer().Begin(QStringLiteral("grid"));
        ASSERT_TRUE(job);
        DrawGridPage(*job, div, false);
        ASSERT_TRUE(job->End());
        ASSERT_EQ(printer.Pages().size(), 1u);
        const RecordingCanvas& page = *printer.Pages().front();
        const QSize size = printer.PageSize();
        ExpectOnThePage(page, size);

        const std::vector<Op> lines = Lines(page);
        int left = size.width(), right = 0, top = size.height(), bottom = 0;
        for (const Op& line : lines) {
            EXPECT_EQ(line.PenWidth, units.Dpi() / 300);
            left = std::min({left, line.From.x(), line.To.x()});
            right = std::max({right, line.From.x(), line.To.x()});
            top = std::min({top, line.From.y(), line.To.y()});
            bottom = std::max({bottom, line.From.y(), line.To.y()});
        }
        EXPECT_EQ(right, size.width() - units(10));
        EXPECT_LE(bottom, size.height() - units(10));

        const int n = div.TeamCount();
        const int cw = (right - left) / n;
        int cells = 0;
        for (const Op& text : page.Texts()) {
            const QRect box = Box(text);
            if (text.Font.Colour == QColor(Qt::black)) {
                // A score, date or dash: inside its cell, 5 dots clear of the grid lines.
                ExpectClearOfLines(text, lines, units(5));
                EXPECT_TRUE(box.left() > left && box.right() < right && box.top() > top &&
                            box.bottom() < bottom);
                ++cells;
            } else if (text.Font.Rotation == 270) {
                // A column's name: in its column, above the grid.
                const int column = (text.From.x() - left) / cw;
                EXPECT_GE(box.left(), left + column * cw) << text.Text.toStdString();
                EXPECT_LE(box.bottom(), top);
            } else {
                // A row's name: left of the grid.
                EXPECT_LT(box.right(), left) << text.Text.toStdString();
            }
        }
        EXPECT_EQ(cells, n * (n - 1));
    });
}

}  // namespace
