#include "ui/printouts/LeagueTablePrintout.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "core/export/exporttext.h"

namespace {

// The printout's own texts.
struct LeagueTablePrintout {
    Q_DECLARE_TR_FUNCTIONS(LeagueTablePrintout)
};

constexpr int TitlePoints = 20;
constexpr int SmallestTitlePoints = 8;
constexpr int LargestBodyPoints = 12;
constexpr int SmallestBodyPoints = 4;
constexpr int SmallestNamePoints = 8;

void Line(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The title font at the largest size, from 20 points down, in which the table name and the date
// fit the table's width with the width of an "M" between them.
platform::FontSpec TitleFont(platform::Canvas& canvas, platform::FontSpec font, int width,
                             const LeaguePrintout& printout) {
    font.Face = QStringLiteral("Ariel");
    font.PixelHeight = 0;
    font.Bold = false;
    font.Rotation = 0;
    for (font.PointSize = TitlePoints; font.PointSize > SmallestTitlePoints; --font.PointSize) {
        canvas.SetFont(font);
        if (canvas.TextWidth(printout.TableName) + canvas.TextWidth(QStringLiteral("M")) +
                canvas.TextWidth(printout.DateText) <=
            width)
            break;
    }
    return font;
}

// The body font: the page's face at the largest size in which a text fits its row above the
// margin and the widest figure of the numeric columns (the position, the figures and their
// titles), and at least a goal difference of "-99" and a three-digit count, fits a column
// between the margins. The names may take it down to 8 points to fit their column; a name
// wider still runs on over the columns to its right.
platform::FontSpec BodyFont(platform::Canvas& canvas, platform::FontSpec font,
                            const LeaguePrintLayout& l, const LeaguePrintout& printout) {
    QStringList figures{QStringLiteral("-99"), QStringLiteral("000")};
    QStringList names;
    for (const QStringList& row : printout.Cells)
        for (int c = 0; c < row.size(); ++c) (c == 1 ? names : figures) << row[c];
    auto widest = [&canvas](const QStringList& texts) {
        int w = 0;
        for (const QString& text : texts) w = std::max(w, canvas.TextWidth(text));
        return w;
    };
    font.PixelHeight = 0;
    font.Rotation = 0;
    for (font.PointSize = LargestBodyPoints; font.PointSize > SmallestBodyPoints;
         --font.PointSize) {
        canvas.SetFont(font);
        const bool fitsRow = l.Pad + canvas.TextHeight(QStringLiteral("M")) + l.Margin <= l.RowH;
        if (!fitsRow || widest(figures) + 2 * l.Margin > l.ColW) continue;
        if (font.PointSize <= SmallestNamePoints || widest(names) + 2 * l.Margin <= l.NameW) break;
    }
    canvas.SetFont(font);
    return font;
}

}  // namespace

LeaguePrintLayout LayOutLeaguePrint(QSize page, int teamCount, int columns, int titleHeight,
                                    bool shortTab, platform::PrinterUnits units) {
    LeaguePrintLayout l;
    const int pw = page.width();
    const int ph = page.height();
    l.TitleY = units(20);
    l.Margin = units(10);
    l.ThinPen = units.Pen(1);
    l.ThickPen = units.Pen(5);
    l.W = (pw / 10) * 8;
    l.X0 = (pw - l.W) / 2;
    l.H = (ph / 10) * 8;
    l.RowH = (l.H / 54) * 2;
    l.Pad = l.RowH / 4;
    l.TableH = l.RowH * (teamCount + 1);
    l.NameW = l.W / 3;
    l.ColW = columns > 1 ? (l.W - l.NameW) / (columns - 1) : 0;
    l.Top = l.TitleY + titleHeight + (shortTab ? 2 : 3) * l.RowH;
    return l;
}

namespace {

// text split into lines no wider than width (a word wider than that has a line of its own).
QStringList Wrapped(platform::Canvas& canvas, const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && canvas.TextWidth(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Notes from y on, one row height a line, numbered or not, wrapped lines indented under the
// text; a line that would pass the page's foot starts a new page. Returns the canvas and the
// line after the last.
std::pair<platform::Canvas*, int> DrawNotes(platform::Canvas* canvas, QSize page,
                                            const LeaguePrintLayout& l, int y,
                                            const QStringList& notes, bool numbered,
                                            const std::function<platform::Canvas&()>& nextPage) {
    const int foot = page.height() - l.RowH;
    for (int i = 0; i < notes.size(); ++i) {
        const QString number = numbered ? QString::number(i + 1) + QStringLiteral(". ") : QString();
        const int indent = canvas->TextWidth(number);
        const QStringList lines = Wrapped(*canvas, notes[i], l.W - indent);
        for (int k = 0; k < lines.size(); ++k) {
            if (y + l.RowH > foot && nextPage) {
                const platform::FontSpec font = canvas->Font();
                canvas = &nextPage();
                canvas->SetFont(font);
                y = l.TitleY;
            }
            if (k == 0 && numbered) canvas->TextOut(l.X0, y, number);
            canvas->TextOut(l.X0 + indent, y, lines[k]);
            y += l.RowH;
        }
    }
    return {canvas, y};
}

}  // namespace

void DrawLeaguePrintout(platform::Canvas& canvas, QSize page, const LeaguePrintout& printout,
                        const std::function<platform::Canvas&()>& nextPage) {
    if (printout.Cells.empty()) return;
    const int teams = static_cast<int>(printout.Cells.size()) - 1;
    const int columns = static_cast<int>(printout.Cells.front().size());
    if (columns < 3) return;
    const platform::PrinterUnits units(canvas.Resolution());

    // The title line, in the title font.
    const platform::FontSpec pageFont = canvas.Font();
    const int tableWidth = (page.width() / 10) * 8;
    canvas.SetFont(TitleFont(canvas, pageFont, tableWidth, printout));
    const int titleHeight = canvas.TextHeight(QStringLiteral("M"));
    const LeaguePrintLayout l =
        LayOutLeaguePrint(page, teams, columns, titleHeight, printout.ShortTab, units);
    canvas.TextOut(l.X0, l.TitleY, printout.TableName);
    canvas.TextOut(l.X0 + l.W - canvas.TextWidth(printout.DateText), l.TitleY, printout.DateText);
    BodyFont(canvas, pageFont, l, printout);

    // The frame, then the row lines: the top edge of the first relegation place is thick.
    canvas.SetPen(Qt::black, l.ThinPen);
    canvas.SetBrush(Qt::white);
    canvas.Rectangle(l.X0, l.Top, l.X0 + l.W, l.Top + l.TableH);
    const int thickRow = printout.Relegated > 0 ? teams - printout.Relegated + 1 : -1;
    for (int i = 1; i <= teams; ++i) {
        canvas.SetPen(Qt::black, i == thickRow ? l.ThickPen : l.ThinPen);
        Line(canvas, l.X0, l.Top + l.RowH * i, l.X0 + l.W, l.Top + l.RowH * i);
    }
    canvas.SetPen(Qt::black, l.ThinPen);

    // The column lines.
    const int bottom = l.Top + l.TableH;
    Line(canvas, l.X0 + l.ColW, l.Top, l.X0 + l.ColW, bottom);
    Line(canvas, l.X0 + l.ColW + l.NameW, l.Top, l.X0 + l.ColW + l.NameW, bottom);
    for (int j = 1; j <= columns - 3; ++j) {
        const int x = l.X0 + l.NameW + (j + 1) * l.ColW;
        Line(canvas, x, l.Top, x, bottom);
    }

    // The long form's heading box over the home and away columns.
    if (!printout.ShortTab) {
        const int b = l.X0 + l.NameW + 2 * l.ColW;
        const int up = l.Top - l.RowH;
        canvas.MoveTo(b, l.Top);
        canvas.LineTo(b, up);
        canvas.LineTo(b + 10 * l.ColW, up);
        canvas.LineTo(b + 10 * l.ColW, l.Top);
        Line(canvas, b + 5 * l.ColW, l.Top, b + 5 * l.ColW, up);
        const QString home = LeagueTablePrintout::tr("Home");
        const QString away = LeagueTablePrintout::tr("Away");
        const int y = l.Top - 3 * l.Pad;
        canvas.TextOut(b + (5 * l.ColW - canvas.TextWidth(home)) / 2, y, home);
        canvas.TextOut(l.X0 + l.NameW + 7 * l.ColW + (5 * l.ColW - canvas.TextWidth(away)) / 2, y,
                       away);
    }

    // The cells, unclipped: the position right-aligned, the name left-aligned, the figures
    // right-aligned, each a margin from its column's edge.
    for (int r = 0; r <= teams; ++r) {
        const QStringList& row = printout.Cells[static_cast<size_t>(r)];
        const int y = l.Top + l.RowH * r + l.Pad;
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const QString& text = row[c];
            int x = 0;
            if (c == 0)
                x = l.X0 + l.ColW - canvas.TextWidth(text) - l.Margin;
            else if (c == 1)
                x = l.X0 + l.ColW + l.Margin;
            else
                x = l.X0 + l.NameW + c * l.ColW - canvas.TextWidth(text) - l.Margin;
            canvas.TextOut(x, y, text);
        }
    }

    if (printout.Predicted)
        canvas.TextOut(l.X0, bottom + l.RowH,
                       LeagueTablePrintout::tr("Note: Table includes predicted results"));
    if (printout.Adjusted)
        canvas.TextOut(l.X0, bottom + l.RowH * (printout.Predicted ? 2 : 1),
                       QString::fromStdString(PointsAdjustedNoteText()));
    const int notesAbove = (printout.Predicted ? 1 : 0) + (printout.Adjusted ? 1 : 0);
    const auto [after, y] = DrawNotes(&canvas, page, l, bottom + l.RowH * (notesAbove + 1),
                                      printout.StateNotes, false, nextPage);
    DrawNotes(after, page, l, y, printout.TieNotes, true, nextPage);
}
