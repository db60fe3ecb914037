#include "ui/printouts/HistoryPrintout.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/division/dates.h"
#include "core/export/historytext.h"
#include "platform/canvas.h"
#include "platform/platform.h"

namespace {

// The printout's own texts.
struct ChangeHistoryPrintout {
    Q_DECLARE_TR_FUNCTIONS(ChangeHistoryPrintout)
};

// What, Old and New share what When and Where leave of the line, in hundredths.
constexpr std::array<int, 3> TextShares = {46, 27, 27};

// The text, or as much of it as fits width followed by "...".
QString Fitted(platform::Canvas& canvas, const QString& text, int width) {
    if (canvas.TextWidth(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    QString cut = text;
    while (!cut.isEmpty() && canvas.TextWidth(cut + dots) > width) cut.chop(1);
    return cut + dots;
}

struct HistoryPage {
    HistoryPage(const platform::PrintJob& job, platform::PrinterUnits units)
        : Width(job.PageSize().width()),
          Height(job.PageSize().height()),
          Margin(units(150)),
          Gap(units(20)),
          LineWidth(Width - 2 * Margin),
          RulePen(units.Pen(2)) {}
    int Width, Height;
    int Margin;  // all round the page
    int Gap;     // between a text and the next column
    int LineWidth;
    int RulePen;
};

const platform::FontSpec TextFont{QStringLiteral("Arial"), 10, 0, Qt::black, false, 0};

// The heading and the column titles at the top of a page; the y of the first row.
int StartPage(platform::Canvas& canvas, const HistoryPage& p, const QString& title,
              const std::array<int, 6>& columnX) {
    platform::FontSpec heading = TextFont;
    heading.PointSize = 14;
    heading.Bold = true;
    canvas.SetFont(heading);
    int y = p.Margin;
    const QString today = QString::fromStdString(DayToText(Today()));
    canvas.TextRect(
        QRect(p.Margin, y, p.LineWidth - canvas.TextWidth(today) - p.Gap, canvas.TextHeight(title)),
        p.Margin, y, title);
    canvas.TextOut(p.Margin + p.LineWidth - canvas.TextWidth(today), y, today);
    y += canvas.TextHeight(QStringLiteral("M"));
    canvas.SetPen(Qt::black, p.RulePen);
    canvas.MoveTo(p.Margin, y);
    canvas.LineTo(p.Margin + p.LineWidth, y);

    platform::FontSpec titles = TextFont;
    titles.Bold = true;
    canvas.SetFont(titles);
    const int h = canvas.TextHeight(QStringLiteral("M"));
    y += h;
    for (size_t c = 0; c < HistoryColumns.size(); ++c)
        canvas.TextOut(columnX[c], y, QString::fromStdString(HistoryColumnTitle(c)));
    y += h;
    canvas.MoveTo(p.Margin, y);
    canvas.LineTo(p.Margin + p.LineWidth, y);
    canvas.SetFont(TextFont);
    return y + h / 2;
}

}  // namespace

void DrawHistoryPrintout(platform::PrintJob& job, const HistoryPrintout& printout) {
    platform::Canvas* canvas = &job.Page();
    const HistoryPage p(job, platform::PrinterUnits(canvas->Resolution()));
    // When and Where as wide as their longest texts, the others sharing the rest.
    canvas->SetFont(TextFont);
    int where = canvas->TextWidth(QStringLiteral("command line"));
    for (const std::array<QString, 5>& row : printout.Rows)
        where = std::max(where, canvas->TextWidth(row[1]));
    std::array<int, 6> columnX{};
    columnX[0] = p.Margin;
    columnX[1] = columnX[0] + canvas->TextWidth(QStringLiteral("0000-00-00 00:00:00")) + p.Gap;
    columnX[2] = columnX[1] + where + p.Gap;
    const int rest = p.Margin + p.LineWidth - columnX[2];
    for (size_t c = 0; c < TextShares.size(); ++c)
        columnX[c + 3] = columnX[c + 2] + rest * TextShares[c] / 100;
    columnX[5] = p.Margin + p.LineWidth;
    const QString title =
        printout.TableName + QStringLiteral(" - ") + ChangeHistoryPrintout::tr("Change History");

    int y = StartPage(*canvas, p, title, columnX);
    const int h = canvas->TextHeight(QStringLiteral("M"));
    if (printout.Rows.empty())
        canvas->TextOut(p.Margin, y, ChangeHistoryPrintout::tr("No changes recorded"));
    for (const std::array<QString, 5>& row : printout.Rows) {
        if (y + h > p.Height - p.Margin) {
            job.NewPage();
            canvas = &job.Page();
            y = StartPage(*canvas, p, title, columnX);
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const int width = columnX[c + 1] - columnX[c] - p.Gap;
            canvas->TextRect(QRect(columnX[c], y, width, h), columnX[c], y,
                             Fitted(*canvas, row[c], width));
        }
        y += h;
    }
}

void PrintHistory(QWidget* parent, const HistoryPrintout& printout) {
    if (!platform::Printer().PrintDialog(parent)) return;
    platform::PrintDocument(ChangeHistoryPrintout::tr("Change History"),
                            [&](platform::PrintJob& job) { DrawHistoryPrintout(job, printout); });
}
