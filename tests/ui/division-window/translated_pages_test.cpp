// The Table Maintenance tabs and the statistics pages in every language the program speaks: each
// control inside its group and clear of the others at the window's smallest size, every tab of
// the notebook on show, and the questions asked in the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/language.h"
#include "core/states/withdrawals.h"
#include "tests/support/builders.h"
#include "tests/ui/support/divwindow_testutil.h"
#include "ui/common/Translations.h"
#include "ui/division-window/AdjustmentsTab.h"
#include "ui/division-window/DivisionStatsPage.h"
#include "ui/division-window/HistoryTab.h"
#include "ui/division-window/MaintenancePage.h"
#include "ui/division-window/SortOrderTab.h"
#include "ui/division-window/TabbedNotebook.h"
#include "ui/division-window/TeamStatsPage.h"

using platform::MsgKind;
using platform::MsgResult;

namespace {

// The room a widget's text takes from its left edge: a label's text (it is left aligned) or
// the whole widget.
QRect Taken(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (!label || label->wordWrap() || label->text().isEmpty()) return w.geometry();
    QString text = label->text();
    if (label->buddy()) text.remove(QLatin1Char('&'));
    const int width = QFontMetrics(label->font()).horizontalAdvance(text);
    return QRect(w.pos(), QSize(std::min(width, w.width()), w.height()));
}

// The controls laid out on the page or tab and its groups and panels (not the parts inside a
// list, a spin box or a combo box).
bool Laid(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    const char* kind = parent->metaObject()->className();
    return !w.isWindow() &&
           (qobject_cast<const QGroupBox*>(parent) || std::string(kind) == "QWidget" ||
            std::string(kind) == "QFrame" || parent->inherits("TSortOrderTab") ||
            parent->inherits("TAdjustmentsTab") || parent->inherits("THistoryTab") ||
            parent->inherits("TTeamStatsPage") || parent->inherits("TDivisionStatsPage"));
}

// A line drawn along an edge of a panel.
bool IsLine(const QWidget& w) {
    const auto* f = qobject_cast<const QFrame*>(&w);
    return f && (f->frameShape() == QFrame::VLine || f->frameShape() == QFrame::HLine);
}

// Two controls overlap when they share more than the line of one pixel where the design lets
// neighbours touch.
bool Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

// What is wrong on a page: the key names the controls by their place among the page's
// children, the same in every language; the text says what shows.
using Faults = std::map<std::string, std::string>;

// Each control of page outside its parent, or whose text runs into another control.
Faults Crowded(const QWidget& page, const std::string& name) {
    Faults faults;
    const auto describe = [](const QWidget& w) {
        QString text;
        if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) text = b->text();
        if (const auto* l = qobject_cast<const QLabel*>(&w)) text = l->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(&w)) text = g->title();
        return std::string(w.metaObject()->className()) + " '" + text.toStdString() + "'";
    };
    const QList<QWidget*> all = page.findChildren<QWidget*>();
    const auto shown = [&](const QWidget& w) {
        const auto* label = qobject_cast<const QLabel*>(&w);
        return w.isVisibleTo(&page) && Laid(w) && !IsLine(w) && !(label && label->text().isEmpty());
    };
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QWidget& w = *all[i];
        if (!shown(w)) continue;
        const std::string at = name + " #" + std::to_string(i);
        if (!w.parentWidget()->rect().contains(w.geometry()))
            faults[at + " leaves"] = name + ": " + describe(w) + " leaves its " +
                                     w.parentWidget()->metaObject()->className();
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const QWidget& other = *all[j];
            if (other.parentWidget() == w.parentWidget() && shown(other) &&
                Overlap(Taken(w), Taken(other)))
                faults[at + " overlaps #" + std::to_string(j)] =
                    name + ": " + describe(w) + " overlaps " + describe(other);
        }
    }
    return faults;
}

class TranslatedPagesTest : public testutil::DivisionWindowTest {
  protected:
    ~TranslatedPagesTest() override { InstallTranslations("en"); }

    // Eight teams with results, an adjustment and a withdrawal, so that every control shows
    // something.
    std::string Season() {
        auto div = testutil::MakeDivision({.Teams = 8, .OwnTeam = 2, .Promoted = 2});
        testutil::Record(*div, 1, 2, 2, 1, testutil::Day(2003, 8, 2));
        testutil::Record(*div, 3, 4, 0, 0, testutil::Day(2003, 8, 2));
        testutil::Record(*div, 2, 5, 11, 0, testutil::Day(2003, 8, 9));
        div->Adjustments.push_back(testutil::Adjustment(3, -12, 0, "late fixture"));
        return Save(*div);
    }
};

// What the English design allows (the Sort Order tab's last check box reaching past the tab's
// foot at the window's smallest height) a language may keep; anything more is its own.
TEST_F(TranslatedPagesTest, NoLanguageCutsOrCrowdsAControlTheDesignKeepsClear) {
    const std::string path = Season();
    Faults english;
    for (const ProgramLanguage& language : ProgramLanguages) {
        SCOPED_TRACE(language.Code);
        ASSERT_TRUE(InstallTranslations(language.Code));
        // The window and its pages made in the language.
        TfrmProcess window;
        App().frmProcess = &window;
        Faults faults;
        modals.Expect<TfrmProcess>([&](TfrmProcess& p) {
            p.resize(p.minimumSize());
            const auto check = [&](const QWidget& page, const std::string& name) {
                QApplication::processEvents();
                faults.merge(Crowded(page, name));
            };
            ClickTab(p, TDivisionContext::PageTeamStats);
            check(*p.pageTS, "TTeamStatsPage");
            ClickTab(p, TDivisionContext::PageDivisionStats);
            check(*p.pageDS, "TDivisionStatsPage");
            ClickTab(p, TDivisionContext::PageMaintenance);
            TTabbedNotebook& notebook = *p.pageTM->TabbedNotebook1;
            // Every tab on show at once.
            EXPECT_LE(notebook.Tabs->sizeHint().width(), notebook.width());
            for (int tab = 0; tab < notebook.Count(); ++tab) {
                notebook.SetCurrentIndex(tab);
                check(*notebook.CurrentPage(), "TMaintenancePage tab " + std::to_string(tab));
            }
            notebook.SetCurrentIndex(0);
            p.close();
        });
        window.ShowDivision(path);
        ASSERT_TRUE(modals.AllShown());
        App().frmProcess = &proc;
        if (std::string_view(language.Code) == "en") {
            english = faults;
            continue;
        }
        std::vector<std::string> added;
        for (const auto& [key, text] : faults)
            if (!english.contains(key)) added.push_back(text);
        EXPECT_EQ(added, std::vector<std::string>{});
    }
    // No more than that one in English.
    EXPECT_LE(english.size(), 1u);
}

// The questions and warnings are made in the window's language, the team named in them.
TEST_F(TranslatedPagesTest, QuestionsAreAskedInTheLanguage) {
    auto div = testutil::MakeDivision({.Teams = 8});
    WithdrawalRequest request;
    request.Kind = WithdrawalKind::RecordStands;
    ASSERT_TRUE(Withdraw(*div, 4, request).ok());
    div->Adjustments.push_back(testutil::Adjustment(3, -2, 0, "late"));
    const std::string path = Save(*div);
    ASSERT_TRUE(InstallTranslations("de"));
    messages.Expect(MsgKind::Confirmation, "Den Rückzug von Team 04 aufheben?", MsgResult::No)
        .ExpectPrefix(MsgKind::Confirmation, "Korrektur für Team 03 entfernen: ", MsgResult::No)
        .Expect(MsgKind::Warning,
                "Geben Sie die abzuziehenden (unter 0) oder gutzuschreibenden Punkte (über 0) ein");
    Open(path, [&](TfrmProcess& p) {
        ClickTab(p, TDivisionContext::PageMaintenance);
        TMaintenancePage& tm = *p.pageTM;
        tm.TabbedNotebook1->SetCurrentIndex(TMaintenancePage::TabTeams);
        tm.lbTeams->setCurrentRow(3);
        Click(tm.btnUndoWithdraw);
        tm.TabbedNotebook1->SetCurrentIndex(TMaintenancePage::TabAdjustments);
        TAdjustmentsTab& adjustments = *tm.pageAdjustments;
        adjustments.lvAdjustments->selectRow(0);
        Click(adjustments.btnAdjRemove);
        // No points: refused with the reason.
        adjustments.spAdjPoints->setValue(0);
        Click(adjustments.btnAdjAdd);
        EXPECT_EQ(adjustments.lblAdjDate->text(), QStringLiteral("Keins"));
        EXPECT_EQ(TheDivision().Adjustments.size(), 1u);
        EXPECT_FALSE(TheDivision().TableChanged);
        p.close();
    });
    EXPECT_TRUE(messages.AllAnswered());
}

}  // namespace
