// Alt+letter reaches one control at a time: no two controls that can be on show together in a
// window share an underlined letter, in every language the program speaks, where also no text
// is cut and none left in English. The walk finds every window and page by itself, so a window
// or page added later is checked without being named here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/calendaredits.h"
#include "core/division/division.h"
#include "core/settings/language.h"
#include "core/settings/settings.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "tests/ui/support/windowwalk.h"
#include "ui/common/StartupWindows.h"
#include "ui/common/Translations.h"
#include "ui/dialogs/CalendarDialogs.h"
#include "ui/dialogs/ImportPreview.h"
#include "ui/dialogs/StateDialogs.h"
#include "ui/main/MainWindow.h"
#include "ui/main/NewDivisionWizard.h"

namespace {

using testutil::Day;

// The letter after the first single '&' of a caption ("&&" is an ampersand), or none.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toCaseFolded();
    }
    return QChar();
}

struct Mnemonic {
    QChar Key;
    QString Caption;
};
using Shown = std::vector<Mnemonic>;

// The captions of the widget itself that carry a mnemonic: a button's, a label's that names a
// buddy, a group box's, each tab of a tab bar.
Shown OwnMnemonics(const QWidget& widget) {
    QStringList captions;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        captions << button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        captions << label->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        captions << box->title();
    else if (const auto* bar = qobject_cast<const QTabBar*>(&widget))
        for (int i = 0; i < bar->count(); ++i) captions << bar->tabText(i);
    Shown own;
    for (const QString& caption : captions)
        if (const QChar key = MnemonicOf(caption); !key.isNull()) own.push_back({key, caption});
    return own;
}

// Every combination of what can be on show together in the widget: one page of each stack of
// pages at a time, everything else at once (hidden controls too, since they may be shown).
std::vector<Shown> Alternatives(const QWidget& widget) {
    std::vector<Shown> result{OwnMnemonics(widget)};
    const auto* stack = qobject_cast<const QStackedWidget*>(&widget);
    const auto join = [](const std::vector<Shown>& as, const std::vector<Shown>& bs) {
        std::vector<Shown> joined;
        for (const Shown& a : as)
            for (const Shown& b : bs) {
                Shown both = a;
                both.insert(both.end(), b.begin(), b.end());
                joined.push_back(std::move(both));
            }
        return joined;
    };
    std::vector<Shown> pages;
    for (const QObject* object : widget.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow()) continue;
        std::vector<Shown> of = Alternatives(*child);
        if (stack && stack->indexOf(const_cast<QWidget*>(child)) >= 0)
            pages.insert(pages.end(), of.begin(), of.end());
        else
            result = join(result, of);
    }
    return pages.empty() ? result : join(result, pages);
}

// "Window: 'T&eam:', '&Edit' on E" for each key two controls of one combination share.
std::vector<std::string> Clashes(const QWidget& window) {
    std::vector<std::string> clashes;
    for (const Shown& shown : Alternatives(window)) {
        std::map<QChar, QStringList> byKey;
        for (const Mnemonic& m : shown) byKey[m.Key] << m.Caption;
        for (const auto& [key, captions] : byKey) {
            if (captions.size() < 2) continue;
            const std::string clash = std::string(window.metaObject()->className()) + ": '" +
                                      captions.join("', '").toStdString() + "' on " +
                                      QString(key).toUpper().toStdString();
            if (std::find(clashes.begin(), clashes.end(), clash) == clashes.end())
                clashes.push_back(clash);
        }
    }
    return clashes;
}

TEST(MnemonicClashes, FoundBetweenControlsShownTogetherAndNotAcrossPages) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QPushButton(QStringLiteral("&Edit"));
    layout->addWidget(edit);
    auto* pages = new QStackedWidget;
    layout->addWidget(pages);
    for (const char* caption : {"E&xit", "&Next"}) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(new QPushButton(QString::fromLatin1(caption)));
        // The same letters on each page: alternatives, never shown together.
        pageLayout->addWidget(new QPushButton(QStringLiteral("&Pick")));
        pages->addWidget(page);
    }
    // Neither "&&" nor a label without a buddy is a mnemonic.
    layout->addWidget(new QPushButton(QStringLiteral("Save && E&xit")));
    layout->addWidget(new QLabel(QStringLiteral("&Nothing")));
    EXPECT_EQ(Clashes(window), std::vector<std::string>{"QWidget: 'E&xit', 'Save && E&xit' on X"});

    auto* label = new QLabel(QStringLiteral("T&eam:"));
    label->setBuddy(edit);
    layout->addWidget(label);
    auto* tabs = new QTabBar;
    tabs->addTab(QStringLiteral("&Table"));
    tabs->addTab(QStringLiteral("Tea&ms"));
    layout->addWidget(tabs);
    const std::vector<std::string> clashes = Clashes(window);
    EXPECT_NE(std::find(clashes.begin(), clashes.end(), "QWidget: '&Edit', 'T&eam:' on E"),
              clashes.end());
    EXPECT_EQ(clashes.size(), 2u);
}

// A season file for the import windows, which an open dialog is answered with.
const char SeasonCsv[] =
    "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n"
    "E0,13/08/16,Arsenal,Burnley,2,1,H\r\n"
    "E0,13/08/16,Chelsea,Everton,0,0,D\r\n"
    "E0,13/08/16,Fulham,Hull City,1,3,A\r\n"
    "E0,13/08/16,Leeds,Millwall,2,2,D\r\n";

// The windows and steps that pressing buttons does not reach, each visited as shown: the
// wizard's steps (each opens once the one before is filled in), the import into a division
// (the walk meets the import of a new one first) and the states' dialogs (opened from menus).
void VisitByHand(const testutil::WindowWalk::Visitor& visit, const Division& div,
                 const std::string& season) {
    {
        TfrmNew wizard;
        wizard.show();
        wizard.btnNext->click();
        wizard.TableName->setText(QStringLiteral("Team 0 League"));
        visit(wizard);
        wizard.btnNext->click();
        for (int t = 1; t < 8; ++t) {
            wizard.Edit1->setText(QStringLiteral("Team 0%1").arg(t));
            wizard.btnAdd->click();
        }
        visit(wizard);
        wizard.Edit1->setText(QStringLiteral("Team 08"));
        wizard.btnAdd->click();
        visit(wizard);
        wizard.btnNext->click();
        EXPECT_EQ(wizard.Notebook1->currentIndex(), 3);
        visit(wizard);
    }
    {
        TfrmImport into(season, SeasonCsv, div,
                        [](const SeasonRecord&, const IntoChoices&, ImportSummary&) {
                            return Outcome::Success();
                        });
        into.show();
        visit(into);
    }
    {
        TfrmAward award;
        award.Show(QStringLiteral("Team 01"), QStringLiteral("Team 02"), nullptr);
        award.show();
        visit(award);
        TfrmStateReason reason;
        reason.lblMatch->setText(QStringLiteral("Team 01 v Team 02"));
        reason.show();
        visit(reason);
        TfrmWithdraw withdraw;
        withdraw.lblTeam->setText(QStringLiteral("Team 03"));
        withdraw.show();
        visit(withdraw);
    }
}

// Walks every window and page from the start-up windows over a division that gives each
// something to show, visiting each window as it is shown; the classes walked.
std::vector<std::string> WalkEveryWindow(const testutil::WindowWalk::Visitor& visit) {
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Settings savedSettings = TheSettings();
    platform::testing::TempAppDir dir;
    platform::testing::FixedToday today(2004, 3, 1);
    platform::testing::FixedDateFormat format(ShortDateFormat{"m/d/yy", '/'});

    // Teams meeting four times with results, predictions, an adjustment and an own team, so
    // that every window has something to show.
    auto div = testutil::MakeDivision({.Teams = 8, .Meetings = 4, .OwnTeam = 2, .Promoted = 1});
    testutil::Record(*div, 1, 2, 2, 1, Day(2003, 8, 2));
    testutil::Record(*div, 3, 4, 0, 0, Day(2003, 8, 2));
    testutil::SetPrediction(*div, 5, 6, 1, 0, Day(2004, 4, 3));
    div->Adjustments.push_back(testutil::Adjustment(3, -2, 0, "late fixture"));
    TCalendarPlan plan;
    plan.Seed = 5;
    plan.Dates = {Day(2003, 8, 2), 7, {}};
    EXPECT_TRUE(MakeCalendar(*div, plan).ok());
    EXPECT_TRUE(SaveDivision(dir.FilePath("test.div"), *div).ok());
    const std::string season = dir.FilePath("season.csv");
    testutil::WriteString(season, SeasonCsv);

    std::vector<std::string> walked;
    {
        TStartupWindows windows;
        testutil::WindowWalk walk(visit, QString::fromStdString(season));
        windows.Main().show();
        walk.Walk(windows.Main());
        windows.Main().hide();
        walked = walk.Walked();
        VisitByHand(visit, *div, season);
    }
    // Moving a match opens only once a match is chosen, which pressing the buttons does not do.
    {
        TfrmMoveMatch move;
        move.show();
        visit(move);
        walked.push_back("TfrmMoveMatch");
    }
    TheSettings() = savedSettings;
    QLocale::setDefault(savedLocale);
    return walked;
}

// The pages of each stack switched by a tab set beside it ("TfrmProcess: TFixturesPage, page 7
// of stack 1"), all of them and those on show when the walk visited their window: the walk
// shows each page and tab in turn, so that what is on them is measured.
struct TabbedPages {
    std::set<std::string> All, Shown;

    void Note(const QWidget& window) {
        int ordinal = 0;
        for (const QStackedWidget* stack : window.findChildren<const QStackedWidget*>()) {
            if (stack->window() != &window) continue;
            ++ordinal;
            const QWidget* holder = stack->parentWidget();
            if (!holder || !holder->findChild<const QTabBar*>({}, Qt::FindDirectChildrenOnly))
                continue;
            for (int i = 0; i < stack->count(); ++i) {
                const std::string page = std::string(window.metaObject()->className()) + ": " +
                                         stack->widget(i)->metaObject()->className() + ", page " +
                                         std::to_string(i + 1) + " of stack " +
                                         std::to_string(ordinal);
                All.insert(page);
                if (stack->isVisibleTo(&window) && stack->currentIndex() == i) Shown.insert(page);
            }
        }
    }
    std::vector<std::string> NeverShown() const {
        std::vector<std::string> never;
        std::set_difference(All.begin(), All.end(), Shown.begin(), Shown.end(),
                            std::back_inserter(never));
        return never;
    }
};

TEST(MnemonicWalk, NoWindowOrPageHasTwoControlsOnOneLetter) {
    std::vector<std::string> clashes;
    TabbedPages pages;
    const std::vector<std::string> walked = WalkEveryWindow([&](QWidget& window) {
        for (const std::string& clash : Clashes(window)) clashes.push_back(clash);
        pages.Note(window);
    });
    EXPECT_TRUE(pages.All.contains("TfrmProcess: TFixturesPage, page 7 of stack 1"));
    EXPECT_EQ(pages.NeverShown(), std::vector<std::string>{});
    // The walk reaches at least the windows there are today; later ones it finds itself.
    for (const char* known :
         {"TfrmMain", "TfrmNew", "TfrmProcess", "TfrmCal", "TfrmChScore", "TfrmPredict",
          "TfrmExport", "TfrmGraph", "TfrmGrid", "TfrmSetup", "TAboutBox", "TfrmImport",
          "TfrmCalendarOptions", "TfrmRedate", "TfrmDecidedOrder"})
        EXPECT_NE(std::find(walked.begin(), walked.end(), known), walked.end())
            << "the walk did not reach " << known;
    EXPECT_EQ(clashes, std::vector<std::string>{});
}

// The windows, pages and tabs whose texts are translated; the others still show English. A
// window named here covers its pages and tabs too; a page or tab named covers what is on it.
const std::set<std::string> Translated = {
    "TfrmMain",          "TfrmSetup",           "TAboutBox",          "TfrmCal",
    "TfrmChScore",       "TfrmPredict",         "TfrmDecidedOrder",   "TfrmGraph",
    "TfrmGrid",          "TMaintenancePage",    "TSortOrderTab",      "TAdjustmentsTab",
    "THistoryTab",       "TTeamStatsPage",      "TDivisionStatsPage", "TLeagueTablePage",
    "TEnterResultsPage", "TPredictResultsPage", "TFixturesPage",      "TfrmProcess",
    "TfrmNew",           "TfrmExport",          "TfrmImport",         "TfrmCalendarOptions",
    "TfrmRedate",        "TfrmMoveMatch",       "TfrmAward",          "TfrmStateReason",
    "TfrmWithdraw"};

// Whether the widget is translated: it, or a page, tab or window it is on, is named above.
bool IsTranslated(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (Translated.contains(w->metaObject()->className())) return true;
        if (w->isWindow()) break;
    }
    return false;
}

// The texts of a window's controls shown or able to be shown (captions, titles, tooltips, tab
// captions), of them all or of the translated ones.
std::vector<QString> Texts(const QWidget& window, bool onlyTranslated) {
    std::vector<QString> texts;
    if (!onlyTranslated || IsTranslated(window)) texts.push_back(window.windowTitle());
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (w->window() != &window || (onlyTranslated && !IsTranslated(*w))) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts.push_back(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            texts.push_back(label->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            texts.push_back(box->title());
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) texts.push_back(bar->tabText(i));
        texts.push_back(w->toolTip());
    }
    std::erase_if(texts, [](const QString& t) { return t.trimmed().isEmpty(); });
    return texts;
}

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// "TfrmMain: '&Einstellungen' needs 97, has 89" for each translated control on show whose
// one-line text does not fit the room its control gives it.
std::vector<std::string> CutTexts(const QWidget& window) {
    std::vector<std::string> cut;
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || !IsTranslated(*w)) continue;
        const QFontMetrics fm(w->font());
        const QStyle* style = w->style();
        QString text;
        int need = 0, have = 0;
        if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            text = push->text();
            need = fm.horizontalAdvance(WithoutMnemonic(text)) +
                   (push->icon().isNull() ? 0 : push->iconSize().width() + 4) +
                   2 * style->pixelMetric(QStyle::PM_ButtonMargin) / 2;
            have = push->width();
        } else if (const auto* check = qobject_cast<const QAbstractButton*>(w);
                   check &&
                   (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
            text = check->text();
            need = style->pixelMetric(QStyle::PM_IndicatorWidth) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                   fm.horizontalAdvance(WithoutMnemonic(text));
            have = check->width();
        } else if (const auto* label = qobject_cast<const QLabel*>(w);
                   label && !label->wordWrap() && label->pixmap().isNull() &&
                   !label->text().contains(QLatin1Char('<'))) {
            text = label->text();
            need = fm.horizontalAdvance(label->buddy() ? WithoutMnemonic(text) : text);
            have = label->contentsRect().width() - 2 * label->margin();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            // The title where the style puts it.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            text = box->title();
            need = label.x() + label.width();
            have = box->width();
        }
        if (text.isEmpty() || text.contains(QLatin1Char('\n')) || need <= have) continue;
        cut.push_back(std::string(window.metaObject()->className()) + ": '" + text.toStdString() +
                      "' needs " + std::to_string(need) + ", has " + std::to_string(have));
    }
    return cut;
}

// Texts that are the same in English and in a language.
const std::set<QString> SameInEnglish = {QStringLiteral("Football Tablewick"),
                                         QStringLiteral("Tablewick"),
                                         QStringLiteral("Version 1.4"),
                                         QStringLiteral("&OK"),
                                         QStringLiteral("OK"),
                                         QStringLiteral("Options"),
                                         QStringLiteral("Setup"),
                                         QStringLiteral("English"),
                                         QStringLiteral("Deutsch"),
                                         QStringLiteral("Italiano"),
                                         QStringLiteral("Total:")};

// What the windows show of the walked division, the season file and the dates, the same in every
// language: the team and table names, the file's encoding, the months and years the date picker
// shows in the program's language, and texts without a letter (numbers, dates, a score's dash).
bool IsData(const QString& text) {
    if (text.contains(QStringLiteral("Team 0")) || text.contains(QStringLiteral("Test League")) ||
        text == QStringLiteral("ASCII"))
        return true;
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return true;
    for (int month = 1; month <= 12; ++month)
        if (text.startsWith(LanguageLocale().standaloneMonthName(month))) return true;
    return false;
}

// In each language, at the default font and at one 1.5 times larger: no text cut, no mnemonic
// clash, and no English text left in a translated window.
TEST(LanguageWalk, EveryWindowInEveryLanguageFitsItsTextsAndKeys) {
    const QFont savedFont = QApplication::font();
    std::map<std::string, std::set<QString>> english;
    WalkEveryWindow([&](QWidget& window) {
        for (const QString& text : Texts(window, false))
            english[window.metaObject()->className()].insert(text);
    });
    for (const ProgramLanguage& language : ProgramLanguages) {
        ASSERT_TRUE(InstallTranslations(language.Code));
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(language.Code) + (scale > 1 ? " at 1.5 times the font" : ""));
            QFont font = savedFont;
            font.setPointSizeF(savedFont.pointSizeF() * scale);
            QApplication::setFont(font);
            std::vector<std::string> faults;
            WalkEveryWindow([&](QWidget& window) {
                const std::string name = window.metaObject()->className();
                for (const std::string& clash : Clashes(window)) faults.push_back(clash);
                for (const std::string& cut : CutTexts(window)) faults.push_back(cut);
                if (std::string_view(language.Code) == "en") return;
                for (const QString& text : Texts(window, true))
                    if (english[name].contains(text) && !SameInEnglish.contains(text) &&
                        !IsData(text))
                        faults.push_back(name + ": '" + text.toStdString() + "' is English");
            });
            std::sort(faults.begin(), faults.end());
            faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
            EXPECT_EQ(faults, std::vector<std::string>{});
        }
    }
    InstallTranslations("en");
    QApplication::setFont(savedFont);
}

}  // namespace
