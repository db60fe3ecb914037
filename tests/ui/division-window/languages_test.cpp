// The division window's pages in each language: longer captions widen a page's right-hand
// panel and the window with it, so that the page keeps its designed room beside the panel, and
// push the controls after them aside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "core/calendar/calendaredits.h"
#include "core/settings/language.h"
#include "tests/ui/support/divwindow_testutil.h"
#include "ui/common/TeamComboBox.h"
#include "ui/common/Translations.h"
#include "ui/division-window/EnterResultsPage.h"
#include "ui/division-window/FixturesPage.h"
#include "ui/division-window/PageParts.h"
#include "ui/division-window/PredictResultsPage.h"
#include "ui/division-window/ScoreSpinEdit.h"

namespace {

using testutil::DivisionWindowTest;

// The room a radio button's circle and caption take.
int RadioRoom(const QRadioButton& radio) {
    QString text = radio.text();
    text.remove(QLatin1Char('&'));
    return radio.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
           radio.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
           radio.fontMetrics().horizontalAdvance(text);
}

// The right edge of a widget as its parent places it, one past its last pixel.
int RightOf(const QWidget* widget) {
    return widget->x() + widget->width();
}

class DivisionWindowLanguages : public DivisionWindowTest {
  protected:
    ~DivisionWindowLanguages() override { InstallTranslations("en"); }
};

TEST_F(DivisionWindowLanguages, LongerCaptionsWidenThePanelAndTheWindowAndPushControlsAside) {
    // A calendar, so that the Fixtures page's first button reads "Regenerate...".
    auto div = testutil::MakeDivision({.Teams = 8, .Meetings = 2});
    TCalendarPlan plan;
    plan.Dates = {testutil::Day(2003, 8, 2), 7, {}};
    ASSERT_TRUE(MakeCalendar(*div, plan).ok());
    const std::string path = Save(*div);

    for (const ProgramLanguage& language : ProgramLanguages) {
        SCOPED_TRACE(language.Code);
        ASSERT_TRUE(InstallTranslations(language.Code));
        // Made in the language, as the program makes it after reading the settings.
        TfrmProcess window;
        App().frmProcess = &window;
        modals.Expect<TfrmProcess>([&](TfrmProcess& p) {
            p.resize(p.minimumSize());
            const int designedLeft = pageparts::DesignClient.width() - pageparts::PanelWidth;
            const std::vector<std::pair<int, QFrame*>> panels = {
                {TDivisionContext::PageLeagueTable, p.pageLT->Panel1},
                {TDivisionContext::PageEnterResults, p.pageER->Panel2},
                {TDivisionContext::PagePredictResults, p.pagePR->Panel4},
                {TDivisionContext::PageFixtures, p.pageFX->Panel7}};
            for (const auto& [page, panel] : panels) {
                p.ShowPage(page);
                QApplication::processEvents();
                ASSERT_EQ(p.CurrentPage(), page);
                EXPECT_GE(panel->x(), designedLeft) << "page " << page;
                EXPECT_EQ(RightOf(panel), p.width()) << "page " << page;
                for (const QPushButton* button : panel->findChildren<QPushButton*>()) {
                    EXPECT_LE(pageparts::CaptionRoom(*button), button->width())
                        << button->text().toStdString();
                    EXPECT_LE(RightOf(button), panel->width()) << button->text().toStdString();
                }
                for (const QGroupBox* box : panel->findChildren<QGroupBox*>())
                    EXPECT_LE(RightOf(box), panel->width()) << box->title().toStdString();
                for (const QRadioButton* radio : panel->findChildren<QRadioButton*>())
                    EXPECT_LE(RadioRoom(*radio), radio->width()) << radio->text().toStdString();
            }
            // Each caption of the result entry ends before the control it names, and the row
            // stays left of the panel.
            const TEnterResultsPage& er = *p.pageER;
            EXPECT_LE(RightOf(er.Label4), er.Date1->x());
            EXPECT_LE(RightOf(er.Date1), er.btnCal->x());
            EXPECT_LE(RightOf(er.Label2), er.HomeList->x());
            EXPECT_LE(RightOf(er.HomeList), er.Label1->x());
            EXPECT_LE(RightOf(er.Label1), er.AwayList->x());
            EXPECT_LE(RightOf(er.AwayList), er.Panel2->x());
            EXPECT_LE(RightOf(er.Label3), er.Score1->x());
            // The two buttons under the predictions hold their captions.
            for (const QPushButton* button : {p.pagePR->btnPrDate, p.pagePR->btnPrScore})
                EXPECT_LE(pageparts::CaptionRoom(*button), button->width())
                    << button->text().toStdString();
            p.close();
        });
        window.ShowDivision(path);
        EXPECT_TRUE(modals.AllShown());
        App().frmProcess = &proc;
    }
}

}  // namespace
