// The new division wizard: table name and options, team names, own team and places; on Finish
// it builds the division with its fixture list and writes it to the file the user names.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/division/calendar.h"

struct Division;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

class TfrmNew : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmNew(QWidget* parent = nullptr);

    // The page shown: 0 introduction, 1 to 3 the steps.
    int WizardStep = 0;
    // The number of team names to enter, taken from page 1 when leaving it with Next.
    int RequiredTeams = 0;
    // The file the last Finish wrote; empty until a division is written.
    QString SavedPath;

    QStackedWidget* Notebook1 = nullptr;  // the wizard's pages
    QPushButton* btnCancel = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnFinish = nullptr;

    // Page 0.
    QLabel* imgPicture = nullptr;
    // Page 1.
    QLineEdit* TableName = nullptr;
    QSpinBox* edtTeams = nullptr;
    QRadioButton* rbtTwo = nullptr;
    QRadioButton* rbtThree = nullptr;
    QSpinBox* sePlayTimes = nullptr;
    // Page 2.
    QLineEdit* Edit1 = nullptr;  // the team name to add
    QPushButton* btnAdd = nullptr;
    QListWidget* TeamList = nullptr;
    QPushButton* btnEdit = nullptr;
    QLabel* panRemain = nullptr;
    // Page 3.
    QListWidget* ChooseList = nullptr;
    QSpinBox* spnUp = nullptr;
    QSpinBox* spnDown = nullptr;
    // The season calendar, made on Finish when ticked, with the options chosen for it.
    QCheckBox* cbCalendar = nullptr;
    QPushButton* btnCalendar = nullptr;
    TCalendarPlan CalendarPlan;
    QStringList CalendarTeams;  // the team list the options were chosen for

    void FormShow();
    void btnNextClick();
    void btnBackClick();
    void Notebook1PageChanged();
    void btnAddClick();
    void btnEditClick();
    void UpdateRemaining();
    void btnFinishClick();
    void btnCancelClick();
    void btnCalendarClick();
    // The names of the team list in its order (team-number order).
    QStringList TeamNames() const;

    // The team list's order: case-insensitive, the exact comparison deciding between names that
    // differ only in case.
    static bool TeamNameLess(const QString& a, const QString& b);
    // The information shown when the division was saved outside AppDir.
    static QString SavedElsewhereMessage(const QString& path);
    // Asks for the new division's file in the save dialog (in AppDir, named after the table)
    // and saves it there, saying so when it is outside AppDir. False, with any error shown, when
    // the user cancelled or the save failed; savedPath is set only on success.
    static bool SaveNewDivision(QWidget* parent, const QString& tableName, const Division& div,
                                QString& savedPath);

  protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: the wizard is left by Cancel or the close box only.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sizes the wizard to hold every step, laid out by outer.
    void FitToSteps(QLayout& outer);
    // Enter in Edit1; true when the key was taken.
    bool Edit1KeyPress(int key);
    void ShowPage(int page);
    void UpdateAddState();
};
