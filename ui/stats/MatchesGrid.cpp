#include "ui/stats/MatchesGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/states/statetexts.h"
#include "core/stats/matchgrid.h"
#include "platform/paintbox.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace {

constexpr int Margin = 10;
constexpr int GridFontPoints = 7;
constexpr int NameFontPoints = 8;
constexpr int MinimumWidth = 460;
constexpr int MinimumHeight = 360;

platform::FontSpec WithPoints(platform::FontSpec font, int points) {
    font.PointSize = points;
    font.PixelHeight = 0;
    return font;
}

}  // namespace

const platform::FontSpec TfrmGrid::PaintBoxFont{
    QStringLiteral("Arial"), 0, 11, Qt::black, false, 0};

void FitName(platform::Canvas& canvas, int x, int y, const QString& name, int maxWidth) {
    QString s = name;
    if (canvas.TextWidth(s) > maxWidth) {
        const qsizetype space = s.indexOf(QLatin1Char(' '));
        if (space >= 0) s.truncate(space + 2);
    }
    while (!s.isEmpty() && canvas.TextWidth(s) > maxWidth) s.chop(1);
    canvas.TextOut(x, y, s);
}

void DrawGrid(platform::Canvas& canvas, const Division& div, int width, int height, bool second,
              platform::PrinterUnits units) {
    const int n = div.TeamCount();
    if (n < 1 || n > MaxTeams) return;
    const int mx = units(Margin);
    const int my = units(Margin);

    std::vector<QString> names(static_cast<size_t>(n) + 1);
    int widest = 0;
    for (int t = 1; t <= n; ++t) {
        names[static_cast<size_t>(t)] = QString::fromStdString(div.TeamNameUtf8(t));
        widest = std::max(widest, canvas.TextWidth(names[static_cast<size_t>(t)]));
    }
    const int naturalNameWidth = widest + canvas.TextWidth(QStringLiteral("w"));

    platform::FontSpec font = WithPoints(canvas.Font(), GridFontPoints);
    canvas.SetFont(font);
    struct Cell {
        int Home, Away;
        QString Text;
    };
    std::vector<Cell> cells;
    int widestCell = std::max(canvas.TextWidth(QStringLiteral("00-00")),
                              canvas.TextWidth(QStringLiteral("00/00")));
    const GridMatchRange range = GridMatches(div, second);
    const bool states = !div.States.NoneSet();
    const MatchCounter counter(div);
    MarksSeen marks;
    for (int m = range.First; m <= range.Last; ++m) {
        const TMatchRec& match = div.Match(m);
        if (match.HomeTeam < 1 || match.HomeTeam > n || match.AwayTeam < 1 || match.AwayTeam > n)
            continue;
        if (states) marks.Add(counter.At(m).Mark);
        cells.push_back({match.HomeTeam, match.AwayTeam,
                         QString::fromLatin1(states ? GridCellText(div, m) : GridCellText(match))});
        widestCell = std::max(widestCell, canvas.TextWidth(cells.back().Text));
    }

    // The names give way to the cells, down to a sixth of the width: a cell holds the widest
    // score or date with a margin on both sides, and the names are shortened to what is left.
    const int inner = width - 2 * mx;
    const int cellsNeed = n * (widestCell + 2 * (my / 2));
    const int nameWidth = std::min(naturalNameWidth, std::max(inner - cellsNeed, inner / 6));
    const int cw = (inner - nameWidth) / n;
    const int gw = cw * n;
    const int gh0 = (height - 2 * my) / 8 * 7;
    // The grid ends a margin above the bottom whatever the height.
    const int top = height - my - gh0;
    // Sized as for 24 teams whatever the count, and even.
    const int ch = gh0 / 48 * 2;
    const int gh = ch * n;
    const int left = width - mx - gw;
    const int yo = std::max(0, (ch - canvas.TextHeight(QStringLiteral("9"))) / 2);

    for (const Cell& cell : cells)
        canvas.TextOut(left + (cell.Away - 1) * cw + (cw - canvas.TextWidth(cell.Text)) / 2,
                       top + (cell.Home - 1) * ch + yo, cell.Text);

    font = WithPoints(font, NameFontPoints);
    canvas.SetFont(font);
    canvas.SetPen(Qt::black, units.Pen(1));
    for (int i = 1; i < n; ++i) {
        canvas.MoveTo(left + cw * i, top);
        canvas.LineTo(left + cw * i, top + gh);
        canvas.MoveTo(left, top + ch * i);
        canvas.LineTo(left + gw, top + ch * i);
    }
    canvas.MoveTo(left, top);
    canvas.LineTo(left + gw, top);
    canvas.LineTo(left + gw, top + gh);
    canvas.LineTo(left, top + gh);
    canvas.LineTo(left, top);

    font.Colour = QColor(0, 0, 255);
    canvas.SetFont(font);
    for (int i = 1; i <= n; ++i)
        FitName(canvas, mx, top + (i - 1) * ch + yo, names[static_cast<size_t>(i)], left - mx);

    // Turned so that the text runs downwards, the tops of the letters facing right: each name
    // fills a strip just left of its reference point.
    font.Colour = QColor(255, 0, 0);
    font.Rotation = 270;
    canvas.SetFont(font);
    for (int i = 1; i <= n; ++i)
        FitName(canvas, left + i * cw - cw / 4, my, names[static_cast<size_t>(i)], top - my);
    font.Rotation = 0;
    canvas.SetFont(font);

    // What the marks mean, in the corner above the names.
    if (marks.Any()) {
        platform::FontSpec legend = WithPoints(font, GridFontPoints);
        legend.Colour = Qt::black;
        canvas.SetFont(legend);
        int y = my;
        for (const std::string& line : MarksLegendLines(marks)) {
            const QString text = QString::fromStdString(line);
            canvas.TextOut(mx, y, text);
            y += canvas.TextHeight(text);
        }
        canvas.SetFont(font);
    }
}

void DrawGridPage(platform::PrintJob& job, const Division& div, bool second) {
    platform::Canvas& canvas = job.Page();
    canvas.SetFont(WithPoints(TfrmGrid::PaintBoxFont, NameFontPoints));
    const QSize page = job.PageSize();
    ::DrawGrid(canvas, div, page.width(), page.height(), second,
               platform::PrinterUnits(canvas.Resolution()));
}

TfrmGrid::TfrmGrid(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Matches Played"));
    resize(640, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* paintBox = new platform::PaintBox(this);
    paintBox->OnPaint = [this](platform::Canvas& canvas) { PaintBox1Paint(canvas); };
    PaintBox1 = paintBox;
    PaintBox1->setFont(platform::UiFont(PaintBoxFont.Face, PaintBoxFont.PixelHeight));
    layout->addWidget(PaintBox1, 1);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(Panel1);

    btnPrint = new QPushButton(tr("&Print"), Panel1);
    btnPrint->setToolTip(tr("Print current display"));
    btnPrint->setAutoDefault(false);
    btnExit = new QPushButton(tr("&Close"), Panel1);
    btnExit->setToolTip(tr("Close this form"));
    btnExit->setAutoDefault(false);
    cbSecond = new QCheckBox(tr("Second set of matches"), Panel1);
    // The buttons and the box at their designed places and sizes, each widened (and those to
    // its right moved on) where its text needs more; taller texts make the panel taller.
    const auto width = [](const QWidget* w, int designed) {
        return std::max(designed, w->sizeHint().width());
    };
    const int buttonHeight =
        std::max({28, btnPrint->sizeHint().height(), btnExit->sizeHint().height()});
    // The box's designed height holds a line of text with three pixels to spare.
    const int secondHeight = std::max(17, cbSecond->fontMetrics().height() + 3);
    const int panelHeight = std::max(PanelHeight, std::max(buttonHeight, secondHeight) + 5);
    Panel1->setFixedHeight(panelHeight);
    const int buttonTop = 3 + (panelHeight - PanelHeight) / 2;
    const int print = width(btnPrint, 89);
    btnPrint->setGeometry(24, buttonTop, print, buttonHeight);
    const int exitLeft = 24 + print + 23;
    const int exit = width(btnExit, 89);
    btnExit->setGeometry(exitLeft, buttonTop, exit, buttonHeight);
    const int secondLeft = exitLeft + exit + 31;
    const int second = width(cbSecond, 185);
    cbSecond->setGeometry(secondLeft, (panelHeight - secondHeight) / 2, second, secondHeight);
    setMinimumSize(std::max(MinimumWidth, secondLeft + second + 19), MinimumHeight);

    connect(btnPrint, &QPushButton::clicked, this, &TfrmGrid::btnPrintClick);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbSecond, &QCheckBox::toggled, this, &TfrmGrid::cbSecondClick);

    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Filling the available area also where no window manager maximises.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmGrid::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmGrid::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMaximized) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        // The window system gives the restored geometry before or after the change.
        fitPending_ = true;
        QTimer::singleShot(0, this, &TfrmGrid::FitOnScreen);
    }
}

void TfrmGrid::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!fitPending_ || windowState() != Qt::WindowNoState) return;
    fitPending_ = false;
    QTimer::singleShot(0, this, &TfrmGrid::FitOnScreen);
}

void TfrmGrid::FitOnScreen() {
    if (windowState() != Qt::WindowNoState || !screen()) return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame)) return;
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize size = client.size().boundedTo(area.marginsRemoved(margins).size());
    QRect fitted(QPoint(),
                 size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    fitted.moveCenter(area.center());
    setGeometry(QRect(fitted.topLeft() + QPoint(margins.left(), margins.top()), size));
}

void TfrmGrid::FormShow() {
    cbSecond->setEnabled(GridHasSecondSet(TheDivision()));
    const QSignalBlocker blocker(cbSecond);
    cbSecond->setChecked(false);
    PaintBox1->update();
}

void TfrmGrid::cbSecondClick() {
    PaintBox1->repaint();
}

void TfrmGrid::PaintBox1Paint(platform::Canvas& canvas) {
    canvas.SetFont(PaintBoxFont);
    DrawGrid(canvas, PaintBox1->width(), PaintBox1->height());
}

void TfrmGrid::DrawGrid(platform::Canvas& canvas, int width, int height) {
    ::DrawGrid(canvas, TheDivision(), width, height, cbSecond->isChecked());
}

void TfrmGrid::btnPrintClick() {
    if (!platform::Printer().PrintDialog(this)) return;
    btnExit->setEnabled(false);
    platform::PrintDocument(windowTitle(), [this](platform::PrintJob& job) {
        DrawGridPage(job, TheDivision(), cbSecond->isChecked());
    });
    btnExit->setEnabled(true);
}
