// The new division wizard, driven through its pages by keys and clicks, and the file it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/settings/language.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "tests/ui/support/tabchain.h"
#include "ui/common/NameEdit.h"
#include "ui/common/Translations.h"
#include "ui/dialogs/CalendarDialogs.h"
#include "ui/main/NewDivisionWizard.h"

namespace {

using platform::MsgKind;
using platform::testing::ScriptedMessages;
using platform::testing::ScriptedSaveDialog;
using platform::testing::TempAppDir;

// Without a position the click lands on the widget's centre, which suits buttons; for rows of a
// list and wide radio buttons the tests pass a point of their own.
void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Types text character by character, also characters that have no key of their own.
void Type(QWidget* widget, const QString& text) {
    // The loop header has no increment because the step varies: i moves on by 1 or 2 code units
    // inside the body. "Łó" takes two rounds of 1, while a character stored as a surrogate pair
    // takes one round of 2.
    for (qsizetype i = 0; i < text.size();) {
        // One key a character: both halves of a character outside the basic plane at once.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString c = text.mid(i, length);
        i += length;
        // The edit takes its character from the event's text, so the key code can stay unknown.
        // sendEvent delivers at once and straight to the given widget, so the text has changed on
        // return and the widget need not hold the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(widget, &release);
    }
}

// Ctrl+A selects the old content so that the first typed character replaces it. Typing "4" into a
// spin box showing 2 gives 4, where plain typing would join the digits.
void SelectAllAndType(QWidget* widget, const QString& text) {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    Type(widget, text);
}

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// The scroll comes first because visualItemRect is in viewport coordinates: for a row out of view
// it would give a point outside the viewport, and the click would miss.
QPoint CentreOf(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

// The event goes to the viewport, the child widget that receives a list's mouse events and in
// whose coordinates CentreOf answers.
void ClickLine(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(list, row));
}

// Press, release, double click, release: the events of a real double click.
void DoubleClickLine(QListWidget* list, int row) {
    // The point is worked out once, before the first event, since a double click on TeamList
    // removes the line and the row may no longer exist afterwards.
    const QPoint at = CentreOf(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Types a name into Edit1 and presses Enter.
void AddByEnter(TfrmNew& w, const QString& name) {
    Type(w.Edit1, name);
    QTest::keyClick(w.Edit1, Qt::Key_Return);
}

// Hidden files are included so that a stray one would also be noticed. QDir sorts by name, which
// lets callers compare with a fixed list.
QStringList FilesIn(const TempAppDir& dir) {
    return QDir(dir.QPath()).entryList(QDir::Files | QDir::Hidden);
}

// From the introduction to page 3 with the given table name and team names (the number of
// teams already set to their count).
void WalkToLastPage(TfrmNew& w, const QString& table, const QStringList& teams) {
    // The wizard must be shown and on the introduction. The count of teams is left as it stands,
    // so the list must match it exactly: 8 names for a fresh wizard, or Next refuses to leave page
    // 2.
    Click(w.btnNext);
    Type(w.TableName, table);
    Click(w.btnNext);
    for (const QString& team : teams) AddByEnter(w, team);
    Click(w.btnNext);
    // A failed ASSERT returns from this helper alone; the calling test would carry on from the
    // wrong page.
    ASSERT_EQ(w.Notebook1->currentIndex(), 3);
}

// Reads a saved file whole and picks values out by byte offset, so the tests check the layout on
// disk without going through the program's own loader.
class FileBytes {
  public:
    // A file that can't be opened leaves the bytes empty and size() at 0. Tests that assert the
    // size first stop there, before an offset runs past the end.
    explicit FileBytes(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes_ = file.readAll();
    }
    int size() const { return static_cast<int>(bytes_.size()); }
    // The cast matters where char is signed: the byte 0xFC would otherwise come out as -4 and not
    // 252.
    int u8(int at) const { return static_cast<std::uint8_t>(bytes_.at(at)); }
    // Low byte first: the bytes 0x2C 0x01 give 0x2C + 256 = 300.
    int u16(int at) const { return u8(at) | (u8(at + 1) << 8); }
    // A length-prefixed string of the given capacity: its characters, and whether the bytes after
    // them are all 0.
    QByteArray str(int at) const { return bytes_.mid(at + 1, u8(at)); }
    // Checks the bytes from up to, but not including, from + count. A count of 0 gives true, as
    // for a name that fills its field.
    bool zeros(int from, int count) const {
        for (int i = from; i < from + count; ++i)
            if (u8(i) != 0) return false;
        return true;
    }

  private:
    QByteArray bytes_;
};

// The header takes 64 bytes and the team records follow at 34 bytes apiece, so team t starts at 64
// + 34 * (t - 1): team 1 at 64, team 2 at 98. The matches start right after the last team.
constexpr int TeamsAt = 64;

// One long run in which later steps build on the state left by earlier ones, so inserting or
// moving a step changes the counts and rows expected after it. Answers for messages and save
// dialogs are queued before the click that calls for them.
TEST(NewDivisionWizard, WholeCreationWritesTheDivisionFile) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    w.show();

    EXPECT_EQ(w.windowTitle(), "Create new League Division Table");
    // The design's width; taller, so that the last step holds its calendar group whole.
    EXPECT_EQ(w.width(), 516);
    EXPECT_GE(w.height(), 232);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    EXPECT_FALSE(w.btnBack->isEnabled());
    EXPECT_FALSE(w.btnFinish->isEnabled());
    EXPECT_TRUE(w.btnNext->isEnabled());
    EXPECT_EQ(w.btnFinish->toolTip(), "Save your table details.");

    // Page 1: the name must not be empty.
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 1);
    EXPECT_EQ(w.focusWidget(), w.TableName);
    EXPECT_FALSE(w.btnBack->isEnabled());
    messages.Expect(MsgKind::Warning, "You must enter a name for this table");
    Click(w.btnNext);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);

    QTest::keyClicks(w.TableName, "Northern League");
    // The number of teams moves by its arrows only, in steps of 2.
    QTest::keyClicks(w.edtTeams, "20");
    // The typed "20" is ignored and the starting value of 8 stays; one press of Up then makes it
    // 10.
    EXPECT_EQ(w.edtTeams->value(), 8);
    QTest::keyClick(w.edtTeams, Qt::Key_Up);
    EXPECT_EQ(w.edtTeams->value(), 10);
    Click(w.rbtTwo);
    // Four meetings are two cycles of home and away. With the 8 teams left at the end this gives 8
    // * 7 * 2 = 112 matches.
    SelectAllAndType(w.sePlayTimes, "4");
    EXPECT_EQ(w.sePlayTimes->value(), 4);

    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 2);
    EXPECT_EQ(w.focusWidget(), w.Edit1);
    EXPECT_TRUE(w.btnBack->isEnabled());
    EXPECT_EQ(w.panRemain->text(), "10 more teams required");

    // Names in any order, by Enter or by Add; the list keeps them in order.
    AddByEnter(w, "Rovers");
    Type(w.Edit1, "Athletic");
    Click(w.btnAdd);
    EXPECT_EQ(w.Edit1->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Edit1);
    // These six join Rovers and Athletic, making 8 of 10, hence the 2 still required. Leeds and
    // leeds both enter, as names that differ in case count as two teams.
    for (const char* name : {"Town", "Leeds", "City", "leeds", "United", "Albion"})
        AddByEnter(w, name);
    EXPECT_EQ(w.panRemain->text(), "2 more teams required");
    AddByEnter(w, QString::fromUtf8("Münster"));
    EXPECT_EQ(w.panRemain->text(), "One more team required");
    EXPECT_TRUE(w.btnAdd->isEnabled());
    AddByEnter(w, "City");  // the same name again: only Next refuses it
    EXPECT_EQ(w.panRemain->text(), "All teams entered");
    EXPECT_FALSE(w.btnAdd->isEnabled());
    // Enter adds nothing while Add is disabled.
    AddByEnter(w, "Extra");
    EXPECT_EQ(w.Edit1->text(), "Extra");
    // The order ignores case first, so leeds stands beside Leeds and before Rovers; between the
    // two the capital comes first. The refused "Extra" is not in the list.
    EXPECT_EQ(Lines(w.TeamList),
              QStringList({"Albion", "Athletic", "City", "City", "Leeds", "leeds",
                           QString::fromUtf8("Münster"), "Rovers", "Town", "United"}));

    // The duplicate is City alone. Once one City is gone, Next lets the list pass with Leeds and
    // leeds still in it, so this check compares names exactly.
    messages.Expect(MsgKind::Warning, "Duplicate team names entered, please correct");
    Click(w.btnNext);
    EXPECT_EQ(w.Notebook1->currentIndex(), 2);

    // More teams: the shortfall shows and Add is enabled again.
    Click(w.btnBack);
    ASSERT_EQ(w.Notebook1->currentIndex(), 1);
    EXPECT_FALSE(w.btnBack->isEnabled());
    // From 10 up to 12 with 10 names already in the list: 12 - 10 = 2 are required again. The
    // names survive the trip back to page 1.
    QTest::keyClick(w.edtTeams, Qt::Key_Up);
    Click(w.btnNext);
    EXPECT_EQ(w.panRemain->text(), "2 more teams required");
    EXPECT_TRUE(w.btnAdd->isEnabled());

    // Fewer teams than names: a negative count, Add disabled, Next refused.
    Click(w.btnBack);
    QTest::keyClick(w.edtTeams, Qt::Key_Down);
    QTest::keyClick(w.edtTeams, Qt::Key_Down);
    // The value was 12, so three steps down would reach 6; it stops at 8, the least number of
    // teams.
    QTest::keyClick(w.edtTeams, Qt::Key_Down);
    EXPECT_EQ(w.edtTeams->value(), 8);
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 2);
    EXPECT_EQ(w.panRemain->text(), "-2 more teams required");
    EXPECT_FALSE(w.btnAdd->isEnabled());
    // The list still holds City twice as well, but the message expected is the one about the
    // count, so that check comes before the one for duplicates.
    messages.Expect(MsgKind::Warning, "You have not yet added all the team names");
    Click(w.btnNext);
    EXPECT_EQ(w.Notebook1->currentIndex(), 2);

    // Edit (button, then double click) takes names out of the list into Edit1.
    ClickLine(w.TeamList, 3);
    Click(w.btnEdit);
    EXPECT_EQ(w.Edit1->text(), "City");
    EXPECT_EQ(w.TeamList->count(), 9);
    EXPECT_EQ(w.panRemain->text(), "-1 more teams required");
    EXPECT_FALSE(w.btnAdd->isEnabled());
    Click(w.btnEdit);  // nothing selected now: nothing happens
    EXPECT_EQ(w.TeamList->count(), 9);
    // Row 8 is the last of the nine left. United replaces City in Edit1, so the City taken out
    // before is dropped, and 8 names now match 8 teams.
    DoubleClickLine(w.TeamList, 8);
    EXPECT_EQ(w.Edit1->text(), "United");
    EXPECT_EQ(w.panRemain->text(), "All teams entered");
    EXPECT_EQ(Lines(w.TeamList), QStringList({"Albion", "Athletic", "City", "Leeds", "leeds",
                                              QString::fromUtf8("Münster"), "Rovers", "Town"}));

    // Page 3: "** None **" first, then the names in the list's order.
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 3);
    EXPECT_FALSE(w.btnNext->isEnabled());
    EXPECT_TRUE(w.btnFinish->isEnabled());
    EXPECT_TRUE(w.btnBack->isEnabled());
    EXPECT_EQ(Lines(w.ChooseList), QStringList({"** None **"}) + Lines(w.TeamList));
    EXPECT_EQ(w.ChooseList->currentRow(), 0);
    ClickLine(w.ChooseList, 3);
    // Typing is ignored here as on the number of teams; only the arrow presses that follow count,
    // leaving 2 in spnUp and 3 in spnDown.
    QTest::keyClicks(w.spnUp, "4");
    EXPECT_EQ(w.spnUp->value(), 0);
    QTest::keyClick(w.spnUp, Qt::Key_Up);
    QTest::keyClick(w.spnUp, Qt::Key_Up);
    for (int i = 0; i < 3; ++i) QTest::keyClick(w.spnDown, Qt::Key_Up);
    // Back and on again: the list is rebuilt with the chosen line still selected.
    Click(w.btnBack);
    EXPECT_FALSE(w.btnFinish->isEnabled());
    Click(w.btnNext);
    EXPECT_EQ(w.ChooseList->currentRow(), 3);

    // A cancelled save dialog writes nothing and leaves the wizard on page 3.
    saves.Expect(std::nullopt);
    Click(w.btnFinish);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Notebook1->currentIndex(), 3);
    EXPECT_TRUE(FilesIn(dir).isEmpty());

    const QString path = dir.QPath() + "northern.div";
    saves.Expect(path);
    Click(w.btnFinish);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The cancelled dialog counts too, and both times the same folder, proposed name and filter
    // must have been offered.
    ASSERT_EQ(saves.Asked().size(), 2u);
    for (const platform::SaveDialogOptions& asked : saves.Asked()) {
        EXPECT_EQ(asked.Directory, dir.QPath());
        EXPECT_EQ(asked.FileName, "Northern League.div");
        EXPECT_EQ(asked.DefaultExtension, "div");
        EXPECT_EQ(asked.Filter, "League Division|*.div");
        EXPECT_TRUE(asked.OverwritePrompt);
    }

    // The file: header, the teams in the list's order, then 112 fixtures.
    const int teams = 8, matches = 7 * 8 * 2;
    const FileBytes f(path);
    // For 8 teams and 112 matches: 64 + 272 + 1680 = 2016 bytes. Asserted first, since the reads
    // below rely on these offsets existing.
    ASSERT_EQ(f.size(), 64 + 34 * teams + 15 * matches);
    EXPECT_EQ(f.str(0), "DIVHD");
    EXPECT_EQ(f.u8(6), 4);
    EXPECT_EQ(f.str(7), "Northern League");
    // The name field starts at 7 with its length byte and has room for 30 characters, up to offset
    // 37. "Northern League" fills 15 of them from offset 8; the other 15, from 23 on, must be 0.
    EXPECT_TRUE(f.zeros(8 + 15, 30 - 15));
    EXPECT_EQ(f.u16(38), teams);
    EXPECT_EQ(f.u16(40), matches);
    EXPECT_TRUE(f.zeros(42, 5));
    EXPECT_EQ(f.u8(47), 2);  // points for a win
    EXPECT_EQ(f.u8(48), 3);  // relegated
    EXPECT_EQ(f.u8(49), 2);  // promoted
    EXPECT_EQ(f.u8(50), 3);  // own team: the fourth line, the third team
    // Length byte at 51 and four characters at 52 to 55, so the 8 zero bytes checked next run from
    // 56 to 63 and end the header.
    EXPECT_EQ(f.str(51), "1234");
    EXPECT_TRUE(f.zeros(56, 8));  // sort rules' tail, play-off places, reserved

    // The ü is the single byte 0xFC, as in Windows-1252, where UTF-8 would take two bytes. The
    // records keep the list's order, so a team's number is its place in the sorted list.
    const std::vector<QByteArray> names = {"Albion", "Athletic",   "City",   "Leeds",
                                           "leeds",  "M\xFCnster", "Rovers", "Town"};
    for (int t = 1; t <= teams; ++t) {
        const int at = TeamsAt + 34 * (t - 1);
        EXPECT_EQ(f.str(at), names[static_cast<size_t>(t - 1)]) << "team " << t;
        // The rest of the 34-byte record after the length byte and the name must be 0. For Albion,
        // with 6 characters, that is 27 bytes from at + 7.
        EXPECT_TRUE(f.zeros(at + 1 + f.u8(at), 34 - 1 - f.u8(at))) << "team " << t;
    }

    const int matchesAt = TeamsAt + 34 * teams;
    struct Fixture {
        int match, home, away;
    };
    // Fixtures run by home team, then by away team, leaving out the team itself. Team 1 at home
    // fills matches 1 to 7, team 2 starts at 8 against team 1 and skips itself at 9, and 8 against
    // 7 ends the first cycle at 56. Match 57 starts the second cycle with 1 against 2 again.
    for (const Fixture& x : {Fixture{1, 1, 2}, Fixture{7, 1, 8}, Fixture{8, 2, 1}, Fixture{9, 2, 3},
                             Fixture{56, 8, 7}, Fixture{57, 1, 2}, Fixture{112, 8, 7}}) {
        const int at = matchesAt + 15 * (x.match - 1);
        EXPECT_EQ(f.u16(at), x.match);
        EXPECT_EQ(f.u8(at + 3), x.home) << "match " << x.match;
        EXPECT_EQ(f.u8(at + 4), x.away) << "match " << x.match;
    }
    // A match record is 15 bytes: its number in 2, the played flag at 2, home and away at 3 and 4,
    // then 10 bytes that stay 0 until there is a result or a date.
    for (int m = 1; m <= matches; ++m) {
        const int at = matchesAt + 15 * (m - 1);
        EXPECT_EQ(f.u16(at), m);
        EXPECT_NE(f.u8(at + 3), f.u8(at + 4)) << "match " << m;
        EXPECT_EQ(f.u8(at + 2), 0) << "played, match " << m;
        EXPECT_TRUE(f.zeros(at + 5, 10)) << "goals and date, match " << m;
    }
    EXPECT_TRUE(messages.AllAnswered());
}

// Every control of every step at least its own least size (a wrapped text as tall as its lines
// need), in every language at the default font and at 1.5 times it.
TEST(NewDivisionWizard, EveryStepHoldsItsControlsWholeInEveryLanguage) {
    TempAppDir dir;
    // Font and translation belong to the whole application and would carry over to later tests, so
    // both are put back at the end.
    const QFont savedFont = QApplication::font();
    for (const ProgramLanguage& language : ProgramLanguages)
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(language.Code) + (scale > 1 ? " at 1.5 times the font" : ""));
            // The language and the font are set before the wizard is built, so its texts and sizes
            // are worked out with them from the start.
            ASSERT_TRUE(InstallTranslations(language.Code));
            QFont font = savedFont;
            // Scaled from the saved font and not from the current one, so the factor does not
            // build up from language to language.
            font.setPointSizeF(savedFont.pointSizeF() * scale);
            QApplication::setFont(font);
            ScriptedMessages messages;
            TfrmNew w;
            w.show();
            EXPECT_GE(w.width(), 516);
            EXPECT_GE(w.height(), 232);
            for (int step = 0; step <= 3; ++step) {
                ASSERT_EQ(w.Notebook1->currentIndex(), step);
                // Qt posts layout requests and handles them later. Sending them now settles the
                // sizes before they are measured.
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // The search covers the controls of all steps; those on pages not in front are
                // hidden relative to the wizard and are skipped until their step comes.
                for (const QWidget* c : w.findChildren<const QWidget*>()) {
                    // A spin box's edit is the spin box's to size.
                    if (!c->isVisibleTo(&w) || qobject_cast<const QSpinBox*>(c->parentWidget()))
                        continue;
                    const auto* label = qobject_cast<const QLabel*>(c);
                    // A wrapped label's height depends on the width it was given, so it is asked
                    // for the height at its present width and its width is not judged. Other
                    // widgets give their own least size; one without a hint reports -1 by -1 and
                    // passes.
                    const QSize least = label && label->wordWrap()
                                            ? QSize(0, label->heightForWidth(label->width()))
                                            : c->minimumSizeHint();
                    EXPECT_TRUE(c->width() >= least.width() && c->height() >= least.height())
                        << "step " << step << ": " << c->metaObject()->className() << " '"
                        << (label ? label->text().toStdString() : std::string()) << "' is "
                        << c->width() << "x" << c->height() << ", needs " << least.width() << "x"
                        << least.height();
                }
                // Set ahead, while still on the introduction, so that page 1 does not refuse an
                // empty name and raise a message.
                if (step == 0) w.TableName->setText(QStringLiteral("League"));
                // Eight names meet the starting number of teams, which this test leaves alone;
                // otherwise Next would stay on page 2.
                if (step == 2)
                    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
                        w.Edit1->setText(QString::fromLatin1(name));
                        Click(w.btnAdd);
                    }
                if (step < 3) Click(w.btnNext);
            }
        }
    InstallTranslations("en");
    QApplication::setFont(savedFont);
}

// A QDialog rejects itself on Escape by default, which would lose everything typed so far. This
// checks that the wizard stays open and keeps its content.
TEST(NewDivisionWizard, EscapeOnAnyPageKeepsTheWizardAndWhatWasTyped) {
    TempAppDir dir;
    ScriptedMessages messages;
    TfrmNew w;
    w.show();
    // Escape is sent to a button, both edits and the list in turn, because a key that a control
    // doesn't handle passes up to its parent, and it must not close the wizard by any of these
    // routes.
    QTest::keyClick(w.btnNext, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    Click(w.btnNext);
    Type(w.TableName, "Kept");
    QTest::keyClick(w.TableName, Qt::Key_Escape);
    Click(w.btnNext);
    AddByEnter(w, "Ayr");
    Type(w.Edit1, "Bur");
    QTest::keyClick(w.Edit1, Qt::Key_Escape);
    QTest::keyClick(w.TeamList, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Notebook1->currentIndex(), 2);
    EXPECT_EQ(w.TableName->text(), "Kept");
    EXPECT_EQ(w.Edit1->text(), "Bur");
    EXPECT_EQ(Lines(w.TeamList), QStringList({"Ayr"}));
    // Cancel and the close box still leave.
    Click(w.btnCancel);
    EXPECT_FALSE(w.isVisible());
    // Cancel has hidden the wizard, so it is shown again to try the close box; close() gives true
    // when the window accepts closing.
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(FilesIn(dir).isEmpty());
}

TEST(NewDivisionWizard, TabRunsTopToBottomOnEveryPage) {
    TempAppDir dir;
    ScriptedMessages messages;
    TfrmNew w;
    // Gives the visited controls readable names, so that a wrong tab order shows up as a list of
    // names.
    const NamedControls names = {
        {w.TableName, "TableName"},
        {w.edtTeams, "edtTeams"},
        {w.rbtTwo, "rbtTwo"},
        {w.rbtThree, "rbtThree"},
        {w.sePlayTimes, "sePlayTimes"},
        {w.Edit1, "Edit1"},
        {w.btnAdd, "btnAdd"},
        {w.TeamList, "TeamList"},
        {w.btnEdit, "btnEdit"},
        {w.ChooseList, "ChooseList"},
        {w.spnUp, "spnUp"},
        {w.spnDown, "spnDown"},
        {w.cbCalendar, "cbCalendar"},
        {w.btnCalendar, "btnCalendar"},
        {w.btnCancel, "btnCancel"},
        {w.btnBack, "btnBack"},
        {w.btnNext, "btnNext"},
        {w.btnFinish, "btnFinish"},
    };
    w.show();
    w.btnCancel->setFocus();
    // Back and Finish are disabled on the introduction and take no focus, so two steps come round
    // to Cancel again.
    EXPECT_EQ(TabVisits(w, names, 2), Names({"btnNext", "btnCancel"}));

    Click(w.btnNext);
    // The expected visits below are counted from the control that has the focus now, so a wrong
    // start would shift the whole list.
    ASSERT_EQ(w.focusWidget(), w.TableName);
    // The points for a win take the focus on the choice made, both ways.
    EXPECT_EQ(TabVisits(w, names, 6),
              Names({"edtTeams", "rbtThree", "sePlayTimes", "btnCancel", "btnNext", "TableName"}));
    EXPECT_EQ(TabVisits(w, names, 2, true), Names({"btnNext", "btnCancel"}));
    Click(w.rbtTwo);
    w.edtTeams->setFocus();
    // With rbtTwo chosen it becomes the group's tab stop in place of rbtThree. The second call
    // starts where this one ended, on sePlayTimes, and walks back.
    EXPECT_EQ(TabVisits(w, names, 2), Names({"rbtTwo", "sePlayTimes"}));
    EXPECT_EQ(TabVisits(w, names, 2, true), Names({"rbtTwo", "edtTeams"}));
    // The arrows move the choice.
    w.activateWindow();
    // Qt gives the real keyboard focus only to a widget in the active window, so the wizard must
    // be active before the radio button is focused and gets its arrow key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.rbtTwo->setFocus();
    QTest::keyClick(w.rbtTwo, Qt::Key_Right);
    EXPECT_TRUE(w.rbtThree->isChecked());
    EXPECT_EQ(w.focusWidget(), w.rbtThree);
    w.TableName->setFocus();

    Type(w.TableName, "Tabs");
    Click(w.btnNext);
    AddByEnter(w, "Ayr");
    ASSERT_EQ(w.focusWidget(), w.Edit1);
    // Seven steps lead back to Edit1. Finish is missing, being disabled on this page, and Add is
    // present because one name of eight leaves it enabled.
    EXPECT_EQ(TabVisits(w, names, 7),
              Names({"btnAdd", "TeamList", "btnEdit", "btnCancel", "btnBack", "btnNext", "Edit1"}));

    for (const char* team : {"Bury", "Crewe", "Derby", "Exeter", "Fulham", "Hull", "Luton"})
        AddByEnter(w, team);
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 3);
    w.ChooseList->setFocus();
    // On the last page Next is disabled and Finish enabled, so Finish takes its place in the
    // round.
    EXPECT_EQ(TabVisits(w, names, 8), Names({"spnUp", "spnDown", "cbCalendar", "btnCalendar",
                                             "btnCancel", "btnBack", "btnFinish", "ChooseList"}));
    Click(w.btnCancel);
}

// The last step offers the season calendar: its options, then Finish makes it with the new
// division.
TEST(NewDivisionWizard, TheLastStepMakesTheCalendar) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    platform::testing::ScriptedModals modals;
    // Pins the reading of typed dates to month, day, year whatever the machine's settings:
    // "8/2/25" is 2 August 2025 and not 8 February.
    platform::testing::FixedDateFormat format{ShortDateFormat{"m/d/yy", '/'}};
    TfrmNew w;
    w.show();
    Click(w.btnNext);
    Type(w.TableName, "Calendar League");
    Click(w.btnNext);
    for (const char* team : {"Ayr", "Bury", "Crewe", "Derby", "Exeter", "Fulham", "Hull", "Luton"})
        AddByEnter(w, team);
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 3);
    EXPECT_FALSE(w.cbCalendar->isChecked());

    // Queued before the click on btnCalendar, as the dialog opens during that click. The handler
    // fills it in and presses OK itself.
    modals.Expect<TfrmCalendarOptions>([](TfrmCalendarOptions& d) {
        EXPECT_EQ(d.cbGround1->count(), 8);
        EXPECT_EQ(d.cbGround1->itemText(0), "Ayr");
        d.edFirst->edDate->setText("8/2/25");
        d.seEvery->setValue(14);
        // These boxes have no line for no team, so index 0 is team 1. Index 1 is team 2 and index
        // 6 is team 7, the pair {2, 7} expected in the plan.
        d.cbGround1->setCurrentIndex(1);  // Bury
        d.cbGround2->setCurrentIndex(6);  // Hull
        Click(d.btnAddGround);
        // Clicks near the left edge, on the button's mark. A radio button reacts only on its mark
        // and text, and the centre of a wide one may lie beyond them.
        QTest::mouseClick(d.rbApart, Qt::LeftButton, {}, QPoint(8, d.rbApart->height() / 2));
        d.seApart->setValue(3);
        Click(d.btnOK);
    });
    Click(w.btnCalendar);
    EXPECT_TRUE(w.cbCalendar->isChecked());

    const QString path = QString::fromStdString(dir.FilePath("calendar.div"));
    saves.Expect(path);
    Click(w.btnFinish);
    // Finish leaves the new division in the program's shared division, so the plan is read from
    // there and not from the file.
    const TCalendar& c = TheDivision().Calendar;
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.Plan.Dates.First, testutil::Day(2025, 8, 2));
    EXPECT_EQ(c.Plan.Dates.Every, 14);
    EXPECT_EQ(c.Plan.Scheme, SecondHalf::Apart);
    EXPECT_EQ(c.Plan.Apart, 3);
    EXPECT_EQ(c.Plan.SharedGrounds, (std::vector<GroundShare>{{2, 7}}));
    // Eight teams meeting twice need 7 rounds a half, 14 together.
    EXPECT_EQ(c.Rounds(), 14);
    // Rounds lie 14 days apart from the first date: round 2 on 16 August 2025, round 14 after 182
    // days, on 31 January 2026.
    for (int m = 1; m <= TheDivision().MatchCount(); ++m)
        EXPECT_EQ(c.Match(m).Date, testutil::Day(2025, 8, 2) + 14 * (c.Match(m).Round - 1));
    EXPECT_TRUE(modals.AllShown());
}

// One wizard object is shown three times. Showing it resets some fields and keeps others, so what
// the first run leaves behind decides what the later ones must set.
TEST(NewDivisionWizard, ReopeningStartsAgainButKeepsTeamsEditAndPlaces) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    const QStringList teams = {"Ayr",    "Bury",       "Crewe", "Derby",   "Exeter",
                               "Fulham", "Gillingham", "Hull",  "Ipswich", "Luton"};

    w.show();
    Click(w.btnNext);
    QTest::keyClick(w.edtTeams, Qt::Key_Up);
    Type(w.TableName, "First");
    Click(w.btnNext);
    for (const QString& team : teams) AddByEnter(w, team);
    Type(w.Edit1, "Half typed");
    Click(w.btnNext);
    ClickLine(w.ChooseList, 2);
    QTest::keyClick(w.spnUp, Qt::Key_Up);
    QTest::keyClick(w.spnDown, Qt::Key_Up);
    QTest::keyClick(w.spnDown, Qt::Key_Up);
    saves.Expect(dir.QPath() + "first.div");
    Click(w.btnFinish);
    ASSERT_FALSE(w.isVisible());

    // Opened again: the introduction, Finish disabled, name, points, meetings and team list
    // reset; the number of teams, Edit1, the own-team line and the places kept.
    w.show();
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    // The step counter and the page in front are separate values and must both return to the
    // start.
    EXPECT_EQ(w.WizardStep, 0);
    EXPECT_FALSE(w.btnFinish->isEnabled());
    EXPECT_FALSE(w.btnBack->isEnabled());
    EXPECT_TRUE(w.btnNext->isEnabled());
    EXPECT_EQ(w.TeamList->count(), 0);
    EXPECT_EQ(w.TableName->text(), "");
    EXPECT_TRUE(w.rbtThree->isChecked());
    EXPECT_EQ(w.sePlayTimes->value(), 2);
    EXPECT_EQ(w.edtTeams->value(), 10);
    EXPECT_EQ(w.Edit1->text(), "Half typed");
    EXPECT_EQ(w.spnUp->value(), 1);
    EXPECT_EQ(w.spnDown->value(), 2);

    // A second division, meeting "3" times: one cycle.
    Click(w.btnNext);
    Type(w.TableName, "Second");
    SelectAllAndType(w.sePlayTimes, "3");
    EXPECT_EQ(w.sePlayTimes->value(), 3);
    Click(w.btnNext);
    // "Half typed" was kept from the first run; without the clear the first name would be added to
    // the end of it.
    w.Edit1->clear();
    for (const QString& team : teams) AddByEnter(w, team);
    Click(w.btnNext);
    EXPECT_EQ(w.ChooseList->currentRow(), 2);
    const QString second = dir.QPath() + "second.div";
    saves.Expect(second);
    Click(w.btnFinish);
    ASSERT_FALSE(w.isVisible());
    const FileBytes f(second);
    // Ten teams in one cycle play 10 * 9 = 90 matches, so the size is 64 + 340 + 1350 = 1754.
    ASSERT_EQ(f.size(), 64 + 34 * 10 + 15 * 90);
    EXPECT_EQ(f.str(7), "Second");
    EXPECT_EQ(f.u16(40), 90);
    EXPECT_EQ(f.u8(47), 3);
    EXPECT_EQ(f.u8(48), 2);
    EXPECT_EQ(f.u8(49), 1);
    EXPECT_EQ(f.u8(50), 2);
    EXPECT_EQ(f.str(TeamsAt + 34 * 9), "Luton");

    // Cancel leaves at any page and writes nothing.
    w.show();
    Click(w.btnNext);
    Type(w.TableName, "Third");
    Click(w.btnCancel);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(FilesIn(dir), QStringList({"first.div", "second.div"}));
}

TEST(NewDivisionWizard, SaveFailureIsShownAndTheWizardStaysOpen) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    w.show();
    // The names go in backwards, so finding "A" in the first record of the saved file shows that
    // the sorted order is what gets written.
    WalkToLastPage(w, "Table", {"H", "G", "F", "E", "D", "C", "B", "A"});

    // The folder "missing" was not created, so the file cannot be opened for writing there.
    saves.Expect(dir.QPath() + "missing/table.div");
    // An empty prefix fits whatever the text is, as the wording depends on the cause of the
    // failure; below, the text is only required not to be empty.
    messages.ExpectPrefix(MsgKind::Error, "");
    Click(w.btnFinish);
    ASSERT_EQ(messages.ShownMessages().size(), 1u);
    EXPECT_FALSE(messages.ShownMessages()[0].Text.isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Notebook1->currentIndex(), 3);

    // The second try needs nothing typed again, so the failure must have left the names and
    // settings in place.
    saves.Expect(dir.QPath() + "table.div");
    Click(w.btnFinish);
    EXPECT_FALSE(w.isVisible());
    const FileBytes f(dir.QPath() + "table.div");
    // Two meetings, the starting value, are one cycle: 8 * 7 = 56 matches and 64 + 272 + 840 =
    // 1176 bytes.
    ASSERT_EQ(f.size(), 64 + 34 * 8 + 15 * 56);
    EXPECT_EQ(f.str(TeamsAt), "A");
    EXPECT_EQ(f.u8(50), 0);  // "** None **": no own team
}

TEST(NewDivisionWizard, ADivisionSavedOutsideAppDirIsAnnounced) {
    TempAppDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    w.show();
    WalkToLastPage(w, "Away 2003/04", {"H", "G", "F", "E", "D", "C", "B", "A"});

    const QString path = elsewhere.path() + "/away.div";
    saves.Expect(path);
    messages.Expect(MsgKind::Information,
                    "The division was saved as \"" + path +
                        "\".\n\nThe table list shows only the divisions in \"" + dir.QPath() +
                        "\", so it will not list this one.");
    Click(w.btnFinish);
    EXPECT_TRUE(messages.AllAnswered());
    EXPECT_FALSE(w.isVisible());
    // The slash of the table name would split a path, so the proposed file name has a hyphen in
    // its place.
    EXPECT_EQ(saves.Asked().at(0).FileName, "Away 2003-04.div");
    EXPECT_EQ(w.SavedPath, path);
    EXPECT_EQ(FileBytes(path).size(), 64 + 34 * 8 + 15 * 56);
    EXPECT_TRUE(FilesIn(dir).isEmpty());

    // Saved in AppDir, through another spelling of its path: nothing to say.
    w.show();
    // Showing the wizard again clears the path, so a caller doesn't take the former division's
    // path for a new one.
    EXPECT_EQ(w.SavedPath, "");
    WalkToLastPage(w, "Home", {"H", "G", "F", "E", "D", "C", "B", "A"});
    // The "./" names the same folder in other characters. A plain comparison of the strings would
    // take it for another place and announce the file.
    saves.Expect(dir.QPath() + "./home.div");
    Click(w.btnFinish);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(FilesIn(dir), QStringList({"home.div"}));
    // Still the one message from the first save; the second added none.
    EXPECT_EQ(messages.ShownMessages().size(), 1u);
}

TEST(NewDivisionWizard, RememberedOwnTeamLineBeyondAShorterListMeansNone) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    w.show();
    Click(w.btnNext);
    QTest::keyClick(w.edtTeams, Qt::Key_Up);
    Type(w.TableName, "Ten");
    Click(w.btnNext);
    for (const char* team : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) AddByEnter(w, team);
    Click(w.btnNext);
    ClickLine(w.ChooseList, 10);
    Click(w.btnCancel);

    w.show();
    Click(w.btnNext);
    QTest::keyClick(w.edtTeams, Qt::Key_Down);
    Type(w.TableName, "Eight");
    Click(w.btnNext);
    for (const char* team : {"A", "B", "C", "D", "E", "F", "G", "H"}) AddByEnter(w, team);
    Click(w.btnNext);
    ASSERT_EQ(w.Notebook1->currentIndex(), 3);
    EXPECT_EQ(w.ChooseList->count(), 9);
    EXPECT_EQ(w.ChooseList->currentRow(), 0);
    saves.Expect(dir.QPath() + "eight.div");
    Click(w.btnFinish);
    EXPECT_EQ(FileBytes(dir.QPath() + "eight.div").u8(50), 0);
}

TEST(NewDivisionWizard, NamesTakeAnyAlphabetButNoControlCharacter) {
    ScriptedMessages messages;
    TfrmNew w;
    w.show();
    // Both edits are checked without leaving the introduction, since the events and inserts go
    // straight to the widget whichever page is in front.
    for (QLineEdit* edit : {w.TableName, w.Edit1}) {
        SCOPED_TRACE(edit == w.TableName ? "TableName" : "Edit1");
        edit->clear();
        messages.ResetBeeps();
        // Letters Windows-1252 has and letters it has not are typed and pasted alike.
        Type(edit, QString::fromUtf8("Café € Łódź "));
        // insert() hands over the text in one piece, as a paste does, where Type sends single
        // keys.
        edit->insert(QString::fromUtf8("Црвена"));
        EXPECT_EQ(edit->text(), QString::fromUtf8("Café € Łódź Црвена"));
        EXPECT_EQ(messages.Beeps(), 0);
        EXPECT_EQ(edit->toolTip(), "");
        edit->clear();
        // A pasted text with a control character is refused whole: a tab, a line break, an
        // escape sequence, a C1 control.
        messages.ResetBeeps();
        // The 0x81 is built apart from the text because in "\x81Avon" the A would count as a
        // further hex digit of the escape.
        for (const QString& pasted :
             {QStringLiteral("Avon\tRovers"), QStringLiteral("Avon\nRovers"),
              QStringLiteral("\x1B[31mAvon"), QString(QChar(0x81)) + QStringLiteral("Avon")}) {
            edit->insert(pasted);
            EXPECT_EQ(edit->text(), "");
        }
        // One beep for a refused text, whatever its length: four texts, four beeps.
        EXPECT_EQ(messages.Beeps(), 4);
        EXPECT_EQ(edit->toolTip(),
                  "Names and reasons take no control characters (tab, line break, escape)");
        // The length limit stays silent, as before.
        messages.ResetBeeps();
        // One character more than the limit of 30: the last is dropped, with no beep.
        Type(edit, QString(31, QLatin1Char('x')));
        EXPECT_EQ(edit->text().size(), 30);
        EXPECT_EQ(messages.Beeps(), 0);
    }
}

TEST(NewDivisionWizard, NamesInAnyAlphabetAreSavedWholeBesideTheirNearestForms) {
    TempAppDir dir;
    ScriptedMessages messages;
    ScriptedSaveDialog saves;
    TfrmNew w;
    w.show();
    const QStringList teams = {QString::fromUtf8("Śląsk Wrocław"),
                               QString::fromUtf8("Beşiktaş"),
                               QString::fromUtf8("Црвена звезда"),
                               "Ajax",
                               "Celtic",
                               "Dundee",
                               "Everton",
                               "Fulham"};
    WalkToLastPage(w, QString::fromUtf8("Süper Lig – Ελλάδα"), teams);
    // Team numbers follow the names as shown, in any alphabet.
    EXPECT_EQ(
        Lines(w.ChooseList).mid(1),
        QStringList({"Ajax", QString::fromUtf8("Beşiktaş"), "Celtic", "Dundee", "Everton", "Fulham",
                     QString::fromUtf8("Śląsk Wrocław"), QString::fromUtf8("Црвена звезда")}));
    saves.Expect(dir.QPath() + QString::fromUtf8("Süper Lig – Ελλάδα.div"));
    Click(w.btnFinish);
    const QString path = dir.QPath() + QString::fromUtf8("Süper Lig – Ελλάδα.div");
    const FileBytes file(path);
    // The header and team records keep what Windows-1252 holds; the names block follows.
    EXPECT_EQ(file.str(7), QByteArray("S\xFCper Lig \x96 Ellada"));
    // Records follow the sorted order shown above: Beşiktaş is team 2, at 64 + 34, Śląsk Wrocław
    // team 7 and Црвена звезда team 8.
    EXPECT_EQ(file.str(TeamsAt + 34), QByteArray("Besiktas"));
    EXPECT_EQ(file.str(TeamsAt + 6 * 34), QByteArray("Slask Wroclaw"));
    EXPECT_EQ(file.str(TeamsAt + 7 * 34), QByteArray("Crvena zvezda"));
    auto div = std::make_unique<Division>();
    // The loader takes a byte string, so encodeName turns the path into the encoding the system
    // uses for file names. Reading the file back shows that the full names return, and not the
    // nearest forms in the records.
    ASSERT_TRUE(LoadDivision(QFile::encodeName(path).toStdString(), *div).ok());
    EXPECT_EQ(div->TableNameUtf8(), "Süper Lig – Ελλάδα");
    EXPECT_EQ(div->TeamNameUtf8(2), "Beşiktaş");
    EXPECT_EQ(div->TeamNameUtf8(8), "Црвена звезда");
    EXPECT_EQ(div->TeamNameUtf8(1), "Ajax");
    EXPECT_TRUE(messages.ShownMessages().empty());
}

TEST(NewDivisionWizard, TeamOrderIgnoresCaseThenTakesTheExactOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Pairs are tried both ways round, and a name against itself must give false, as a sort needs
    // a strict order. Leeds comes before leeds because capitals have the lower codes, and a name
    // that begins a longer one comes first.
    for (const Case& c : {Case{"athletic", "Bury", true}, Case{"Bury", "athletic", false},
                          Case{"Leeds", "leeds", true}, Case{"leeds", "Leeds", false},
                          Case{"Leeds", "Leeds", false}, Case{"Ayr", "Ayr United", true}}) {
        EXPECT_EQ(TfrmNew::TeamNameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

}  // namespace
