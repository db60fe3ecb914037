#include "ui/division-window/MatchdayList.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/division/division.h"
#include "ui/division-window/PageParts.h"

TMatchdayList::TMatchdayList(QWidget* parent) : QScrollArea(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
}

void TMatchdayList::Clear() {
    Rows.clear();
    delete takeWidget();
    inner_ = nullptr;
}

void TMatchdayList::Fill(const Division& div, const std::vector<int>& matches) {
    Clear();
    inner_ = new QWidget;
    auto* grid = new QGridLayout(inner_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Two digits at most; what a field holds is read as the result entry reads a score.
    const auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), inner_);
    QWidget* previous = nullptr;
    for (int m : matches) {
        Row row;
        row.Match = m;
        const TMatchRec& rec = div.Match(m);
        row.Teams = new QLabel(pageparts::TeamsText(div, rec.HomeTeam, rec.AwayTeam), inner_);
        row.Home = new QLineEdit(inner_);
        row.Away = new QLineEdit(inner_);
        const int r = static_cast<int>(Rows.size());
        grid->addWidget(row.Teams, r, 0);
        grid->addWidget(row.Home, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("-"), inner_), r, 2);
        grid->addWidget(row.Away, r, 3);
        for (QLineEdit* field : {row.Home, row.Away}) {
            field->setValidator(digits);
            field->setFixedWidth(34);
            field->setAlignment(Qt::AlignRight);
            field->setAccessibleName(row.Teams->text() +
                                     (field == row.Home ? tr(", home goals") : tr(", away goals")));
            field->installEventFilter(this);
            connect(field, &QLineEdit::textEdited, this, [this] {
                if (OnEdited) OnEdited();
            });
            if (previous) setTabOrder(previous, field);
            previous = field;
        }
        Rows.push_back(row);
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(static_cast<int>(Rows.size()), 1);
    setWidget(inner_);
}

bool TMatchdayList::AnyTyped() const {
    for (const Row& row : Rows)
        if (!row.Home->text().isEmpty() || !row.Away->text().isEmpty()) return true;
    return false;
}

bool TMatchdayList::Scores(std::vector<MatchdayScore>& scores) const {
    scores.clear();
    for (const Row& row : Rows) {
        const bool home = !row.Home->text().isEmpty();
        const bool away = !row.Away->text().isEmpty();
        if (home != away) {
            (home ? row.Away : row.Home)->setFocus();
            return false;
        }
        if (home)
            scores.push_back({row.Match, ReadScore(row.Home->text().toStdString()),
                              ReadScore(row.Away->text().toStdString())});
    }
    return true;
}

bool TMatchdayList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* field = qobject_cast<QWidget*>(watched)) ensureWidgetVisible(field);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter goes on to the next field, as Tab does; after the last, the matchday is done.
            if (!Rows.empty() && watched == Rows.back().Away) {
                if (OnLastEnter) OnLastEnter();
            } else {
                focusNextChild();
            }
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
