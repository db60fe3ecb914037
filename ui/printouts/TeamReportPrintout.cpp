#include "ui/printouts/TeamReportPrintout.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/states/statetexts.h"
#include "core/stats/teamreport.h"
#include "core/stats/teamstats.h"
#include "platform/platform.h"

namespace {

constexpr int TextLimit = 100;
constexpr int DateLimit = 20;
constexpr int HeadingPoints = 16;
constexpr int SmallestHeadingPoints = 8;

// The report's own texts.
struct TeamReportPrintout {
    Q_DECLARE_TR_FUNCTIONS(TeamReportPrintout)
};

QString Cut(const QString& text, int limit) {
    return text.left(limit);
}

// The text without the letters at its end that take it beyond maxWidth.
QString FitWidth(platform::Canvas& canvas, QString text, int maxWidth) {
    while (!text.isEmpty() && canvas.TextWidth(text) > maxWidth) text.chop(1);
    return text;
}

// The page's positions: dots of a 300-dpi printer taken to the page's resolution.
struct ReportPage {
    explicit ReportPage(const platform::PrintJob& job, platform::PrinterUnits units)
        : Width(job.PageSize().width()),
          Height(job.PageSize().height()),
          Margin(units(20)),
          TextColumn(units(40)),
          LineWidth(Width - 2 * Margin),
          Middle(LineWidth / 2 + Margin),
          RulePen(units.Pen(2)) {}
    int Width, Height;
    int Margin;      // the heading's left and top
    int TextColumn;  // the indented text
    int LineWidth;   // the heading's rule
    int Middle;      // the second text column
    int RulePen;     // the rule and the bars' outlines
};

// Writes the heading at the top of the page in its own font and restores the page's font. The
// font steps down from 16 points when the title and the date would not fit the rule's length.
// Returns the y below the rule.
int PrintHeading(platform::Canvas& canvas, const ReportPage& p, const QString& title) {
    const platform::FontSpec kept = canvas.Font();
    platform::FontSpec heading = kept;
    heading.Face = QStringLiteral("Ariel");
    heading.PixelHeight = 0;
    const QString text = Cut(title, TextLimit);
    const QString today = Cut(QString::fromStdString(DayToText(Today())), DateLimit);
    for (heading.PointSize = HeadingPoints; heading.PointSize > SmallestHeadingPoints;
         --heading.PointSize) {
        canvas.SetFont(heading);
        if (canvas.TextWidth(text) + canvas.TextWidth(QStringLiteral("M")) +
                canvas.TextWidth(today) <=
            p.LineWidth)
            break;
    }
    canvas.SetFont(heading);
    int y = p.Margin;
    canvas.TextOut(p.Margin, y, text);
    canvas.TextOut(p.Margin + p.LineWidth - canvas.TextWidth(today), y, today);
    y += canvas.TextHeight(QStringLiteral("M"));
    canvas.SetPen(Qt::black, p.RulePen);
    canvas.MoveTo(p.Margin, y);
    canvas.LineTo(p.Margin + p.LineWidth, y);
    canvas.SetFont(kept);
    return y;
}

}  // namespace

void PrintStatRow(platform::Canvas& canvas, int pageWidth, int x, int y,
                  const std::array<StatPair, 4>& pairs, int labelWidth) {
    const int sixth = (pageWidth - 2 * x) / 6;
    // Wider where a label needs it to stay clear of a three-figure value, up to the line.
    const int needed = labelWidth + canvas.TextWidth(QStringLiteral("M")) +
                       canvas.TextWidth(QStringLiteral("000")) + sixth / 4;
    const int cw = std::max(sixth, std::min(needed, (pageWidth - 2 * x) / 4));
    const int gap = sixth / 4;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0 && pairs[i].Label.isEmpty()) continue;
        canvas.TextOut(x, y, pairs[i].Label);
        const QString value = QString::number(pairs[i].Value).left(10);
        canvas.TextOut(x + cw - canvas.TextWidth(value) - gap, y, value);
        x += cw;
    }
}

void DrawTeamReport(platform::PrintJob& job, const Division& div, const TTeamStats& s,
                    const TGameList& games) {
    platform::Canvas* canvas = &job.Page();
    const ReportPage p(job, platform::PrinterUnits(canvas->Resolution()));
    const QString title = QString::fromStdString(div.TableNameUtf8()) + QStringLiteral(" - ") +
                          QString::fromStdString(div.TeamNameUtf8(s.Team));

    int y = PrintHeading(*canvas, p, title);
    const int h = canvas->TextHeight(QStringLiteral("M"));

    y += 2 * h;
    const std::array<StatPair, 4> record = {{{TeamReportPrintout::tr("Played:"), s.GameCount},
                                             {TeamReportPrintout::tr("Won:"), s.Won},
                                             {TeamReportPrintout::tr("Drawn:"), s.Drawn},
                                             {TeamReportPrintout::tr("Lost:"), s.Lost}}};
    const std::array<StatPair, 4> scoring = {
        {{TeamReportPrintout::tr("Goals:"), s.GoalsFor},
         {TeamReportPrintout::tr("Points:"), TeamTotals(div, s.Team).TotalPoints},
         {},
         {}}};
    // Both rows in the same columns.
    int labelWidth = 0;
    for (const auto* row : {&record, &scoring})
        for (const StatPair& pair : *row)
            labelWidth = std::max(labelWidth, canvas->TextWidth(pair.Label));
    PrintStatRow(*canvas, p.Width, p.TextColumn, y, record, labelWidth);
    y += h;
    PrintStatRow(*canvas, p.Width, p.TextColumn, y, scoring, labelWidth);

    auto bestScores = [&](const QString& caption, int home, int homeOpp, int away, int awayOpp) {
        y += 2 * h;
        canvas->TextOut(p.TextColumn, y, caption);
        y += 2 * h;
        // Each text ends before the next column, or the line, begins.
        const std::string homeLabel = "    " + TeamReportPrintout::tr("Home :").toStdString() + " ";
        const std::string awayLabel = TeamReportPrintout::tr("Away :").toStdString() + " ";
        const QString homeText =
            Cut(QString::fromStdString(BestScoreText(div, homeLabel, home, homeOpp)), TextLimit);
        const QString awayText =
            Cut(QString::fromStdString(BestScoreText(div, awayLabel, away, awayOpp)), TextLimit);
        const int gap = canvas->TextWidth(QStringLiteral("W"));
        canvas->TextOut(p.TextColumn, y,
                        FitWidth(*canvas, homeText, p.Middle - p.TextColumn - gap));
        canvas->TextOut(p.Middle, y,
                        FitWidth(*canvas, awayText, p.Margin + p.LineWidth - p.Middle));
    };
    bestScores(TeamReportPrintout::tr("Highest Score for:"), s.HiForHome, s.HiForHomeOpp,
               s.HiForAway, s.HiForAwayOpp);
    bestScores(TeamReportPrintout::tr("Highest Score Against:"), s.HiAgainstHome,
               s.HiAgainstHomeOpp, s.HiAgainstAway, s.HiAgainstAwayOpp);

    y += 2 * h;
    canvas->TextOut(p.TextColumn, y, TeamReportPrintout::tr("Current Form"));
    y += 2 * h;
    canvas->TextOut(p.TextColumn, y,
                    QStringLiteral("    ") + TeamReportPrintout::tr("Home:") + QLatin1Char(' ') +
                        QString::fromStdString(FormText(s.HomeForm, s.HomeFormAwarded)) +
                        QStringLiteral("  ") + TeamReportPrintout::tr("Away:") + QLatin1Char(' ') +
                        QString::fromStdString(FormText(s.AwayForm, s.AwayFormAwarded)));
    y += 2 * h;
    // What the marks of the form and of the games below mean.
    if (!div.States.NoneSet()) {
        const MatchCounter counter(div);
        MarksSeen marks;
        for (int g = 1; g <= games.Count; ++g) marks.Add(counter.At(games.Entry(g)).Mark);
        QString legend;
        if (s.HomeFormAwarded != 0 || s.AwayFormAwarded != 0)
            legend = QString::fromStdString(AwardedFormNoteText());
        if (marks.Any()) {
            if (!legend.isEmpty()) legend += QStringLiteral("; ");
            legend += QString::fromStdString(MarksLegend(marks));
        }
        if (!legend.isEmpty()) {
            canvas->TextOut(p.TextColumn, y, QStringLiteral("    ") + legend);
            y += 2 * h;
        }
    }

    // The columns of the games list, measured on sample texts. Names so wide that the bars
    // would keep less than a fifth of the line give way: the name columns narrow to leave it,
    // and the names lose letters from the end to fit them.
    int widest = 0;
    for (int t = 1; t <= div.TeamCount(); ++t)
        widest = std::max(widest, canvas->TextWidth(QString::fromStdString(div.TeamNameUtf8(t))));
    const int gapW = canvas->TextWidth(QStringLiteral("W"));
    const int xH = p.TextColumn + canvas->TextWidth(QStringLiteral("00/00/00W"));
    const int scoreW = canvas->TextWidth(QStringLiteral("00-00W"));
    const int leastBars = p.LineWidth / 5;
    const int roomForNames = p.LineWidth - leastBars - xH - scoreW;
    const int nameWidth = std::max(gapW, std::min(widest + gapW, roomForNames / 2));
    const int xS = xH + nameWidth;
    const int xA = xS + scoreW;
    const int xB = xA + nameWidth;
    const int barSpace = std::max(0, p.LineWidth - xB);
    const int leader = LeaderPoints(div);
    auto name = [&](const std::string& bytes) {
        return FitWidth(*canvas, QString::fromStdString(bytes), nameWidth - gapW);
    };

    for (const TeamReportGame& game : TeamReportGames(div, s, games)) {
        if (y + h > p.Height - p.Margin) {
            job.NewPage();
            canvas = &job.Page();
            y = PrintHeading(*canvas, p, title) + 2 * h;
        }
        canvas->TextOut(p.TextColumn, y, QString::fromStdString(game.Date));
        canvas->TextOut(xH, y, name(game.Home));
        canvas->TextOut(xS, y, QString::fromLatin1(game.Score));
        canvas->TextOut(xA, y, name(game.Away));
        if (game.Total > 0) {
            canvas->SetBrush(platform::ToQColor(ResultColour(game.Result)));
            canvas->SetPen(Qt::black, p.RulePen);
            canvas->Rectangle(xB, y, xB + ScaledLength(game.Total, barSpace, leader), y + h);
        }
        y += h;
    }
}

void PrintTeamReport(QWidget* parent, const Division& div, const TTeamStats& stats,
                     const TGameList& games) {
    if (stats.Team < 1 || stats.Team > div.TeamCount()) {
        platform::Beep();
        return;
    }
    if (!platform::Printer().PrintDialog(parent)) return;
    platform::PrintDocument(
        TeamReportPrintout::tr("Team Statistics"),
        [&](platform::PrintJob& job) { DrawTeamReport(job, div, stats, games); });
}
