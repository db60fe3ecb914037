#include "ui/stats/GraphWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "core/division/division.h"
#include "core/division/text.h"
#include "core/settings/settings.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/division-window/DivisionContext.h"

namespace {

const platform::FontSpec PaintBoxFont{QStringLiteral("MS Sans Serif"), 0, 11, Qt::black, false, 0};
// The legend's texts ask for a 7-pixel cell, below the smallest size of the face, which is
// the paint box's own 11 pixels: the legend's boxes and rows are measured for that.
constexpr int LegendFontHeight = 11;

constexpr int RadioRowHeight = 15;

QColor Colour(TColor colour) {
    return platform::ToQColor(colour);
}

}  // namespace

// ---- The window -----------------------------------------------------------------------------

TfrmGraph::TfrmGraph(TDivisionContext& context, int selectedItem, QWidget* parent)
    : QDialog(parent), context_(context) {
    const Division& div = TheDivision();
    selectedTeam_ = selectedItem >= 0 && selectedItem < div.TeamCount() ? selectedItem + 1 : 0;

    setWindowTitle(tr("Points Progress"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));

    pbGraph = new platform::PaintBox(this);
    pbGraph->setMouseTracking(true);
    pbGraph->setFont(platform::UiFont(PaintBoxFont.Face, PaintBoxFont.PixelHeight));
    pbGraph->OnPaint = [this](platform::Canvas& canvas) { pbGraphPaint(canvas); };
    pbGraph->OnMouseMove = [this](int x, int y) { pbGraphMouseMove(x, y); };

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    edMatch = new QLabel(Panel1);
    edMatch->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));
    edMatch->move(144, 8);
    // The read-out's light yellow background: it is shown only over a single-team graph.
    edMatch->setAutoFillBackground(true);
    QPalette readout = edMatch->palette();
    readout.setColor(QPalette::Window, Colour(ReadoutBackground));
    readout.setColor(QPalette::WindowText, Qt::black);
    edMatch->setPalette(readout);
    edMatch->hide();

    RadioGroup1 = new TRadioGroup(
        tr("Graph Type"),
        {tr("Points Progress"), tr("Top team comparison"), tr("Bottom team comparison")}, Panel1);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };

    RadioGroup2 = new TRadioGroup(tr("Graph Style"), {tr("Bar graph"), tr("Line graph")}, Panel1);
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };

    btnExit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this),
                              tr("&Close"), Panel1);
    btnExit->setToolTip(tr("Close graph display"));
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);

    // Three items in the group's 65 pixels: rows as high as the indicator and the text.
    for (TRadioGroup* group : {RadioGroup1, RadioGroup2})
        for (int i = 0; i < group->Count(); ++i) group->Button(i)->setFixedHeight(RadioRowHeight);

    // The panel's controls at their designed places and sizes, each widened (and those to its
    // right moved on) where its texts need more; the panel's controls stay whole and the graph
    // keeps at least a small plot.
    const auto width = [](const QWidget* w, int designed) {
        return std::max({designed, w->sizeHint().width(), w->minimumSizeHint().width()});
    };
    const int group1 = width(RadioGroup1, 217);
    RadioGroup1->setGeometry(8, 24, group1, 65);
    const int group2Left = 8 + group1 + 15;
    const int group2 = width(RadioGroup2, 137);
    RadioGroup2->setGeometry(group2Left, 24, group2, 65);
    const int buttonLeft = group2Left + group2 + 31;
    const int button = width(btnExit, 89);
    btnExit->setGeometry(buttonLeft, 44, button, 33);
    setMinimumSize(buttonLeft + button + 8, PanelHeight + 150);
    resize(std::max(ClientWidth, minimumWidth()), ClientHeight);
}

void TfrmGraph::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    platform::CentreOnScreen(*this);
    FormShow();
}

void TfrmGraph::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    pbGraph->setGeometry(0, 0, w, std::max(0, h - PanelHeight));
    Panel1->setGeometry(0, h - PanelHeight, w, PanelHeight);
}

void TfrmGraph::FormShow() {
    GraphTeams = {0, selectedTeam_, 0, 0, 0};
    RadioGroup1->SetItemIndex(0);
    GraphStyle = BarStyle;
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->setEnabled(false);
    if (selectedTeam_ != 0)
        setWindowTitle(tr("Points Progress for %1")
                           .arg(QString::fromStdString(TheDivision().TeamNameUtf8(selectedTeam_))));
    else
        setWindowTitle(tr("Points Progress"));
    RadioGroup1->Button(0)->setFocus();
    pbGraph->update();
}

void TfrmGraph::RadioGroup1Click() {
    const LeagueTable& table = context_.Table();
    const int teams = TheDivision().TeamCount();
    const auto order = [&table](int position) {
        return static_cast<int>(table.TableOrder[static_cast<size_t>(position)]);
    };
    switch (RadioGroup1->ItemIndex()) {
        case 1:
        case 2: {
            RadioGroup2->setEnabled(true);
            const int first = RadioGroup1->ItemIndex() == 1 ? 1 : teams - 2;
            GraphTeams = {0, order(first), order(first + 1), order(first + 2), selectedTeam_};
            for (int w = 1; w <= 3; ++w)
                if (GraphTeams[4] == GraphTeams[static_cast<size_t>(w)]) GraphTeams[4] = 0;
            break;
        }
        default:
            GraphStyle = BarStyle;
            RadioGroup2->SetItemIndex(0);
            RadioGroup2->setEnabled(false);
            GraphTeams = {0, selectedTeam_, 0, 0, 0};
            break;
    }
    pbGraph->update();
}

void TfrmGraph::RadioGroup2Click() {
    GraphStyle = RadioGroup2->ItemIndex() == 1 ? LineStyle : BarStyle;
    pbGraph->update();
}

void TfrmGraph::pbGraphPaint(platform::Canvas& canvas) {
    const Division& div = TheDivision();
    const int W = pbGraph->width();
    const int H = pbGraph->height();

    ReadoutActive = false;
    edMatch->hide();
    canvas.SetFont(PaintBoxFont);

    const GraphScale scale = ComputeGraphScale(div, GraphTeams, GraphStyle, W, H);
    SeriesColour = GraphColours(div, GraphTeams, TheSettings().Colour4);
    const int nT = scale.Slots;
    const int x0 = scale.PlotLeft;
    const int y0 = scale.Top;
    const int bottom = scale.PlotBottom;
    const int cw = scale.ColumnWidth;
    const int PW = scale.PlotWidth;
    PlotLeft = x0;
    PlotBottom = bottom;
    ColumnWidth = cw;
    ColumnCount = scale.Gmax;

    // Axes.
    canvas.SetPen(Qt::black, 1);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x0, bottom);
    canvas.LineTo(x0 + PW, bottom);
    if (nT == 1) canvas.LineTo(x0 + PW, y0);

    // A box too small for one pixel per column or per league position shows only the axes and
    // the legend.
    if (!scale.Drawable()) {
        LegendLeft = x0;
        DrawLegend(canvas);
        return;
    }

    // Grid lines, or the position and points ticks.
    if (nT > 1) {
        for (int v = 5; v <= scale.Pmax; v += 5) {
            canvas.MoveTo(x0, bottom - scale.PointsHeight(v));
            canvas.LineTo(x0 + PW, bottom - scale.PointsHeight(v));
        }
    } else {
        for (int i = 1; i <= div.TeamCount(); ++i) {
            const int y = bottom - (div.TeamCount() - i) * scale.RowHeight;
            canvas.MoveTo(x0 - (i % 2 == 1 ? 2 : 4), y);
            canvas.LineTo(x0, y);
        }
        // Points less than a pixel apart keep only their fifth-point ticks.
        for (int v = scale.UnitHeight > 0 ? 1 : 5; v <= scale.Pmax;
             v += scale.UnitHeight > 0 ? 1 : 5) {
            const int y = bottom - scale.PointsHeight(v);
            canvas.MoveTo(x0 + PW, y);
            canvas.LineTo(x0 + PW + (v % 5 == 0 ? 4 : 2), y);
        }
    }

    // The series.
    std::vector<SeriesGame> single;
    for (int w = 1; w <= nT; ++w) {
        const int team = GraphTeams[static_cast<size_t>(w)];
        std::vector<SeriesGame> games = TeamSeries(div, team);
        const int n = static_cast<int>(games.size());
        const QColor colour = Colour(SeriesColour[static_cast<size_t>(w)]);
        canvas.MoveTo(x0, bottom);
        if (GraphStyle == LineStyle) canvas.SetPen(colour, 2);
        canvas.SetBrush(colour);
        int d = 1;
        for (int k = 1; k <= n; ++k) {
            const SeriesGame& game = games[static_cast<size_t>(k - 1)];
            const int c = game.Total;
            if (nT == 1 && k <= ReadoutCapacity) {
                Readout[static_cast<size_t>(k)].Match = static_cast<std::uint16_t>(game.Match);
                Readout[static_cast<size_t>(k)].Points = static_cast<std::uint16_t>(c);
            }
            if (GraphStyle == LineStyle) {
                canvas.LineTo(x0 + d * cw, bottom - scale.PointsHeight(c));
                ++d;
                continue;
            }
            if (!BarDrawn(scale, k, n)) continue;
            const int x = BarLeft(scale, w, d);
            // A single team's bars take the colours of the legend's results.
            if (nT == 1) {
                const int slot = ResultColourIndex[static_cast<size_t>(game.Result) + 1];
                canvas.SetBrush(Colour(SeriesColour[static_cast<size_t>(slot)]));
            }
            canvas.Rectangle(x, bottom - scale.PointsHeight(c), x + cw, bottom);
            ++d;
        }
        if (nT == 1) single = std::move(games);
    }

    // The league position after each game of a single team, the circles joined by lines.
    if (nT == 1) {
        const int team = GraphTeams[1];
        ReadoutGames = std::min(static_cast<int>(single.size()), ReadoutCapacity);
        if (!single.empty()) {
            LeagueTable table;
            const std::vector<int> positions = PositionSeries(div, team, single, table);
            // The division window's standings are left as of the last game's date.
            context_.SetTable(table);
            canvas.SetBrush(Colour(GraphYellow));
            QPoint previous;
            for (int k = 1; k <= static_cast<int>(positions.size()); ++k) {
                const int i = positions[static_cast<size_t>(k - 1)];
                if (k <= ReadoutCapacity)
                    Readout[static_cast<size_t>(k)].Position = static_cast<std::uint16_t>(i);
                const int size = scale.MarkSize;
                const int x = x0 + (k - 1) * cw + (cw - size) / 2;
                const int y = bottom - (div.TeamCount() - i) * scale.RowHeight - size / 2;
                canvas.SetPen(Colour(GraphYellow), 1);
                canvas.Ellipse(x, y, x + size, y + size);
                const QPoint centre(x + size / 2, y + size / 2);
                if (k > 1) {
                    canvas.SetPen(Qt::black, 2);
                    canvas.MoveTo(previous.x(), previous.y());
                    canvas.LineTo(centre.x(), centre.y());
                }
                previous = centre;
            }
        }
        ReadoutActive = true;
        ReadoutColumn = 0;
    }

    LegendLeft = x0;
    DrawLegend(canvas);
}

void TfrmGraph::DrawLegend(platform::Canvas& canvas) {
    const Division& div = TheDivision();
    const int i = FilledSlots(GraphTeams);
    const int left = LegendLeft + 5;

    platform::FontSpec font = PaintBoxFont;
    font.PixelHeight = LegendFontHeight;
    canvas.SetFont(font);
    // The box is widened where its texts would run past its edge (long team names).
    int width = i == 1 ? 230 : 145;
    if (i == 1) {
        int x = 12 + canvas.TextWidth(tr("League Position")) + 8;
        for (int r = 1; r <= 3; ++r)
            x += 12 +
                 canvas.TextWidth(QString::fromStdString(ResultTitle(static_cast<size_t>(r)))) + 8;
        width = std::max(width, x - 8 + 5);
    } else {
        for (int j = 1; j <= i; ++j)
            width = std::max(width, 12 +
                                        canvas.TextWidth(QString::fromStdString(
                                            div.TeamNameUtf8(GraphTeams[static_cast<size_t>(j)]))) +
                                        5);
    }
    canvas.SetBrush(pbGraph->palette().color(QPalette::Button));
    canvas.SetPen(Qt::black, 1);
    canvas.Rectangle(left, 5, left + width, 17 + 15 * i);

    if (i == 1) {
        canvas.SetPen(Colour(GraphYellow), 3);
        canvas.MoveTo(left + 3, 18);
        canvas.LineTo(left + 8, 18);
        const QString position = tr("League Position");
        canvas.TextOut(left + 12, 13, position);
        int x = left + 12 + canvas.TextWidth(position) + 8;
        for (int r = 1; r <= 3; ++r) {
            const QString name = QString::fromStdString(ResultTitle(static_cast<size_t>(r)));
            const int slot = ResultColourIndex[static_cast<size_t>(r)];
            canvas.SetPen(Colour(SeriesColour[static_cast<size_t>(slot)]), 3);
            canvas.MoveTo(x, 18);
            canvas.LineTo(x + 8, 18);
            canvas.TextOut(x + 12, 13, name);
            x += 12 + canvas.TextWidth(name) + 8;
        }
    } else {
        for (int j = 1; j <= i; ++j) {
            const int y = 18 + 15 * (j - 1);
            canvas.SetPen(Colour(SeriesColour[static_cast<size_t>(j)]), 3);
            canvas.MoveTo(left + 3, y);
            canvas.LineTo(left + 8, y);
            canvas.TextOut(
                left + 12, y - 5,
                QString::fromStdString(div.TeamNameUtf8(GraphTeams[static_cast<size_t>(j)])));
        }
    }
    canvas.SetPen(Qt::black, 1);
}

void TfrmGraph::pbGraphMouseMove(int x, int y) {
    if (ReadoutActive && ColumnWidth > 0 && x > PlotLeft && y < PlotBottom) {
        const int c = (x - PlotLeft) / ColumnWidth + 1;
        if (c >= 1 && c <= ReadoutGames) {
            if (c == ReadoutColumn) return;
            ReadoutColumn = c;
            const TReadout& entry = Readout[static_cast<size_t>(c)];
            edMatch->setText(QString::fromStdString(
                ReadoutText(TheDivision(), entry.Match, entry.Points, entry.Position)));
            edMatch->adjustSize();
            edMatch->show();
            return;
        }
    }
    edMatch->hide();
    ReadoutColumn = 0;
}

void ShowGraphWindow(TDivisionContext& context, int selectedItem) {
    TfrmGraph frmGraph(context, selectedItem, &context.Window());
    platform::RunModal(frmGraph);
}
