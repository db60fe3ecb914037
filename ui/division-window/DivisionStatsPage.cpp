#include "ui/division-window/DivisionStatsPage.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/division/division.h"
#include "core/division/text.h"
#include "core/settings/settings.h"
#include "core/stats/divstats.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/PageParts.h"
#include "ui/division-window/ScoreLineDelegate.h"

namespace {

using pageparts::SmallQFont;
// The part of a score line after the own team's name is drawn up to this many characters.
constexpr int RestLimit = 100;

// A read-only edit and its caption, placed by LayOutFigures.
struct Figure {
    QLineEdit* Edit;
    QLabel* Caption;
};

Figure MakeFigure(QGroupBox* box, const QString& caption) {
    auto* edit = new QLineEdit(box);
    edit->setFont(SmallQFont());
    edit->setReadOnly(true);
    auto* label = new QLabel(caption, box);
    label->setFont(SmallQFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(edit);
    return {edit, label};
}

// The figures in three columns, each row at its top: a caption at the column's left and its
// edit at the column's edit left, as designed, moved right where a longer caption needs it.
// The caption is centred on its edit's line, whatever this platform's font height. The right
// edge of the last column.
int LayOutFigures(const std::vector<std::pair<Figure, int>>& figures) {
    constexpr int CaptionLefts[3] = {8, 128, 280}, EditLefts[3] = {72, 224, 376};
    constexpr int EditWidth = 41, EditHeight = 20, Gap = 8, CaptionGap = 4;
    int right = 0;
    for (int column = 0; column < 3; ++column) {
        int widest = 0;
        for (size_t i = column; i < figures.size(); i += 3)
            widest = std::max(widest, figures[i].first.Caption->sizeHint().width());
        const int captionLeft = std::max(CaptionLefts[column], right + Gap);
        const int editLeft = std::max(EditLefts[column], captionLeft + widest + CaptionGap);
        for (size_t i = column; i < figures.size(); i += 3) {
            const auto& [figure, top] = figures[i];
            figure.Edit->setGeometry(editLeft, top, EditWidth, EditHeight);
            figure.Caption->setGeometry(captionLeft, top, figure.Caption->sizeHint().width(),
                                        EditHeight);
        }
        right = editLeft + EditWidth;
    }
    return right;
}

QListWidget* MakeScoreList(TDivisionStatsPage* page, QGroupBox* box) {
    auto* list = new QListWidget(box);
    list->setFont(SmallQFont());
    list->setGeometry(8, 24, 417, 73);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new TScoreLineDelegate(*page, list));
    return list;
}

QString Number(int v) {
    return QString::number(v);
}

}  // namespace

TDivisionStatsPage::TDivisionStatsPage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    GroupBox3 = pageparts::MakeGroupBox(this, tr("Highest Home Scores:"), 16, 8, 433, 105);
    HighHome = MakeScoreList(this, GroupBox3);
    GroupBox7 = pageparts::MakeGroupBox(this, tr("Highest Away Scores:"), 16, 120, 433, 105);
    HighAway = MakeScoreList(this, GroupBox7);

    GroupBox8 = pageparts::MakeGroupBox(this, tr("Goals"), 16, 232, 433, 81);
    const Figure homeTot = MakeFigure(GroupBox8, tr("Home:"));
    const Figure awayTot = MakeFigure(GroupBox8, tr("Away:"));
    const Figure totTot = MakeFigure(GroupBox8, tr("Total:"));
    const Figure aveGoals = MakeFigure(GroupBox8, tr("Ave/Game:"));
    const Figure mostGoals = MakeFigure(GroupBox8, tr("Most in a match:"));
    const Figure clnShts = MakeFigure(GroupBox8, tr("Clean Sheets:"));

    GroupBox9 = pageparts::MakeGroupBox(this, tr("Results"), 16, 320, 433, 81);
    const Figure games = MakeFigure(GroupBox9, tr("Games:"));
    const Figure hmWins = MakeFigure(GroupBox9, tr("Home Wins:"));
    const Figure awWins = MakeFigure(GroupBox9, tr("Away Wins:"));
    const Figure draws = MakeFigure(GroupBox9, tr("Draws:"));
    const Figure scDraws = MakeFigure(GroupBox9, tr("Score:"));
    const Figure nsDraws = MakeFigure(GroupBox9, tr("No Score:"));
    // Both groups share their columns.
    const int right = LayOutFigures({{homeTot, 20},
                                     {awayTot, 20},
                                     {totTot, 20},
                                     {aveGoals, 50},
                                     {mostGoals, 50},
                                     {clnShts, 50},
                                     {games, 20},
                                     {hmWins, 20},
                                     {awWins, 20},
                                     {draws, 54},
                                     {scDraws, 54},
                                     {nsDraws, 54}});
    for (QGroupBox* box : {GroupBox8, GroupBox9})
        box->resize(std::max(box->width(), right + 16), box->height());
    HomeTot = homeTot.Edit;
    AwayTot = awayTot.Edit;
    TotTot = totTot.Edit;
    edAveGoals = aveGoals.Edit;
    edMostGoals = mostGoals.Edit;
    edClnShts = clnShts.Edit;
    edtGames = games.Edit;
    edtHmWins = hmWins.Edit;
    edtAwWins = awWins.Edit;
    edtDraws = draws.Edit;
    edtScDraws = scDraws.Edit;
    edtNsDraws = nsDraws.Edit;

    ButtonPanel = pageparts::MakeButtonPanel(this);
    btnExit3 = pageparts::MakePanelButton(ButtonPanel, tr("Exit"), 324);
    connect(btnExit3, &QPushButton::clicked, &context_, &TDivisionContext::Exit);

    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageDivisionStats) DivisionStats();
    });
    context_.RegisterPage(
        TDivisionContext::PageDivisionStats, this,
        TDivisionContext::PageCaption(TDivisionContext::PageDivisionStats),
        [this] { DivisionStats(); }, [this] { Layout(); });
}

void TDivisionStatsPage::Layout() {
    const int clientHeight = context_.Window().height();
    pageparts::PlaceButtonPanel(ButtonPanel, context_.Window().size());
    btnExit3->move(pageparts::ButtonLeft, clientHeight - 70);
}

void TDivisionStatsPage::DivisionStats() {
    const Division& div = context_.Div();
    const DivisionStatsResult s = ComputeDivisionStats(div);
    HighHome->clear();
    HighAway->clear();
    for (int m : s.HighHome) HighHome->addItem(QString::fromStdString(ScoreLine(div, m)));
    for (int m : s.HighAway) HighAway->addItem(QString::fromStdString(ScoreLine(div, m)));

    HomeTot->setText(Number(s.HomeGoals));
    AwayTot->setText(Number(s.AwayGoals));
    TotTot->setText(Number(s.HomeGoals + s.AwayGoals));
    edAveGoals->setText(QString::fromStdString(
        AverageText(s.HomeGoals + s.AwayGoals, s.Games, QLocale().decimalPoint().toStdString())));
    edClnShts->setText(Number(s.CleanSheets));
    edMostGoals->setText(Number(s.MostGoals));
    edtGames->setText(Number(s.Games));
    edtHmWins->setText(Number(s.HomeWins));
    edtAwWins->setText(Number(s.AwayWins));
    edtDraws->setText(Number(s.ScoreDraws + s.NoScoreDraws));
    edtScDraws->setText(Number(s.ScoreDraws));
    edtNsDraws->setText(Number(s.NoScoreDraws));
}

void TDivisionStatsPage::HighHomeDrawItem(QListWidget* list, platform::Canvas& canvas, int index,
                                          const QRect& rect, bool selected) {
    const QListWidgetItem* item = list->item(index);
    const QString s = item ? item->text() : QString();
    const Division& div = context_.Div();
    const int own = div.Header.OwnTeam;
    const QString name = own > 0 ? QString::fromStdString(div.TeamNameUtf8(own)) : QString();
    const qsizetype p = own > 0 ? s.indexOf(name) : -1;  // 0-based; -1 none

    const QPalette& pal = list->palette();
    platform::FontSpec font = pageparts::SmallFont();
    font.Colour = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
    canvas.SetFont(font);
    canvas.SetBrush(pal.color(selected ? QPalette::Highlight : QPalette::Base));
    canvas.FillRect(rect);
    int x = rect.left() + 2;
    if (p < 0) {
        canvas.TextOut(x, rect.top(), s);
        return;
    }
    const QString before = s.left(p);
    if (!before.isEmpty()) {
        canvas.TextOut(x, rect.top(), before);
        x += canvas.TextWidth(before);
    }
    const platform::FontSpec prepared = font;
    font.Colour = platform::ToQColor(context_.ProgramSettings().Colour4);
    canvas.SetFont(font);
    canvas.TextOut(x, rect.top(), name);
    x += canvas.TextWidth(name);
    canvas.SetFont(prepared);
    const QString rest = s.mid(p + name.size(), RestLimit);
    if (!rest.isEmpty()) canvas.TextOut(x, rect.top(), rest);
}
